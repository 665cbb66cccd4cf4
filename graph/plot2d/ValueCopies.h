#pragma once
// A data list read together with its frequency list without ever writing
// out the copies (a frequency of 1e10 would ask for 80 GB): each value with
// the number of copies it stands for, sorted by value so that equal values
// lie side by side, ready to be counted run by run.

#include <vector>

#include "math/values/Values.h"

namespace qm {

struct ValueCopies {
  double value;
  double copies;  // a whole number, 0 or more
};

// The copies a frequency asks for: its whole part (floor and trunc agree on
// what is left), none for a negative or not-a-number one.
double WholeCopies(double frequency);

// With frequencies (at least as long as the values), value i stands for
// WholeCopies(frequency i) copies, else for one; sorted by value, NaN last.
std::vector<ValueCopies> SortedValueCopies(const RealVector& values, const RealVector* frequencies);

}  // namespace qm
