#include <gtest/gtest.h>

#include <string>

#include "math/compiler/ExpressionCompiler.h"
#include "math/compiler/FunctionTable.h"
#include "tests/math/compiler/GlyphText.h"

namespace qm {
namespace {

// Tokens are joined with single spaces, the same layout as the postfix column of kCases.
std::string Render(const TokenList& tokens) {
  std::string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += ' ';
    switch (t.kind) {
      case ItemKindNumber:
      case ItemKindVariable:
        for (char16_t c : t.text) out += test::GlyphName(c);
        break;
      case ItemKindFunction:
        // Function tokens store their id offset by kFunctionCodeBase. Each character of the name
        // is narrowed to char, so only ASCII names print as written. The argument count follows in
        // brackets, e.g. "atan2(2)".
        for (char16_t c : FunctionName(t.code - kFunctionCodeBase)) out += static_cast<char>(c);
        out += "(" + std::to_string(t.count) + ")";
        break;
      default:
        // Operator tokens are told apart by code. Negation, list and matrix builders get names,
        // and list and matrix builders show their element count, e.g. "$(2)" for {1,2}. Every
        // other code is printed as its own character.
        if (t.code == kOpNegate) out += "neg";
        else if (t.code == kOpList) out += "$(" + std::to_string(t.count) + ")";
        else if (t.code == kOpMatrix) out += "%(" + std::to_string(t.count) + ")";
        else if (t.code == kGlyphExponentMark) out += "ᴇ";
        else out += static_cast<char>(t.code);
        break;
    }
  }
  return out;
}

// One row of the table: the typed text, the expected result, and the reason, which is printed in
// every failure message.
struct CompileCase {
  const char* text;
  const char* postfix;  // expected output, or empty when the compile fails
  int error;            // expected code when it fails
  // Printed with the text in every failure message, so a failing row can be found without an
  // index.
  const char* why;
};

// Texts use stand-ins for the glyphs: π ℯ ⅈ ² ⁻¹ √ ᴇ.
const CompileCase kCases[] = {
    {"2x+1", "2 x * 1 +", 0, "a number before a name multiplies"},
    {"{1,2}+{3,4}", "1 2 $(2) 3 4 $(2) +", 0, "list literals"},
    {"{{1,2},{3,4}}", "1 2 $(2) 3 4 $(2) %(2)", 0, "a doubled brace opens a matrix"},
    {"atan2(1,2)", "1 2 atan2(2)", 0, "commas separate arguments"},
    {"3ⅈ", "3 # *", 0, "i after a number multiplies"},
    {"", "", 16, "empty text"},
    {"2 + 3", "", 1, "a space begins a number token, leaving operands side by side"},
    {"2(3)", "2 3 *", 0, "number before ("},
    {"(2)(3)", "2 3 *", 0, ") before ("},
    {"x(3)", "x 3 *", 0, "variable before ("},
    {"(2)3", "2 3 *", 0, "number after )"},
    {"x²3", "x 2 ^ 3 *", 0, "number after the squared glyph"},
    {"2²⁻¹", "2 2 ^ -1 ^", 0, "a chain of postfix glyphs applies left to right"},
    {"2⁻¹²²", "2 -1 ^ 2 ^ 2 ^", 0, "every glyph of a chain applies to the one before"},
    {"-2²⁻¹", "2 2 ^ -1 ^ neg", 0, "the chain still binds tighter than a unary minus"},
    {"2^3²⁻¹", "2 3 2 ^ -1 ^ ^", 0, "the chain belongs to the exponent it follows"},
    {"2^3²", "2 3 2 ^ ^", 0, "a glyph after ^ keeps the typed power's binding"},
    {"2²^3", "2 2 3 ^ ^", 0, "a typed ^ after a glyph keeps its binding"},
    {"2π", "2 π *", 0, "pi after a number"},
    {"π2", "π 2 *", 0, "a number after pi"},
    {"xπ", "", 1, "pi after a variable has no implicit multiplication"},
    {"ⅈⅈ", "# # *", 0, "i after i"},
    {"ⅈ{1,2}", "# 1 2 $(2) *", 0, "a list after i"},
    {"2ⅈ", "2 # *", 0, "i after a number"},
    {"ⅈ2", "", 1, "a number after i does not multiply"},
    {"ⅈ(2)", "", 1, "( after i does not multiply"},
    {"-2^2", "2 2 ^ neg", 0, "unary minus binds looser than ^"},
    {"2^3^4", "2 3 4 ^ ^", 0, "^ groups from the right"},
    {"2^-3", "2 3 neg ^", 0, "unary minus in an exponent"},
    {"2^(3)^4", "2 3 ^ 4 ^", 0, "a ( pushed last makes ^ group from the left"},
    // A closing bracket ends the right-grouping: what it closed is one operand.
    {"sin(-1)^2", "1 neg sin(1) 2 ^", 0, "a power after ) squares the function's value"},
    {"sin(-1)²", "1 neg sin(1) 2 ^", 0, "the squared glyph after ) likewise"},
    {"sin(2^2)^3", "2 2 ^ sin(1) 3 ^", 0, "a ^ inside the call does not reach past )"},
    {"abs(-2)⁻¹", "2 neg abs(1) -1 ^", 0, "the reciprocal glyph after )"},
    {"ℯ^(-1)^2", "ℯ 1 neg ^ 2 ^", 0, "as 2^(3)^4: the earlier power goes first"},
    {"-cos(π)^3", "π cos(1) 3 ^ neg", 0, "a unary minus before the call still binds looser"},
    {"(-2)^2", "2 neg 2 ^", 0, "a bracketed negative base"},
    {"-(2)^2", "2 2 ^ neg", 0, "a minus before the bracket"},
    {"2^-3^2", "2 3 2 ^ neg ^", 0, "a minus in an exponent keeps its right-grouping"},
    {"2^{-1}^2", "2 1 neg $(1) ^ 2 ^", 0, "a closing brace ends the grouping too"},
    {"3!-2", "3 ! 2 -", 0, "factorial then binary minus"},
    {"3ⅈ-2", "3 # * 2 -", 0, "minus after i is binary"},
    {"1-2-3", "1 2 - 3 -", 0, "minus groups from the left"},
    {"1+2*3", "1 2 3 * +", 0, "* binds tighter than +"},
    {"2ᴇ3", "2 3 ᴇ", 0, "exponent mark"},
    {"x⁻¹", "x -1 ^", 0, "reciprocal glyph"},
    {"sin(x)^2", "x sin(1) 2 ^", 0, "a function binds tighter than ^"},
    {"-sin(x)", "x sin(1) neg", 0, "unary minus before a function"},
    {"√(4)", "4 sqrt(1)", 0, "square-root glyph"},
    {"2√(4)", "2 4 sqrt(1) *", 0, "square root after a number multiplies"},
    {"√4", "", 4, "square root needs ("},
    {"{1,2}-{3,4}", "1 2 $(2) 3 4 $(2) -", 0, "list subtraction"},
    {"({1,2})-({3,4})", "1 2 $(2) 3 4 $(2) -", 0, "bracketed lists"},
    {"{1,2}{3,4}", "1 2 $(2) 3 4 $(2) *", 0, "two lists side by side multiply"},
    {"{1,2}+{1,2,3}", "", 0, "plain lists of different lengths"},
    {"{1,2}+{{1,2,3}}", "1 2 $(2) 1 2 3 $(3) %(1) +", 0, "matrix rows are not compared with lists"},
    {"{atan2(1,2),3}", "1 2 atan2(2) 3 $(2)", 0, "a call inside a list is one element"},
    {"{}", "", 1, "an empty list has no operand"},
    {"sin", "", 6, "a function name at the end"},
    {"sin 2", "", 6, "a function name not followed by ("},
    {"acosh(1)", "1 acosh(1)", 0, "acosh"},
    {"Sin(1)", "Sin 1 *", 0, "names are case-sensitive: Sin is a variable"},
    {"1.2.3", "", 4, "a second decimal point"},
    {".5", ".5", 0, "a leading point"},
    {"1,2", "", 4, "a comma outside every bracket"},
    {"(1,2)", "1 2", 0, "a comma inside ( compiles"},
    {")", "", 5, "a ) with nothing open"},
    {"(1+2", "", 5, "a bracket still open"},
    {"--3", "3 neg neg", 0, "double unary minus"},
    {"2+nCr(5)", "2 5 nCr(2) +", 0, "argument counts are not checked by the compiler"},
    {"ab3c+θ", "ab3c θ +", 0, "names take digits and glyph letters"},
    // Bracket kinds must match; these read a list count that was never pushed.
    {"(1,2}", "", 5, "a brace closing a parenthesis"},
    {"{1,2)", "", 5, "a parenthesis closing a brace"},
    {"{{1,2},3}", "", 5, "a single brace closing a matrix"},
    {"{1,2}}", "", 5, "a doubled brace without an open matrix"},
    {"({1,2}})", "", 5, "a doubled brace closing a parenthesis"},
    {"}", "", 5, "a brace with nothing open"},
    {"{{1,2},{3}}", "", 0, "matrix rows of different lengths"},
    {"{{1},{2},{3}}", "1 $(1) 2 $(1) 3 $(1) %(3)", 0, "a column matrix"},
    {"{{{{1}}}}", "1 $(1) %(1) $(1) %(1)", 0, "a matrix inside a matrix compiles; evaluators refuse it"},
    {"{1,{2,3}}", "1 2 3 $(2) $(2)", 0, "a list inside a list compiles; evaluators refuse it"},
};

// A fresh compiler and token list per case keep one case's error state out of the next.
TEST(ExpressionCompiler, CompilesTheTableOfTexts) {
  for (const CompileCase& c : kCases) {
    ExpressionCompiler compiler;
    TokenList tokens;
    const bool ok = compiler.Compile(tokens, test::GlyphText(c.text));
    // A non-empty expected postfix means the case must compile. An empty one means it must fail
    // with the listed code.
    if (*c.postfix) {
      EXPECT_TRUE(ok) << c.text << " (" << c.why << ") error " << int(compiler.GetError());
      EXPECT_EQ(Render(tokens), c.postfix) << c.text << " (" << c.why << ")";
    } else {
      EXPECT_FALSE(ok) << c.text << " (" << c.why << ") gave " << Render(tokens);
      EXPECT_EQ(compiler.GetError(), c.error) << c.text << " (" << c.why << ")";
      // A failed compile must leave no partial output in the token list.
      EXPECT_TRUE(tokens.empty()) << c.text;
    }
  }
}

// The first compile fails with code 0, for lists of different lengths. The same compiler and the
// same uncleared token list then compile a valid text. Only the second result may appear, so
// neither stale tokens nor the earlier error may carry over.
TEST(ExpressionCompiler, ReusedCompilerStartsAfresh) {
  ExpressionCompiler compiler;
  TokenList tokens;
  ASSERT_FALSE(compiler.Compile(tokens, u"{1,2}+{1,2,3}"));
  ASSERT_TRUE(compiler.Compile(tokens, u"{1,2,3}"));
  EXPECT_EQ(Render(tokens), "1 2 3 $(3)");
}

// The 5000 brackets each open and close once and emit no tokens, so the output is the lone
// operand. The test shows that nesting this deep still compiles.
TEST(ExpressionCompiler, DeepNestingGrowsTheStacks) {
  std::u16string text(5000, u'(');
  text += u"1";
  text += std::u16string(5000, u')');
  ExpressionCompiler compiler;
  TokenList tokens;
  ASSERT_TRUE(compiler.Compile(tokens, text));
  EXPECT_EQ(Render(tokens), "1");
}

}  // namespace
}  // namespace qm
