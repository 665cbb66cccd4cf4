/*
 * Rebuilds a postfix step list as an expression tree, folds constant subtrees, and writes the
 * steps back with constant operands carried inside the instructions. Build replays each step's
 * stack effect over node indexes: a step takes its operands' indexes as kids, is folded when they
 * are all constants, then pushes its own index. Emit walks each index left on that stack and puts
 * kids before their node, which keeps the order of evaluation. Names move with their nodes, so
 * code and names stay parallel.
 */
#include "math/graph/GraphOptimizer.h"

#include "math/graph/RealFunctions.h"

namespace qm {

namespace {

struct Node {
  GraphInstruction in;
  std::u16string name;
  std::vector<int> kids;
};

class Optimizer {
 public:
  void Build(const std::vector<GraphInstruction>& code, std::vector<std::u16string>& names) {
    for (std::size_t i = 0; i < code.size(); ++i) {
      const StackEffect effect = EffectOf(code[i]);
      Node node;
      node.in = code[i];
      node.name = std::move(names[i]);
      // The deepest of the taken indexes comes first, so kids[0] is the left operand.
      node.kids.assign(stack_.end() - effect.needs, stack_.end());
      stack_.resize(stack_.size() - static_cast<std::size_t>(effect.needs));
      nodes_.push_back(std::move(node));
      const int index = static_cast<int>(nodes_.size()) - 1;
      // Folding before the push lets a parent see a folded child as a constant. For example, 2 3 +
      // x * folds the sum to 5, and Emit then writes x followed by MultiplyConstant 5.
      Fold(index);
      stack_.push_back(index);
    }
  }

  void Emit(std::vector<GraphInstruction>& code, std::vector<std::u16string>& names) {
    code_ = &code;
    names_ = &names;
    code.clear();
    names.clear();
    for (int root : stack_) Emit(root);
  }

 private:
  bool IsConstant(int index) const { return nodes_[index].in.op == GraphOp::PushNumber; }

  static bool IsFoldable(const GraphInstruction& in) {
    switch (in.op) {
      case GraphOp::Negate:
      case GraphOp::Factorial:
      case GraphOp::Add:
      case GraphOp::Subtract:
      case GraphOp::Multiply:
      case GraphOp::Divide:
      case GraphOp::Power:
      case GraphOp::ExponentMark:
      case GraphOp::Permutations:
      case GraphOp::Combinations:
      case GraphOp::Wave:
        return true;
      case GraphOp::Function1:
        // Function1 steps for which IsAngleFunction holds are never folded; Atan2 and Distribution
        // are not folded either.
        return !IsAngleFunction(in.code);
      default:
        return false;
    }
  }

  void Fold(int index) {
    Node& node = nodes_[index];
    if (node.kids.empty() || !IsFoldable(node.in)) return;
    double values[4];
    double* sp = values;
    for (int kid : node.kids) {
      if (!IsConstant(kid)) return;
      *sp++ = nodes_[kid].in.value;
    }
    // Step consumes every operand and leaves the one result in values[0]. The folded node keeps
    // its index, and no root reaches its former kids any longer.
    Step(node.in, sp);
    GraphInstruction folded;
    folded.op = GraphOp::PushNumber;
    folded.kind = ItemKindNumber;
    folded.value = values[0];
    node.in = folded;
    node.kids.clear();
  }

  void Put(const GraphInstruction& in, std::u16string name = {}) {
    code_->push_back(in);
    names_->push_back(std::move(name));
  }

  // One operand constant: the instruction carries it.
  static GraphInstruction WithConstant(GraphOp op, double value) {
    GraphInstruction in;
    in.op = op;
    in.kind = ItemKindOperator;
    in.value = value;
    // Only a constant exponent of 2 or 3 becomes Square or Cube; a constant base stays
    // ConstantPower.
    if (op == GraphOp::PowerConstant && value == 2.0) in.op = GraphOp::Square;
    if (op == GraphOp::PowerConstant && value == 3.0) in.op = GraphOp::Cube;
    return in;
  }

  bool EmitBinaryWithConstant(const Node& node) {
    const int left = node.kids[0];
    const int right = node.kids[1];
    GraphOp rightConstant, leftConstant;
    switch (node.in.op) {
      case GraphOp::Add: rightConstant = leftConstant = GraphOp::AddConstant; break;
      case GraphOp::Multiply: rightConstant = leftConstant = GraphOp::MultiplyConstant; break;
      case GraphOp::Subtract: rightConstant = GraphOp::SubtractConstant; leftConstant = GraphOp::ConstantSubtract; break;
      case GraphOp::Divide: rightConstant = GraphOp::DivideConstant; leftConstant = GraphOp::ConstantDivide; break;
      case GraphOp::Power: rightConstant = GraphOp::PowerConstant; leftConstant = GraphOp::ConstantPower; break;
      default: return false;
    }
    // These five operators all fold, so both kids are never constant here. For example, x-3 emits
    // x then SubtractConstant 3, and 3-x emits x then ConstantSubtract 3, which computes 3 minus
    // the top.
    if (IsConstant(right)) {
      Emit(left);
      Put(WithConstant(rightConstant, nodes_[right].in.value));
      return true;
    }
    if (IsConstant(left)) {
      Emit(right);
      Put(WithConstant(leftConstant, nodes_[left].in.value));
      return true;
    }
    return false;
  }

  void Emit(int index) {
    const Node& node = nodes_[index];
    // The recursion is as deep as the tree, which is bounded by the program length limit Compile
    // applies.
    if (node.kids.size() == 2 && EmitBinaryWithConstant(node)) return;
    for (int kid : node.kids) Emit(kid);
    Put(node.in, node.name);
  }

  std::vector<Node> nodes_;
  std::vector<int> stack_;
  std::vector<GraphInstruction>* code_ = nullptr;
  std::vector<std::u16string>* names_ = nullptr;
};

}  // namespace

void OptimizeGraphProgram(std::vector<GraphInstruction>& code, std::vector<std::u16string>& names) {
  Optimizer optimizer;
  optimizer.Build(code, names);
  optimizer.Emit(code, names);
}

}  // namespace qm
