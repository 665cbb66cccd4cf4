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

// Keys 0-33; keys 34-41 are blank.
constexpr KeyDefinition kLandscapeLayer0[] = {
    K(u"Vars", u""), K(u"T"), K(u"T"), K(u"7"), K(u"8"), K(u"9"), K(u"/"), K(u"\u0087", u"\u0087("), K(u"/"),
    K(u"List", u""), K(u"/"), K(u"/"), K(u"4"), K(u"5"), K(u"\u00ED"), K(u"6"), K(u"*"), K(u"^"),
    K(u"Matrix", u""), K(u"\u00DC^x", u"\u00DC^("), K(u"-"), K(u"1"), K(u"2"), K(u"3"), K(u"-"), K(u"1"),
    K(u"2", u"sin("),
    K(u"3", u"cos("), K(u"0"), K(u"."), K(u"+"), K(u"7"), K(u"8"), K(u"9"),
};

const KeyPadLayout kStandard{
    "standard", 42, 6, 7, 3,
    {KeyLayerTable{kStandardLayer0, 7}, KeyLayerTable{kStandardLayer1, 7}, KeyLayerTable{kStandardLayer2, 7}},
    0, 7, 5, 6,
    {14, 21, 28, 35},
    40,
};

const KeyPadLayout kWide{
    "wide", 84, 6, 14, 2,
    {KeyLayerTable{kWideLayer0, 14}, KeyLayerTable{kWideLayer1, 7}, KeyLayerTable{}},
    0, -1, 12, 13,
    {28, 42, 56, 70},
    -1,
};

// The special keys follow their labels: the pop-up keys stand in column 0
// and there is no shift, clear or backspace key (the standard pad's
// indices would make "9" clear the box and "/" erase).
const KeyPadLayout kLandscape{
    "landscape", 42, 4, 9, 1,
    {KeyLayerTable{kLandscapeLayer0, 9}, KeyLayerTable{}, KeyLayerTable{}},
    -1, -1, -1, -1,
    {0, 9, 18, -1},
    -1,
};

}  // namespace

const KeyPadLayout& StandardKeyPadLayout() { return kStandard; }
const KeyPadLayout& WideKeyPadLayout() { return kWide; }
const KeyPadLayout& LandscapeKeyPadLayout() { return kLandscape; }

}  // namespace qm
