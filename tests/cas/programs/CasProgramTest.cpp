// The program end to end: Cas.txt in, Out.txt bytes out.

#include <chrono>

#include "CasProgramRun.h"

namespace {

class CasProgramTest : public CasProgramRun {};

struct AnswerCase {
  const char* request;
  const char* answer;
};

// Out.txt holds four CR LF lines: the first statement echoed as a comment, its result, the
// request's last statement echoed, and that statement's answer.
TEST_F(CasProgramTest, WritesTheAnswerAsTheFourthLineWithCrLfLineEnds) {
  ASSERT_EQ(Run("angle_radian:=1;expand((x+1)^3);"), 0);
  EXPECT_EQ(OutFile(), "// angle_radian:=1\r\n1\r\n// expand((x+1)^3)\r\nx^3+3*x^2+3*x+1\r\n");
}

TEST_F(CasProgramTest, AnswersSymbolicRequests) {
  // The leading angle_radian statement selects the unit. The sin(30) cases show that 0 means
  // degrees, where the answer is 1/2, and 1 means radians, where the call stays unevaluated.
  const AnswerCase cases[] = {
      {"angle_radian:=1;factor(x^4-4);", "(x-sqrt(2))*(x+sqrt(2))*(x^2+2)"},
      {"angle_radian:=1;solve(x^2=4,x);", "[-2,2]"},
      {"angle_radian:=1;diff(sin(x)*x^2,x);", "cos(x)*x^2+sin(x)*2*x"},
      {"angle_radian:=1;int(1/(1+x^2),x);", "atan(x)"},
      {"angle_radian:=1;simplify((x^2-1)/(x-1));", "x+1"},
      {"angle_radian:=1;linsolve([x+y=3,x-y=1],[x,y]);", "[2,1]"},
      {"angle_radian:=1;egv([[1,2],[2,1]]);", "[[1,-1],[1,1]]"},
      {"angle_radian:=1;egvl([[1,2],[2,1]]);", "[[3,0],[0,-1]]"},
      {"angle_radian:=1;sum(1/k^2,k,1,infinity);", "1/6*pi^2"},
      {"angle_radian:=1;int(exp(-x^2),x,-infinity,infinity);", "sqrt(pi)"},
      {"angle_radian:=1;series(sin(x),x=0,5);", "x-1/6*x^3+1/120*x^5"},
      {"angle_radian:=0;sin(30);", "1/2"},
      {"angle_radian:=0;solve(sin(x)=1/2,x);", "[30,150]"},
      {"angle_radian:=1;sin(30);", "sin(30)"},
      {"angle_radian:=1;5+5*i;", "5+5*(i)"},
      {"angle_radian:=1;cSolve(x^2=-1,x);", "[(i),-(i)]"},
      {"angle_radian:=1;1e20;", "1\x80" "20"},
      {"angle_radian:=1;2\x80-3;", "0.002"},
      {"angle_radian:=1;evalf(1/3)*1e-30;", "3.33333333333\x80-31"},
      {"angle_radian:=1;expand((\xe5+\xf2)^2);", "\xe5^2+\xf2^2+2*\xe5*\xf2"},
      {"angle_radian:=1;a:=2;a+1;", "2,3"},
      {"angle_radian:=1;2^20000;", "Error: Answer too long"},
  };
  // AnswerTo expects exit code 0 and returns the fourth line.
  for (const AnswerCase& c : cases) EXPECT_EQ(AnswerTo(c.request), c.answer) << c.request;
}

// Every malformed request, a control byte included, gets the same fixed answer. Because output and
// error both go to streams.txt, an empty file means nothing was printed.
TEST_F(CasProgramTest, ParseErrorsAreAnErrorAnswerNotGiacsGuess) {
  for (const char* request : {"angle_radian:=1;x+1);", "angle_radian:=1;sin(;", "angle_radian:=1;1+;",
                              "angle_radian:=1;1+\x01;"}) {
    EXPECT_EQ(AnswerTo(request), "Error: Syntax error") << request;
  }
  // giac's own warnings about the text went nowhere.
  EXPECT_EQ(Streams(), "");
}

// write is refused with a message that mentions secure mode, and system comes back unevaluated.
// writergb's answer is ignored: only the file's absence afterwards is checked.
TEST_F(CasProgramTest, SecureModeRefusesWritesAndRunsNothing) {
  const std::string written = Real("written.txt").string();
  EXPECT_NE(AnswerTo("angle_radian:=1;write(\"" + written + "\",1);").find("secure mode"), std::string::npos);
  // giac's secure mode lets writergb write its file; the sandbox does not.
  AnswerTo("angle_radian:=1;writergb(\"" + written + "\",[[1,2],[3,4]]);");
  EXPECT_EQ(AnswerTo("angle_radian:=1;system(\"touch " + written + "\");"), "system(\"touch " + written + "\")");
  EXPECT_FALSE(std::filesystem::exists(written));
}

// A stale Out.txt is replaced. With Cas.txt removed, the program still exits 0 and answers with an
// error. A request of 70000 digits is turned down as too long.
TEST_F(CasProgramTest, ReplacesAnOldOutFileAndAnswersAMissingRequest) {
  Put(std::string(kDataFolder) + "/Out.txt", "stale\r\n");
  EXPECT_EQ(Run("angle_radian:=1;1+1;"), 0);
  EXPECT_EQ(OutLine(3), "2");
  std::filesystem::remove(Real(std::string(kDataFolder) + "/Cas.txt"));
  const pid_t pid = Start();
  EXPECT_EQ(WEXITSTATUS(Wait(pid)), 0);
  EXPECT_EQ(OutLine(3), "Error: Cas.txt is missing");
  EXPECT_EQ(AnswerTo("angle_radian:=1;" + std::string(70000, '1') + ";"), "Error: Cas.txt is too long");
}

// The folder in quotes, followed at once by 2, forms one argument and is accepted. A mode of 1
// exits with 2. Out.txt is removed first, so its absence proves nothing was written.
TEST_F(CasProgramTest, TakesTheHandheldsCommandLineAndRefusesOtherArguments) {
  PutRequest("angle_radian:=1;1+1;");
  EXPECT_EQ(WEXITSTATUS(Wait(Start(ProgramPath(), {"\"My Documents\\Velmorant\"2"}))), 0);
  EXPECT_EQ(OutLine(3), "2");
  std::filesystem::remove(Real(std::string(kDataFolder) + "/Out.txt"));
  EXPECT_EQ(WEXITSTATUS(Wait(Start(ProgramPath(), {"My Documents\\Velmorant", "1"}))), 2);
  EXPECT_FALSE(OutFileExists());
}

TEST_F(CasProgramTest, EndlessLoopIsStoppedByTheSoftTimeLimit) {
  // With the hard limit out of reach, only giac's own check can stop the loop,
  // however loaded the machine is.
  ::setenv("QUENMORAL_CAS_SOFT_LIMIT_MS", "500", 1);
  ::setenv("QUENMORAL_CAS_HARD_LIMIT_MS", "120000", 1);
  // The second line is the first statement's result, so angle_radian was still answered before the
  // loop was stopped.
  EXPECT_EQ(AnswerTo("angle_radian:=1;k:=0;while k>=0 do k:=k+1; od;"), "Error: Time limit exceeded");
  EXPECT_EQ(OutLine(1), "1");
  ::unsetenv("QUENMORAL_CAS_HARD_LIMIT_MS");
}

TEST_F(CasProgramTest, ComputationThatIgnoresTheSoftLimitIsKilledAtTheHardLimit) {
  ::setenv("QUENMORAL_CAS_SOFT_LIMIT_MS", "60000", 1);
  // The limit leaves a slow build time for the first statement; the bound
  // only tells the hard limit's kill from the soft limit's minute.
  ::setenv("QUENMORAL_CAS_HARD_LIMIT_MS", "3000", 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(AnswerTo("angle_radian:=1;ifactor(2^512+1);"), "Error: Time limit exceeded");
  // Forty seconds is far below the one-minute soft limit, so only the hard limit's kill can finish
  // in time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(40));
  EXPECT_EQ(OutLine(1), "1");
}

TEST_F(CasProgramTest, SigtermDuringALongRunLeavesNoProcessAndNoAnswer) {
  ::setenv("QUENMORAL_CAS_SOFT_LIMIT_MS", "60000", 1);
  PutRequest("angle_radian:=1;ifactor(2^512+1);");
  // After 300 ms a SIGTERM must end the program by that signal, take its whole group with it and
  // leave no Out.txt.
  const pid_t pid = Start();
  ::usleep(300 * 1000);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  const int status = Wait(pid);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_TRUE(ProcessGroupIsGone(pid));
  EXPECT_FALSE(OutFileExists());
}

TEST_F(CasProgramTest, EvaluatingChildDiesWithAKilledProgram) {
  ::setenv("QUENMORAL_CAS_SOFT_LIMIT_MS", "60000", 1);
  PutRequest("angle_radian:=1;ifactor(2^512+1);");
  const pid_t pid = Start();
  // Polls for up to five seconds, 500 tries of 10 ms, until two processes run in the group: the
  // program and the child that evaluates.
  for (int tries = 0; tries < 500 && RunningProcessesInGroup(pid) < 2; ++tries) ::usleep(10 * 1000);
  ASSERT_EQ(RunningProcessesInGroup(pid), 2);
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  Wait(pid);
  // Only the program was killed. Polling for up to one second shows the child stops running too,
  // and zombies do not count.
  for (int tries = 0; tries < 100 && RunningProcessesInGroup(pid) > 0; ++tries) ::usleep(10 * 1000);
  EXPECT_EQ(RunningProcessesInGroup(pid), 0);
}

}  // namespace
