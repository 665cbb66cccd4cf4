/*
 * Maps built-in function names to ids and argument counts through one constant table, where an
 * entry's position is its id. LookupFunction scans the table by exact, case-sensitive name.
 * FunctionArity and FunctionName read it by id and give 0 or an empty name for ids outside the
 * table.
 */
#include "math/compiler/FunctionTable.h"

#include <array>

namespace qm {
namespace {

struct FunctionInfo {
  std::u16string_view name;
  int arity;
};

// Entry k must describe FunctionId k, so this order follows the enum. The blank entries fill the
// unused ids and report arity 0.
constexpr std::array<FunctionInfo, kFunctionIdCount> kFunctions = {{
    {u"sin", 1},           {u"cos", 1},         {u"tan", 1},
    {u"sec", 1},           {u"csc", 1},         {u"cot", 1},
    {u"acos", 1},          {u"asin", 1},        {u"atan", 1},
    {u"acsc", 1},          {u"asec", 1},        {u"acot", 1},
    {u"cosh", 1},          {u"sinh", 1},        {u"tanh", 1},
    {u"sech", 1},          {u"csch", 1},        {u"coth", 1},
    {u"acosh", 1},         {u"asinh", 1},       {u"atanh", 1},
    {u"asech", 1},         {u"acsch", 1},       {u"acoth", 1},
    {u"log", 1},           {u"ln", 1},          {u"ceiling", 1},
    {u"floor", 1},         {u"sign", 1},        {u"fPart", 1},
    {u"iPart", 1},         {u"abs", 1},         {u"sqrt", 1},
    {u"nPr", 2},           {u"nCr", 2},         {u"", 0},
    {u"", 0},              {u"", 0},            {u"cumSum", 1},
    {u"sum", 1},           {u"product", 1},     {u"det", 1},
    {u"transpose", 1},     {u"", 0},            {u"reducedEchelon", 1},
    {u"", 0},              {u"atan2", 2},       {u"normalpdf", 3},
    {u"normalcdf", 4},     {u"inverseNormal", 1}, {u"studentTpdf", 2},
    {u"studentTcdf", 3},   {u"chiSquarepdf", 2}, {u"chiSquarecdf", 3},
    {u"Fpdf", 3},          {u"Fcdf", 4},        {u"binomialpdf", 3},
    {u"binomialcdf", 3},   {u"poissonpdf", 2},  {u"poissoncdf", 2},
    {u"geometericpdf", 2}, {u"geometericcdf", 2}, {u"wave", 3},
    {u"wavelet", 1},       {u"unitStep", 1},    {u"re", 1},
    {u"im", 1},
}};

}  // namespace

int LookupFunction(std::u16string_view name, int& argCount) {
  // Set first so that every return path, including the empty-name one, leaves a defined count.
  argCount = 1;
  // The blank entries hold empty names, so an empty name is turned away here rather than matched
  // to an unused id.
  if (name.empty()) return -1;
  // A linear scan in id order where the first exact match wins; "acos", for example, stops at id 6
  // with argCount 1.
  for (int id = 0; id < kFunctionIdCount; ++id) {
    if (kFunctions[id].name == name) {
      argCount = kFunctions[id].arity;
      return id;
    }
  }
  return -1;
}

// Ids outside 0..66 give 0 instead of reading past the table.
int FunctionArity(int id) { return id >= 0 && id < kFunctionIdCount ? kFunctions[id].arity : 0; }

std::u16string_view FunctionName(int id) {
  return id >= 0 && id < kFunctionIdCount ? kFunctions[id].name : std::u16string_view{};
}

}  // namespace qm
