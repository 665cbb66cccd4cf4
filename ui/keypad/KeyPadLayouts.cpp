#include "ui/keypad/KeyPadLayouts.h"

namespace qm {

namespace {

// A key whose inserted text is its label.
constexpr KeyDefinition K(std::u16string_view label) { return {label, label}; }
constexpr KeyDefinition K(std::u16string_view label, std::u16string_view text) { return {label, text}; }
// A key with an empty label and text: it inserts nothing.
constexpr KeyDefinition kBlank{};

// Glyph codes inside the labels and texts: \u0080 exponent mark, \u0085
// squared, \u0086 reciprocal, \u0087 square root, \u00DB infinity, \u00DC e,
// \u00DD imaginary unit, \u00E5 theta, \u00ED pi, \u00F2 phi.

constexpr KeyDefinition kStandardLayer0[] = {
    K(u"2nd"), K(u"x"), K(u"sin", u"sin("), K(u"cos", u"cos("), K(u"tan", u"tan("), K(u"Clear"), kBlank,
    K(u"3rd"), K(u"y"), K(u"asin", u"asin("), K(u"acos", u"acos("), K(u"atan", u"atan("), K(u"("), K(u")"),
    K(u"Vars", u""), K(u"T"), K(u"7"), K(u"8"), K(u"9"), K(u"/"), K(u"\u0087", u"\u0087("),
    K(u"List", u""), K(u"\u00ED"), K(u"4"), K(u"5"), K(u"6"), K(u"*"), K(u"^"),
    K(u"Matrix", u""), K(u"\u00DC^x", u"\u00DC^("), K(u"1"), K(u"2"), K(u"3"), K(u"-"), K(u"x\u0085", u"\u0085"),
    K(u"Distr", u""), K(u"\u0080"), K(u","), K(u"0"), K(u"."), K(u"+"), K(u"x\u0086", u"\u0086"),
};

constexpr KeyDefinition kStandardLayer1[] = {
    K(u"2nd"), K(u"u"), K(u"sinh", u"sinh("), K(u"cosh", u"cosh("), K(u"tanh", u"tanh("), K(u"Clear"), kBlank,
    K(u"3rd"), K(u"v"), K(u"asinh", u"asinh("), K(u"acosh", u"acosh("), K(u"atanh", u"atanh("), K(u"{"), K(u"}"),
    K(u"atan2", u"atan2("), K(u"\u00DD"), K(u"csc", u"csc("), K(u"sec", u"sec("), K(u"cot", u"cot("),
    K(u"ceiling", u"ceiling("), K(u"floor", u"floor("),
    K(u"ln", u"ln("), K(u"\u00ED^x", u"\u00ED^("), K(u"acsc", u"acsc("), K(u"asec", u"asec("), K(u"acot", u"acot("),
    K(u"sign", u"sign("), K(u"!"),
    K(u"log", u"log("), K(u"\u00DC"), K(u"csch", u"csch("), K(u"sech", u"sech("), K(u"coth", u"coth("),
    K(u"abs", u"abs("), K(u"fPart", u"fPart("),
    K(u"nPr", u"nPr("), K(u"nCr", u"nCr("), K(u"acsch", u"acsch("), K(u"asech", u"asech("), K(u"acoth", u"acoth("),
    K(u"Ans"), K(u"iPart", u"iPart("),
};

// The computer-algebra commands, handed to the external program.
constexpr KeyDefinition kStandardLayer2[] = {
    K(u"2nd"), K(u"\u00E5"), K(u"simpl", u"simplify("), K(u"int", u"int("), K(u"diff", u"diff("), K(u"Clear"), kBlank,
    K(u"3rd"), K(u"\u00F2"), K(u"limit", u"limit("), K(u"series", u"series("), K(u"eval", u"eval("), K(u"{{"),
    K(u"}}"),
    K(u"re", u"re("), K(u"\u00DB"), K(u"expan", u"expand("), K(u"factor", u"factor("), K(u"norm", u"normal("),
    K(u"},{"), K(u"'"),
    K(u"im", u"im("), K(u"solve", u"solve("), K(u"sum", u"sum("), K(u"solve", u"solve("), K(u"desolv", u"desolve("),
    K(u"lsolve", u"linsolve("), K(u"egcd", u"egcd("),
    K(u"gcd", u"gcd("), K(u"lcm", u"lcm("), K(u"egv"), K(u"egvl"), K(u"newt", u"newton("), K(u"ker", u"ker("),
    K(u"rref", u"rref("),
    K(u"iquo", u"iquo("), K(u"irem", u"irem("), K(u"iquor", u"iquorem("), K(u"texp", u"texpand("),
    K(u"quor", u"quorem("), K(u"quo", u"quo("), K(u"rem", u"rem("),
};

constexpr KeyDefinition kWideLayer0[] = {
    // row 0
    K(u"2nd"), K(u"x"), K(u"sin", u"sin("), K(u"cos", u"cos("), K(u"tan", u"tan("), K(u"{{"), K(u"},{"), K(u"}}"),
    K(u"u"), K(u"sinh", u"sinh("), K(u"cosh", u"cosh("), K(u"tanh", u"tanh("), K(u"Clear"), kBlank,
    // row 1
    K(u"\u00F2"), K(u"y"), K(u"asin", u"asin("), K(u"acos", u"acos("), K(u"atan", u"atan("), K(u"("), K(u")"),
    K(u","), K(u"v"), K(u"asinh", u"asinh("), K(u"acosh", u"acosh("), K(u"atanh", u"atanh("), K(u"{"), K(u"}"),
    // row 2
    K(u"Vars", u""), K(u"T"), K(u"7"), K(u"8"), K(u"9"), K(u"/"), K(u"\u0087", u"\u0087("), K(u"atan2", u"atan2("),
    K(u"\u00DD"), K(u"csc", u"csc("), K(u"sec", u"sec("), K(u"cot", u"cot("), K(u"ceiling", u"ceiling("),
    K(u"floor", u"floor("),
    // row 3
    K(u"List", u""), K(u"\u00ED"), K(u"4"), K(u"5"), K(u"6"), K(u"*"), K(u"^"), K(u"ln", u"ln("),
    K(u"\u00ED^x", u"\u00ED^("), K(u"acsc", u"acsc("), K(u"asec", u"asec("), K(u"acot", u"acot("),
    K(u"sign", u"sign("), K(u"!"),
    // row 4
    K(u"Matrix", u""), K(u"\u00DC^x", u"\u00DC^("), K(u"1"), K(u"2"), K(u"3"), K(u"-"), K(u"x\u0085", u"\u0085"),
    K(u"log", u"log("), K(u"\u00DC"), K(u"csch", u"csch("), K(u"sech", u"sech("), K(u"coth", u"coth("),
    K(u"abs", u"abs("), K(u"fPart", u"fPart("),
    // row 5
    K(u"Distr", u""), K(u"\u0080"), K(u","), K(u"0"), K(u"."), K(u"+"), K(u"x\u0086", u"\u0086"), K(u"nPr", u"nPr("),
    K(u"nCr", u"nCr("), K(u"acsch", u"acsch("), K(u"asech", u"asech("), K(u"acoth", u"acoth("), K(u"Ans"),
    K(u"iPart", u"iPart("),
};

// Columns 0-6 of rows 0-3; the rest of the layer is blank.
constexpr KeyDefinition kWideLayer1[] = {
    K(u"2nd"), K(u"limit", u"limit("), K(u"series", u"series("), K(u"eval", u"eval("), K(u"sum", u"sum("),
    K(u"solve", u"solve("), K(u"desolv", u"desolve("),
    K(u"\u00DB"), K(u"expan", u"expand("), K(u"factor", u"factor("), K(u"norm", u"normal("), K(u"gcd", u"gcd("),
    K(u"lcm", u"lcm("), K(u"newt", u"newton("),
    K(u"'"), K(u"iquo", u"iquo("), K(u"irem", u"irem("), K(u"quo", u"quo("), K(u"rem", u"rem("),
    K(u"lsolve", u"linsolve("), K(u"egcd", u"egcd("),
    K(u"re", u"re("), K(u"im", u"im("), K(u"quor", u"quorem("), K(u"egv"), K(u"egvl"), K(u"ker", u"ker("),
    K(u"rref", u"rref("),
};

// The landscape pad keeps the standard pad's number block (digits, point,
// comma and the four operations in their usual places) in columns 4-7, the
// shift keys and the pop-up keys in column 0, and Clear and backspace at
// the top right; every key types what its caption says. Four rows hold
// fewer keys than six, so the shifted layers carry the standard layers'
// functions but the reciprocal trigonometric and hyperbolic families and
// pi^x ("2nd"), and iquorem, quorem, egcd, newton and ker ("3rd"); the
// on-screen keyboard types those.
constexpr KeyDefinition kLandscapeLayer0[] = {
    K(u"2nd"), K(u"3rd"), K(u"sin", u"sin("), K(u"("), K(u"7"), K(u"8"), K(u"9"), K(u"/"), K(u"Clear"),
    K(u"Vars", u""), K(u"x"), K(u"cos", u"cos("), K(u")"), K(u"4"), K(u"5"), K(u"6"), K(u"*"), kBlank,
    K(u"List", u""), K(u"y"), K(u"tan", u"tan("), K(u"^"), K(u"1"), K(u"2"), K(u"3"), K(u"-"),
    K(u"\u0087", u"\u0087("),
    K(u"Matrix", u""), K(u"T"), K(u"\u00ED"), K(u"\u00DC^x", u"\u00DC^("), K(u","), K(u"0"), K(u"."), K(u"+"),
    K(u"="),
};

constexpr KeyDefinition kLandscapeLayer1[] = {
    K(u"2nd"), K(u"3rd"), K(u"asin", u"asin("), K(u"{"), K(u"sinh", u"sinh("), K(u"cosh", u"cosh("),
    K(u"tanh", u"tanh("), K(u"nPr", u"nPr("), K(u"Clear"),
    K(u"Distr", u""), K(u"u"), K(u"acos", u"acos("), K(u"}"), K(u"asinh", u"asinh("), K(u"acosh", u"acosh("),
    K(u"atanh", u"atanh("), K(u"nCr", u"nCr("), kBlank,
    K(u"x\u0085", u"\u0085"), K(u"v"), K(u"atan", u"atan("), K(u"log", u"log("), K(u"abs", u"abs("),
    K(u"sign", u"sign("), K(u"iPart", u"iPart("), K(u"!"), K(u"\u00DC"),
    K(u"x\u0086", u"\u0086"), K(u"\u00DD"), K(u"atan2", u"atan2("), K(u"ln", u"ln("), K(u"ceiling", u"ceiling("),
    K(u"floor", u"floor("), K(u"fPart", u"fPart("), K(u"Ans"), K(u"\u0080"),
};

// The computer-algebra commands, handed to the external program.
constexpr KeyDefinition kLandscapeLayer2[] = {
    K(u"2nd"), K(u"3rd"), K(u"simpl", u"simplify("), K(u"int", u"int("), K(u"diff", u"diff("),
    K(u"limit", u"limit("), K(u"series", u"series("), K(u"sum", u"sum("), K(u"Clear"),
    K(u"\u00E5"), K(u"expan", u"expand("), K(u"factor", u"factor("), K(u"norm", u"normal("),
    K(u"texp", u"texpand("), K(u"eval", u"eval("), K(u"solve", u"solve("), K(u"desolv", u"desolve("), kBlank,
    K(u"\u00F2"), K(u"{{"), K(u"},{"), K(u"}}"), K(u"'"), K(u"lsolve", u"linsolve("), K(u"egv"), K(u"egvl"),
    K(u"rref", u"rref("),
    K(u"\u00DB"), K(u"re", u"re("), K(u"im", u"im("), K(u"gcd", u"gcd("), K(u"lcm", u"lcm("), K(u"iquo", u"iquo("),
    K(u"irem", u"irem("), K(u"quo", u"quo("), K(u"rem", u"rem("),
};

const KeyPadLayout kStandard{
    "standard", 42, 6, 7, 3,
    {KeyLayerTable{kStandardLayer0, 7}, KeyLayerTable{kStandardLayer1, 7}, KeyLayerTable{kStandardLayer2, 7}},
    0, 7, 5, 6,
    {14, 21, 28, 35},
    {0, 0, 0, 0},
    40,
    1, 8, 15,
    15, 37, 12, 13,
};

const KeyPadLayout kWide{
    "wide", 84, 6, 14, 2,
    {KeyLayerTable{kWideLayer0, 14}, KeyLayerTable{kWideLayer1, 7}, KeyLayerTable{}},
    0, -1, 12, 13,
    {28, 42, 56, 70},
    {0, 0, 0, 0},
    -1,
    1, 15, 29,
    29, 72, 19, 20,
};

// Distr is "2nd" Vars. In the calculator the "=" key keeps its own place,
// so T stays T (the standard pad gives its T key to "=").
const KeyPadLayout kLandscape{
    "landscape", 36, 4, 9, 3,
    {KeyLayerTable{kLandscapeLayer0, 9}, KeyLayerTable{kLandscapeLayer1, 9}, KeyLayerTable{kLandscapeLayer2, 9}},
    0, 1, 8, 17,
    {9, 18, 27, 9},
    {0, 0, 0, 1},
    34,
    10, 19, 28,
    35, 31, 3, 12,
};

}  // namespace

const KeyPadLayout& StandardKeyPadLayout() { return kStandard; }
const KeyPadLayout& WideKeyPadLayout() { return kWide; }
const KeyPadLayout& LandscapeKeyPadLayout() { return kLandscape; }

}  // namespace qm
