/*
 * Translates a simplified stack program into register steps by walking a simulated stack.
 * AssignRegisters lays out the temporaries, one register per distinct letter or variable, one per
 * distinct constant, and the angle factor. Simulate then walks the code, keeping for each stack
 * position the register that holds its value, and emits a step only where the stack program
 * computes something. A first Simulate only counts the squares and cubes of unchanging registers.
 * When some of them are taken more than once, Translate adds registers for them and Simulate runs
 * again, replacing the steps of the first pass.
 */
#include "math/graph/GraphRegisterProgram.h"

#include <bit>
#include <limits>
#include <map>

#include "math/graph/RealFunctions.h"
#include "math/special/SpecialFunctions.h"

namespace qm {

namespace {

// Register indices are 16-bit; a program may hold at most this many registers, so every index it
// uses stays below this value.
constexpr std::size_t kMostRegisters = std::numeric_limits<std::uint16_t>::max();

// The powers of one unchanging register (a letter or a constant) that the
// program takes more than once, or both of: computed once, into registers of
// their own that no later step overwrites.
struct SharedPowers {
  int squares = 0;
  int cubes = 0;
  bool shared = false;
  std::uint16_t square = 0;
  std::uint16_t cube = 0;
  bool done = false;  // the step computing them is emitted
};

class Translator {
 public:
  explicit Translator(const std::vector<GraphInstruction>& code) : code_(code) {}

  // Fails when an instruction index would not fit the 32-bit instruction fields of reads and
  // steps, or when the registers run past kMostRegisters. For example, a letter squared twice and
  // never cubed gets squares = 2, so it is given both a square and a cube register, and the second
  // pass emits one SquareAndCube at the first square.
  bool Translate(const std::vector<std::u16string>& names, GraphRegisterProgram& program) {
    if (code_.size() > std::numeric_limits<std::uint32_t>::max()) return false;
    AssignRegisters(names, program);
    if (firstShared_ > kMostRegisters) return false;
    Simulate(program);  // finds which powers are shared
    std::size_t count = firstShared_;
    for (auto& [reg, powers] : powers_) {
      // A single square or a single cube gains nothing from sharing, so it keeps a step of its
      // own.
      if ((powers.squares > 0 && powers.cubes > 0) || powers.squares > 1 || powers.cubes > 1) {
        powers.shared = true;
        powers.square = static_cast<std::uint16_t>(count++);
        powers.cube = static_cast<std::uint16_t>(count++);
        sharing_ = true;
      }
    }
    if (count > kMostRegisters) return false;
    // Simulate clears the steps of the first pass; the reads and constants that AssignRegisters
    // filled are left as they are.
    if (sharing_) Simulate(program);
    program.registers.resize(count, 0.0);
    return true;
  }

 private:
  // No step targets a register at or above temporaries_, except the SquareAndCube of a shared
  // power; only the stack positions are rewritten during an evaluation.
  bool IsTemporary(std::uint16_t reg) const { return reg < temporaries_; }

  void AssignRegisters(const std::vector<std::u16string>& names, GraphRegisterProgram& program) {
    // One temporary per stack position, and one past the deepest for the
    // stack form of the rarer steps.
    int depth = 0, deepest = 0;
    // Tracks the depth after each instruction, which assumes a well-formed program; the deepest
    // depth reached sizes the temporaries.
    for (const GraphInstruction& in : code_) {
      const StackEffect effect = EffectOf(in);
      depth += effect.leaves - effect.needs;
      if (depth > deepest) deepest = depth;
    }
    // The extra register is the one past the top that a Stack step names in a. For example, a
    // deepest depth of 3 gives temporaries 0 to 3.
    temporaries_ = static_cast<std::size_t>(deepest) + 1;
    operand_.assign(code_.size(), 0);
    std::size_t count = temporaries_;
    std::map<std::pair<bool, std::u16string>, std::size_t> reads;  // letters apart from names
    for (std::size_t i = 0; i < code_.size(); ++i) {
      const GraphInstruction& in = code_[i];
      if (in.op != GraphOp::PushLetter && in.op != GraphOp::PushVariable) continue;
      const bool isLetter = in.op == GraphOp::PushLetter;
      const char16_t letter = static_cast<char16_t>(in.code);
      // The bool keeps letters and named variables in separate key spaces. The value passed to
      // try_emplace, the next free register, is used only when the key is new.
      auto [it, added] = reads.try_emplace({isLetter, isLetter ? std::u16string(1, letter) : names[i]}, count);
      if (added) {
        RegisterRead read;
        // Reads are recorded in the order of first pushes.
        read.instruction = static_cast<std::uint32_t>(i);
        read.target = Clamp(count++);
        if (isLetter) read.letter = letter;
        program.reads.push_back(read);
      }
      operand_[i] = Clamp(it->second);
    }
    std::map<std::uint64_t, std::size_t> constants;  // by their bits: -0 is not 0
    for (std::size_t i = 0; i < code_.size(); ++i) {
      const GraphInstruction& in = code_[i];
      if (!CarriesConstant(in.op)) continue;
      // Constants are keyed by bits because x + 0 and x + (-0) differ at x = -0: the first gives
      // +0, the second -0. Equal bits share one register, which is filled here once.
      auto [it, added] = constants.try_emplace(std::bit_cast<std::uint64_t>(in.value), count);
      if (added) {
        ++count;
        program.registers.resize(count, 0.0);
        program.registers[it->second] = in.value;
      }
      operand_[i] = Clamp(it->second);
    }
    for (const GraphInstruction& in : code_) {
      // One register serves every sin, cos and tan. It is added only when one of them occurs, and
      // its value is not set here.
      if (in.op == GraphOp::Function1 && RadianRoutineFor(in.code) != nullptr) {
        program.readsAngleMode = true;
        program.angleFactor = Clamp(count++);
        program.registers.resize(count, 0.0);
        break;
      }
    }
    firstShared_ = count;
  }

  static bool CarriesConstant(GraphOp op) {
    switch (op) {
      case GraphOp::PushNumber:
      case GraphOp::AddConstant:
      case GraphOp::SubtractConstant:
      case GraphOp::ConstantSubtract:
      case GraphOp::MultiplyConstant:
      case GraphOp::DivideConstant:
      case GraphOp::ConstantDivide:
      case GraphOp::PowerConstant:
      case GraphOp::ConstantPower:
        return true;
      default:
        return false;
    }
  }

  // Register numbers past the limit are refused by Translate before use.
  static std::uint16_t Clamp(std::size_t reg) {
    return static_cast<std::uint16_t>(reg > kMostRegisters ? kMostRegisters : reg);
  }

  // A stack position's value is either in that position's own temporary or in an unchanging
  // register, never in another position's temporary, because each step that leaves a value writes
  // the temporary of the position it leaves it in. A push therefore emits no step.
  void Simulate(GraphRegisterProgram& program) {
    program_ = &program;
    program.steps.clear();
    stack_.clear();
    // Resetting done makes the second pass emit each SquareAndCube again, at its first use.
    for (auto& entry : powers_) entry.second.done = false;
    for (std::size_t i = 0; i < code_.size(); ++i) {
      const GraphInstruction& in = code_[i];
      const std::uint16_t c = operand_[i];
      switch (in.op) {
        case GraphOp::PushNumber:
        case GraphOp::PushLetter:
        case GraphOp::PushVariable: stack_.push_back(c); break;
        case GraphOp::Negate: Unary(RegisterOp::Negate, nullptr); break;
        case GraphOp::Factorial: Unary(RegisterOp::Function1, GammaFactorial); break;
        case GraphOp::Function1: Function(in); break;
        case GraphOp::Square: Power(true); break;
        case GraphOp::Cube: Power(false); break;
        case GraphOp::Add: Binary(RegisterOp::Add); break;
        case GraphOp::Subtract: Binary(RegisterOp::Subtract); break;
        case GraphOp::Multiply: Binary(RegisterOp::Multiply); break;
        case GraphOp::Divide: Binary(RegisterOp::Divide); break;
        case GraphOp::Power: Binary(RegisterOp::Power); break;
        case GraphOp::AddConstant: WithConstant(RegisterOp::Add, c, false); break;
        case GraphOp::SubtractConstant: WithConstant(RegisterOp::Subtract, c, false); break;
        case GraphOp::ConstantSubtract: WithConstant(RegisterOp::Subtract, c, true); break;
        case GraphOp::MultiplyConstant: WithConstant(RegisterOp::Multiply, c, false); break;
        case GraphOp::DivideConstant: WithConstant(RegisterOp::Divide, c, false); break;
        case GraphOp::ConstantDivide: WithConstant(RegisterOp::Divide, c, true); break;
        case GraphOp::PowerConstant: WithConstant(RegisterOp::Power, c, false); break;
        case GraphOp::ConstantPower: WithConstant(RegisterOp::Power, c, true); break;
        default: StackForm(i); break;
      }
    }
    // The result can be an unchanging register: a program that only pushes x has no steps, and its
    // result is the read register of x.
    program.result = stack_.back();
  }

  std::uint16_t TopPosition() const { return static_cast<std::uint16_t>(stack_.size() - 1); }

  void Put(RegisterOp op, std::uint16_t target, std::uint16_t a, std::uint16_t b = 0) {
    RegisterStep step;
    step.op = op;
    step.target = target;
    step.a = a;
    step.b = b;
    program_->steps.push_back(step);
  }

  // A binary step; one that takes the value of the function step just
  // before it becomes a single step with it (the function's temporary is read
  // by nothing else: a stack position is consumed once).
  void Combine(RegisterOp op, std::uint16_t target, std::uint16_t left, std::uint16_t right) {
    std::vector<RegisterStep>& steps = program_->steps;
    // Only Add, Subtract, Multiply and Divide have fused forms. The operands must differ because,
    // if both were the function's temporary, b would name a register the fused step no longer
    // writes.
    const int arithmetic = ArithmeticIndex(op);
    if (arithmetic >= 0 && !steps.empty() && steps.back().op == RegisterOp::Function1 &&
        IsTemporary(steps.back().target) && left != right) {
      RegisterStep& function = steps.back();
      if (left == function.target) {
        // The fused ops follow the order of ArithmeticIndex, so the index offsets into either
        // group. For example, Subtract (1) with the function on the right gives SubtractFunction,
        // which computes b - fn(a).
        function.op = static_cast<RegisterOp>(static_cast<int>(RegisterOp::FunctionAdd) + arithmetic);
        function.b = right;
        function.target = target;
        return;
      }
      if (right == function.target) {
        function.op = static_cast<RegisterOp>(static_cast<int>(RegisterOp::AddFunction) + arithmetic);
        function.b = left;
        function.target = target;
        return;
      }
    }
    Put(op, target, left, right);
  }

  static int ArithmeticIndex(RegisterOp op) {
    switch (op) {
      case RegisterOp::Add: return 0;
      case RegisterOp::Subtract: return 1;
      case RegisterOp::Multiply: return 2;
      case RegisterOp::Divide: return 3;
      default: return -1;
    }
  }

  // fn is null for Negate. The value moves into the temporary of its own position.
  void Unary(RegisterOp op, RealFunction fn) {
    const std::uint16_t top = TopPosition();
    Put(op, top, stack_.back());
    program_->steps.back().fn = fn;
    stack_.back() = top;
  }

  void Function(const GraphInstruction& in) {
    const RealFunction onRadians = RadianRoutineFor(in.code);
    if (onRadians == nullptr) {
      Unary(RegisterOp::Function1, in.fn);
      return;
    }
    Unary(RegisterOp::RadianFunction, onRadians);
    // b names the angle factor register, so the step applies onRadians to a times b.
    program_->steps.back().b = program_->angleFactor;
  }

  void Binary(RegisterOp op) {
    const std::uint16_t right = stack_.back();
    stack_.pop_back();
    // The result takes the left operand's position. For example, a stack [x, 2] with x in register
    // 5 and 2 in register 7 gives Add 0 := 5 + 7.
    const std::uint16_t top = TopPosition();
    Combine(op, top, stack_.back(), right);
    stack_.back() = top;
  }

  // constantLeft keeps the constant on its side, so c - x and c / x keep their order.
  void WithConstant(RegisterOp op, std::uint16_t constant, bool constantLeft) {
    const std::uint16_t top = TopPosition();
    if (constantLeft) {
      Combine(op, top, constant, stack_.back());
    } else {
      Combine(op, top, stack_.back(), constant);
    }
    stack_.back() = top;
  }

  // A power of an unchanging register that the program takes again reads
  // the shared registers; every other power is a step of its own.
  void Power(bool square) {
    const std::uint16_t base = stack_.back();
    // Only unchanging bases are counted, because a temporary holds a different value from one use
    // to the next.
    if (!IsTemporary(base)) {
      SharedPowers& powers = powers_[base];
      if (!sharing_) {  // the first pass only counts
        ++(square ? powers.squares : powers.cubes);
      } else if (powers.shared) {
        if (!powers.done) {
          // The step is emitted at the first use. Its base is already filled there, since reads
          // and constants come before every step. Later uses only point the stack position at the
          // shared register.
          Put(RegisterOp::SquareAndCube, powers.square, base);
          program_->steps.back().second = powers.cube;
          powers.done = true;
        }
        stack_.back() = square ? powers.square : powers.cube;
        return;
      }
    }
    Unary(RegisterOp::Function1, square ? PowerSquareRoutine() : PowerCubeRoutine());
  }

  // Moves the operands into the temporaries of their stack positions, where
  // the stack form of the step expects them.
  void StackForm(std::size_t i) {
    // Moves copy only unchanging registers, because a value not already in its own temporary is in
    // one. For example, depth 3 with needs 2 and the top in constant register 9 gives Move 2 := 9,
    // then Stack with target 1 and a = 3.
    const std::size_t needs = static_cast<std::size_t>(EffectOf(code_[i]).needs);
    const std::size_t end = stack_.size();
    for (std::size_t q = end - needs; q < end; ++q) {
      if (stack_[q] != q) Put(RegisterOp::Move, static_cast<std::uint16_t>(q), stack_[q]);
      stack_[q] = static_cast<std::uint16_t>(q);
    }
    Put(RegisterOp::Stack, static_cast<std::uint16_t>(end - needs), static_cast<std::uint16_t>(end));
    program_->steps.back().instruction = static_cast<std::uint32_t>(i);
    stack_.resize(end - needs);
    stack_.push_back(static_cast<std::uint16_t>(end - needs));
  }

  // Held by reference: the code must outlive the Translator.
  const std::vector<GraphInstruction>& code_;
  std::size_t temporaries_ = 0;
  std::size_t firstShared_ = 0;
  std::vector<std::uint16_t> operand_;  // the register of each push or constant
  // Keyed by the base register; counted by the first pass and given registers by Translate.
  std::map<std::uint16_t, SharedPowers> powers_;
  // False during the counting pass.
  bool sharing_ = false;
  std::vector<std::uint16_t> stack_;
  GraphRegisterProgram* program_ = nullptr;
};

}  // namespace

// angleMode -1 marks that no factor has been taken for any mode yet.
void GraphRegisterProgram::Clear() {
  ready = false;
  readsAngleMode = false;
  angleFactor = 0;
  angleMode = -1;
  reads.clear();
  steps.clear();
  registers.clear();
  result = 0;
}

bool GraphRegisterProgram::Build(const std::vector<GraphInstruction>& code,
                                 const std::vector<std::u16string>& names) {
  Clear();
  Translator translator(code);
  // A failed build is cleared again, so no partial steps or registers remain and ready stays
  // false.
  if (!translator.Translate(names, *this)) {
    Clear();
    return false;
  }
  ready = true;
  return true;
}

}  // namespace qm
