#pragma once
// A tutorial walked to its last step and back again to step 0, read from a
// state log of frames that each carry the step shown (-1 without a
// tutorial): for each step, the state logged when the walk forward entered
// it and the one logged when the walk back returned to it (the last step
// counts as both); null where the walk never came. The visits point into
// the states, which must outlive them. The log holds a state only when it
// changed, so a step entered in the same state as the one before shares
// its record.

#include <cstddef>
#include <vector>

namespace qm::test {

template <class State>
struct StepVisitOf {
  const State* entered = nullptr;
  const State* returned = nullptr;
};

template <class State>
std::vector<StepVisitOf<State>> ForwardAndBack(const std::vector<State>& states, int steps) {
  std::vector<StepVisitOf<State>> visits(static_cast<size_t>(steps));
  const int last = steps - 1;
  size_t i = 0;
  for (; i < states.size() && states[i].step != last; ++i)
    if (states[i].step >= 0 && states[i].step < steps && visits[static_cast<size_t>(states[i].step)].entered == nullptr)
      visits[static_cast<size_t>(states[i].step)].entered = &states[i];
  if (i == states.size()) return visits;
  visits[static_cast<size_t>(last)].entered = visits[static_cast<size_t>(last)].returned = &states[i];
  for (int step = last - 1; step >= 0; --step) {
    while (i < states.size() && states[i].step != step) ++i;
    if (i == states.size()) break;
    visits[static_cast<size_t>(step)].returned = &states[i];
  }
  return visits;
}

}  // namespace qm::test
