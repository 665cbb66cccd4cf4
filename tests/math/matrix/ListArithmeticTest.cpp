/*
 * Tests the list helpers the evaluator dispatches to for ComplexList operands. Element-wise
 * list-with-list, list-with-number and number-with-list operations are chosen by an operator
 * character and modify the list in place. Mismatched lengths or an unknown operator leave the left
 * list as it was. Other tests cover division by zero, sums and products of empty lists, the
 * finiteness check, and the copy helpers, which leave their inputs alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "math/scalar/ComplexOperation.h"
#include "math/Glyphs.h"
#include "math/matrix/ListArithmetic.h"
#include "ValueBuild.h"

namespace qm {
namespace {

using test::RealList;

// One operation case. When right has one element it is the number operand, and numberOnLeft then
// chooses which side that number stands on.
struct ListCase {
  const char* what;
  ComplexList left;
  int op;
  ComplexList right;  // one element: a number operand
  bool numberOnLeft;
  ComplexList expected;
};

// The list-with-list, list-with-number and number-with-list operations the
// evaluator dispatches to.
const ListCase kListCases[] = {
    {"{1,2}+{3,4}", RealList({1, 2}), u'+', RealList({3, 4}), false, RealList({4, 6})},
    {"{5,7}-{1,2}", RealList({5, 7}), u'-', RealList({1, 2}), false, RealList({4, 5})},
    {"{2,3}*{4,5}", RealList({2, 3}), u'*', RealList({4, 5}), false, RealList({8, 15})},
    {"{8,12}/{2,4}", RealList({8, 12}), u'/', RealList({2, 4}), false, RealList({4, 3})},
    {"{2,3}^{3,2}", RealList({2, 3}), u'^', RealList({3, 2}), false, RealList({8, 9})},
    {"{2,3}ᴇ{1,2}", RealList({2, 3}), kGlyphExponentMark, RealList({1, 2}), false, RealList({20, 300})},
    {"{1,2}+{1,2,3} leaves the left list", RealList({1, 2}), u'+', RealList({1, 2, 3}), false, RealList({1, 2})},
    {"{2,3}^{2} leaves the left list", RealList({2, 3}), u'^', RealList({2}), false, RealList({2, 3})},
    {"{1,2}%{3,4}: no such operator", RealList({1, 2}), u'%', RealList({3, 4}), false, RealList({1, 2})},
};

// The list is always in left even when the number comes first. For "10-{1,2}", numberOnLeft gives
// 10-1 = 9 and 10-2 = 8.
const ListCase kNumberCases[] = {
    {"{1,2}-10", RealList({1, 2}), u'-', RealList({10}), false, RealList({-9, -8})},
    {"{1,2}+10", RealList({1, 2}), u'+', RealList({10}), false, RealList({11, 12})},
    {"{1,2}*3", RealList({1, 2}), u'*', RealList({3}), false, RealList({3, 6})},
    {"{1,2}/4", RealList({1, 2}), u'/', RealList({4}), false, RealList({0.25, 0.5})},
    {"{2,3}^2", RealList({2, 3}), u'^', RealList({2}), false, RealList({4, 9})},
    {"{2,3}ᴇ2", RealList({2, 3}), kGlyphExponentMark, RealList({2}), false, RealList({200, 300})},
    {"10-{1,2}", RealList({1, 2}), u'-', RealList({10}), true, RealList({9, 8})},
    {"10+{1,2}", RealList({1, 2}), u'+', RealList({10}), true, RealList({11, 12})},
    {"3*{1,2}", RealList({1, 2}), u'*', RealList({3}), true, RealList({3, 6})},
    {"4/{1,2}", RealList({1, 2}), u'/', RealList({4}), true, RealList({4, 2})},
    {"2^{1,2}", RealList({1, 2}), u'^', RealList({2}), true, RealList({2, 4})},
    {"3ᴇ{1,2}", RealList({1, 2}), kGlyphExponentMark, RealList({3}), true, RealList({30, 300})},
};

// Exact comparison on whole lists; in the exponent-mark row, 2·10^1 = 20 and 3·10^2 = 300.
TEST(ListArithmetic, ListWithList) {
  for (const ListCase& c : kListCases) {
    ComplexList left = c.left;
    ListListOperation(left, c.op, c.right);
    EXPECT_EQ(left, c.expected) << c.what;
  }
}

TEST(ListArithmetic, ListWithNumberOnEitherSide) {
  for (const ListCase& c : kNumberCases) {
    ComplexList list = c.left;
    if (c.numberOnLeft)
      NumberListOperation(c.right[0], c.op, list);
    else
      ListNumberOperation(list, c.op, c.right[0]);
    // Sizes are checked first so the loop can index both lists safely.
    ASSERT_EQ(list.size(), c.expected.size()) << c.what;
    for (std::size_t k = 0; k < list.size(); ++k) {
      EXPECT_DOUBLE_EQ(list[k].re, c.expected[k].re) << c.what;
      EXPECT_DOUBLE_EQ(list[k].im, c.expected[k].im) << c.what;
    }
  }
}

// (1+2i)·i = -2+i and i·i = -1.
TEST(ListArithmetic, ComplexElementsMultiplyAsComplexNumbers) {
  ComplexList list{{1, 2}, {0, 1}};
  ListMultiplyNumber(list, {0, 1});
  EXPECT_EQ(list, (ComplexList{{-2, 1}, {-1, 0}}));
  // ListNegate returns a new list; the check after it shows the input is unchanged.
  ComplexList negated = ListNegate(list);
  EXPECT_EQ(negated, (ComplexList{{2, -1}, {1, -0.0}}));
  EXPECT_EQ(list, (ComplexList{{-2, 1}, {-1, 0}})) << "the negation is a copy";
}

// Nothing here tests for zero: 1/0 just leaves a non-finite value. In the last call, only the
// element that was 0 becomes non-finite, while 1/1 stays 1.
TEST(ListArithmetic, DivisionByZeroLeavesNonFiniteValues) {
  Complex z{1, 0};
  ComplexOperation(z, u'/', Complex{});
  EXPECT_FALSE(z.IsFinite());
  ComplexList list = RealList({1, 2});
  ListDivideNumber(list, Complex{});
  EXPECT_FALSE(ListIsFinite(list));
  ComplexList zeros = RealList({0, 1});
  NumberDivideByList({1, 0}, zeros);
  EXPECT_FALSE(zeros[0].IsFinite());
  EXPECT_EQ(zeros[1], (Complex{1, 0}));
}

TEST(ListArithmetic, SumsProductsAndRunningSums) {
  // Empty input gives the identities: a sum of 0 and a product of 1.
  EXPECT_EQ(ListSum({}), (Complex{0, 0}));
  EXPECT_EQ(ListProduct({}), (Complex{1, 0}));
  EXPECT_EQ(ListSum(RealList({1, 2, 3})), (Complex{6, 0}));
  // i·i·3 = -3.
  EXPECT_EQ(ListProduct(ComplexList{{0, 1}, {0, 1}, {3, 0}}), (Complex{-3, 0}));

  ComplexList running = RealList({1, 2, 3});
  ListCumulativeSum(running);
  EXPECT_EQ(running, RealList({1, 3, 6}));
  ComplexList empty;
  ListCumulativeSum(empty);
  EXPECT_TRUE(empty.empty());
}

// An empty list counts as not finite, and a NaN in any imaginary part also makes the list not
// finite.
TEST(ListArithmetic, FinitenessNeedsAnElement) {
  EXPECT_FALSE(ListIsFinite({}));
  EXPECT_TRUE(ListIsFinite(RealList({1})));
  EXPECT_FALSE(ListIsFinite(ComplexList{{1, 0}, {0, std::numeric_limits<double>::quiet_NaN()}}));
}

TEST(ListArithmetic, PowerOfTenIsFormedOnce) {
  // The copy operations leave their operands alone.
  const ComplexList list = RealList({1, 2});
  // Each element is multiplied by 10^3, giving 1000 and 2000.
  const ComplexList scaled = ListTimesPowerOfTen(list, {3, 0});
  EXPECT_EQ(scaled, RealList({1000, 2000}));
  EXPECT_EQ(ListCopyTimesNumber(list, {2, 0}), RealList({2, 4}));
  EXPECT_EQ(list, RealList({1, 2}));
  ComplexList padded = list;
  // Appending two zeros takes {1,2} to length 4.
  ListAppendZeros(padded, 2);
  EXPECT_EQ(padded, RealList({1, 2, 0, 0}));
}

}  // namespace
}  // namespace qm
