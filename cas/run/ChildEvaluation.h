#pragma once
// The statements of a request are evaluated in a child process of the same
// process group, so that the parent can always write an answer: the child
// sends each answer down a pipe as soon as it has it, and the parent kills it
// when the hard limit passes. A SIGTERM to the parent (the calculator's
// cancel) kills the child before the parent dies, and the child dies with the
// parent in any case, so no process is left behind.

#include <string>
#include <vector>

#include "cas/run/RunLimits.h"

namespace qm::cas {

// Makes SIGTERM end the program together with its child. Call once, before
// EvaluateInChild.
void InstallTerminationHandler();

// One answer per statement, in the calculator's bytes. Statements the child
// did not answer get the error that ended it.
std::vector<std::string> EvaluateInChild(const std::vector<std::string>& statements, const RunLimits& limits);

}  // namespace qm::cas
