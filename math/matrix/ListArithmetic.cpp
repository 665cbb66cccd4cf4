/*
 * Performs element-wise arithmetic on lists of complex numbers: list with list, list with number
 * and number with list, each dispatched by an operator character, plus sum, product and running
 * sum. Most routines change the list in place. Power and the exponent mark build a new list, which
 * the dispatchers assign back. Operand order is kept throughout, so a number minus a list computes
 * n - e for each element e.
 */
#include "math/matrix/ListArithmetic.h"

#include "math/scalar/ComplexPower.h"
#include "math/Glyphs.h"

namespace qm {
namespace {

template <typename Op>
void EachPair(ComplexList& left, const ComplexList& right, Op op) {
  // Lists of different lengths leave left unchanged.
  if (left.size() != right.size()) return;
  for (std::size_t k = 0; k < left.size(); ++k) op(left[k], right[k]);
}

template <typename Op>
ComplexList Mapped(const ComplexList& list, Op op) {
  ComplexList out;
  out.reserve(list.size());
  for (const Complex& e : list) out.push_back(op(e));
  return out;
}

}  // namespace

ComplexList ListNegate(const ComplexList& list) {
  return Mapped(list, [](const Complex& e) { return e.Negated(); });
}

void ListApply(ComplexList& list, ComplexUnaryRoutine f) {
  for (Complex& e : list) e = f(e);
}

void ListAddNumber(ComplexList& list, const Complex& n) {
  for (Complex& e : list) e = e.Plus(n);
}

void ListSubtractNumber(ComplexList& list, const Complex& n) {
  for (Complex& e : list) e = e.Minus(n);
}

void ListMultiplyNumber(ComplexList& list, const Complex& n) {
  for (Complex& e : list) e.MultiplyAssign(n);
}

void ListDivideNumber(ComplexList& list, const Complex& n) {
  for (Complex& e : list) e.DivideAssign(n);
}

ComplexList ListPowerNumber(const ComplexList& list, const Complex& n) {
  return Mapped(list, [&n](const Complex& e) { return ComplexPower(e, n); });
}

ComplexList ListTimesPowerOfTen(const ComplexList& list, const Complex& n) {
  // Computes 10 to the power n once, then does one multiplication per element.
  return ListCopyTimesNumber(list, RealToComplexPower(10.0, n));
}

void NumberDivideByList(const Complex& n, ComplexList& list) {
  for (Complex& e : list) e = n.Divide(e);
}

ComplexList NumberPowerList(const Complex& n, const ComplexList& list) {
  return Mapped(list, [&n](const Complex& e) { return ComplexPower(n, e); });
}

ComplexList NumberTimesPowerOfTenList(const Complex& n, const ComplexList& list) {
  return Mapped(list, [&n](const Complex& e) { return ComplexScaleByPowerOfTen(n, e); });
}

ComplexList ListCopyTimesNumber(const ComplexList& list, const Complex& n) {
  ComplexList out = list;
  ListMultiplyNumber(out, n);
  return out;
}

void ListAdd(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a = a.Plus(b); });
}

void ListSubtract(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a = a.Minus(b); });
}

void ListMultiply(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a.MultiplyAssign(b); });
}

void ListDivide(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a.DivideAssign(b); });
}

void ListListPower(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a = ComplexPower(a, b); });
}

void ListListTimesPowerOfTen(ComplexList& left, const ComplexList& right) {
  EachPair(left, right, [](Complex& a, const Complex& b) { a = ComplexScaleByPowerOfTen(a, b); });
}

void ListListOperation(ComplexList& left, int op, const ComplexList& right) {
  // op is a character code; any other character leaves left unchanged.
  switch (op) {
    case u'+': ListAdd(left, right); break;
    case u'-': ListSubtract(left, right); break;
    case u'*': ListMultiply(left, right); break;
    case u'/': ListDivide(left, right); break;
    case u'^': ListListPower(left, right); break;
    case kGlyphExponentMark: ListListTimesPowerOfTen(left, right); break;
    default: break;
  }
}

void ListNumberOperation(ComplexList& list, int op, const Complex& n) {
  switch (op) {
    case u'+': ListAddNumber(list, n); break;
    case u'-': ListSubtractNumber(list, n); break;
    case u'*': ListMultiplyNumber(list, n); break;
    case u'/': ListDivideNumber(list, n); break;
    // Power and the exponent mark have no in-place form, so the new list replaces the old one.
    case u'^': list = ListPowerNumber(list, n); break;
    case kGlyphExponentMark: list = ListTimesPowerOfTen(list, n); break;
    default: break;
  }
}

void NumberListOperation(const Complex& n, int op, ComplexList& list) {
  switch (op) {
    case u'+': ListAddNumber(list, n); break;
    case u'-':
      // Subtraction keeps the number on the left (n - e, not e - n), which is why it cannot reuse
      // ListSubtractNumber.
      for (Complex& e : list) e = n.Minus(e);
      break;
    case u'*': ListMultiplyNumber(list, n); break;
    case u'/': NumberDivideByList(n, list); break;
    case u'^': list = NumberPowerList(n, list); break;
    case kGlyphExponentMark: list = NumberTimesPowerOfTenList(n, list); break;
    default: break;
  }
}

Complex ListSum(const ComplexList& list) {
  Complex s;
  for (const Complex& e : list) s = s.Plus(e);
  return s;
}

Complex ListProduct(const ComplexList& list) {
  // An empty list gives 1.
  Complex p{1.0, 0.0};
  for (const Complex& e : list) p.MultiplyAssign(e);
  return p;
}

void ListCumulativeSum(ComplexList& list) {
  const ComplexList before = list;
  Complex s;
  // Each element becomes the sum of itself and all elements before it, for example [1, 2, 3]
  // becomes [1, 3, 6].
  for (std::size_t k = 0; k < before.size(); ++k) {
    s = s.Plus(before[k]);
    list[k] = s;
  }
}

bool ListIsFinite(const ComplexList& list) {
  // An empty list counts as not finite.
  if (list.empty()) return false;
  for (const Complex& e : list)
    if (!e.IsFinite()) return false;
  return true;
}

}  // namespace qm
