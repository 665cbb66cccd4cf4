#pragma once
// The graph screen with a variable table of its own, for the tests whose
// statistics plots read named lists.

#include "GraphScreenFixture.h"
#include "math/variables/VariableTable.h"

namespace qm::test {

class GraphScreenListsTest : public GraphScreenTest {
protected:
  void SetUp() override {
    GraphScreenTest::SetUp();
    gEvalVariables = &table;
  }
  void TearDown() override {
    gEvalVariables = nullptr;
    GraphScreenTest::TearDown();
  }

  ComplexVariableTable table;
};

}  // namespace qm::test
