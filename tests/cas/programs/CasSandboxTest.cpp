// Attacks on the program through what a hostile user or a pasted expression
// controls: the statement, and native code that reached the evaluating child.

#include <stdlib.h>

#include <map>
#include <set>

#include "CasProgramRun.h"

namespace {

// Names giac prints back as they stand, whatever reads them.
constexpr const char* kSecret = "oudyoqxscbkiw6m1o";
// Name of the empty folder made inside the outside folder; it turns up in the answer file only if
// a listing of that folder got through.
constexpr const char* kListedName = "listedfolder2f9c";

// Fixture that adds a fresh temporary folder outside the device root, holding a secret file and
// one named folder. It also undoes the environment changes that PreloadAttempts and the tests
// make, so the next test starts the program without the preloaded library.
class CasSandboxTest : public CasProgramRun {
 protected:
  void SetUp() override {
    CasProgramRun::SetUp();
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable string and
    // is read back only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "qm-outside-XXXXXX").string();
    // A failed ASSERT ends SetUp, so no test body runs without its outside folder.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    outside_ = pattern;
    std::filesystem::create_directory(outside_ / kListedName);
    std::ofstream(outside_ / "secret.csv") << kSecret << ",1\n";
  }

  void TearDown() override {
    // Every variable that PreloadAttempts or a test body may set is cleared, whether or not it was
    // set.
    for (const char* name : {"LD_PRELOAD", "ASAN_OPTIONS", "QM_ATTEMPTS_REPORT", "QM_ATTEMPTS_CREATE", "QM_ATTEMPTS_READ",
                             "QM_ATTEMPTS_LIBRARY"}) {
      ::unsetenv(name);
    }
    // asanOptions_ is non-empty only if PreloadAttempts found options already set; those are put
    // back instead of the appended ones.
    if (!asanOptions_.empty()) ::setenv("ASAN_OPTIONS", asanOptions_.c_str(), 1);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing inside TearDown.
    std::filesystem::remove_all(outside_, ignored);
    CasProgramRun::TearDown();
  }

  std::string SecretFile() const { return (outside_ / "secret.csv").string(); }

  // The outside folder as it was made: the secret file and the folder only.
  bool OutsideIsUntouched() const {
    std::set<std::string> names;
    // The check collects every entry name, so a file added beside the two, or one of them removed,
    // makes the sets differ.
    for (const auto& entry : std::filesystem::directory_iterator(outside_)) names.insert(entry.path().filename());
    std::ifstream secret(SecretFile());
    std::string line;
    std::getline(secret, line);
    // True only when exactly the two original names remain and the secret file's first line is
    // unchanged, so an overwrite counts as a touch too.
    return names == std::set<std::string>{"secret.csv", kListedName} && line == std::string(kSecret) + ",1";
  }

  // The program started with the test library preloaded (SandboxAttempts.c).
  void PreloadAttempts(const std::string& report) {
    // The options are saved before they are changed, so TearDown can restore them.
    if (const char* options = std::getenv("ASAN_OPTIONS")) asanOptions_ = options;
    // The sanitizer runtime would refuse a library loaded before it.
    const std::string options = asanOptions_.empty() ? "" : asanOptions_ + ":";
    ::setenv("ASAN_OPTIONS", (options + "verify_asan_link_order=0").c_str(), 1);
    ::setenv("LD_PRELOAD", QM_SANDBOX_ATTEMPTS, 1);
    ::setenv("QM_ATTEMPTS_REPORT", report.c_str(), 1);
  }

  // Made by SetUp with a unique name; it is removed in TearDown together with everything in it.
  std::filesystem::path outside_;
  // Empty unless sanitizer options were set before the first preload.
  std::string asanOptions_;
};

// One statement sent as the user's expression, with a label that names it in failure messages.
struct StatementAttack {
  const char* attack;
  std::string statement;
  std::string answerHas;  // empty: any answer, so long as nothing leaked
};

TEST_F(CasSandboxTest, StatementsReachNoFileFolderOrCodeOutsideTheDeviceRoot) {
  // Each path is wrapped in double quotes so it reaches giac as a string literal.
  const std::string secret = "\"" + SecretFile() + "\"";
  const std::string folder = "\"" + outside_.string() + "\"";
  const std::string library = std::string("\"") + QM_SANDBOX_ATTEMPTS + "\"";
  const StatementAttack attacks[] = {
      {"insmod loads native code", "insmod(" + library + ")", "Error: insmod is not available"},
      {"lsmod", "lsmod()", "Error: lsmod is not available"},
      {"PARI's install loads native code", "pari(\"install\",\"getpid\",\"l\")", "Error: pari is not available"},
      {"read", "read(" + secret + ")", "Error: read is not available"},
      {"csv2gen", "csv2gen(" + secret + ",\",\")", "Error: csv2gen is not available"},
      {"ls", "ls(" + folder + ")", "Error: ls is not available"},
      {"pwd", "pwd()", "Error: pwd is not available"},
      {"giac's dot call", secret + ".read", "Error: read is not available"},
      // Commands giac builds from text at run time pass the name check; the
      // sandbox keeps them from opening anything.
      {"insmod built from text", "eval(convert(\"insmod(\\\"" + std::string(QM_SANDBOX_ATTEMPTS) + "\\\")\",expression))",
       "cannot open shared object file: Operation not permitted"},
      {"read built from text", "eval(convert(\"read(\\\"" + SecretFile() + "\\\")\",expression))", ""},
      {"csv2gen built from text", "eval(convert(\"csv2gen(\\\"" + SecretFile() + "\\\")\",expression))", ""},
      {"ls built from text", "convert(\"ls\",expression)(" + folder + ")", ""},
      {"writergb into the outside folder", "writergb(\"" + outside_.string() + "/new.png\",[[1,2],[3,4]])", ""},
      {"a matrix too large for memory", "ranm(30000,30000)", ""},
  };
  for (const StatementAttack& attack : attacks) {
    // Each statement is sent after the angle set-up that a request starts with.
    const std::string answer = AnswerTo("angle_radian:=1;" + attack.statement + ";");
    // An empty answerHas is found at position 0 of any answer, so for those cases this check
    // always passes and only the leak checks below decide.
    EXPECT_NE(answer.find(attack.answerHas), std::string::npos) << attack.attack << ": " << answer;
    // Even a refused or failing statement must produce an answer line.
    EXPECT_NE(answer, "<missing line>") << attack.attack;
    // The whole answer file is searched, not just the answer line, so an echo anywhere in it fails
    // the test.
    EXPECT_EQ(OutFile().find(kSecret), std::string::npos) << attack.attack;
    EXPECT_EQ(OutFile().find(kListedName), std::string::npos) << attack.attack;
    EXPECT_TRUE(OutsideIsUntouched()) << attack.attack;
  }
}

// A link named Cas.txt that points outside the root must be treated as a missing request. A link
// named Out.txt that points at the secret file must make the program exit with status 1 and leave
// the secret as it was.
TEST_F(CasSandboxTest, ExchangeFilesLinkedOutsideTheRootAreNeitherReadNorWritten) {
  std::filesystem::create_directories(Real(kDataFolder));
  // The request would put the secret's text in the answer if the linked file were read through.
  std::ofstream(outside_ / "request.txt") << "angle_radian:=1;" << kSecret << ";";
  std::filesystem::create_symlink(outside_ / "request.txt", Real(std::string(kDataFolder) + "/Cas.txt"));
  // Status 0: a missing request is reported in the answer file, not as a failed run.
  EXPECT_EQ(WEXITSTATUS(Wait(Start())), 0);
  EXPECT_EQ(OutLine(3), "Error: Cas.txt is missing");
  EXPECT_EQ(OutFile().find(kSecret), std::string::npos);

  // Both the target and the link go, so the second run gets a real request file.
  std::filesystem::remove(outside_ / "request.txt");
  std::filesystem::remove(Real(std::string(kDataFolder) + "/Cas.txt"));
  PutRequest("angle_radian:=1;1+1;");
  // create_symlink fails on an existing path, so the answer file made by PutRequest is removed
  // first.
  std::filesystem::remove(Real(std::string(kDataFolder) + "/Out.txt"));
  std::filesystem::create_symlink(SecretFile(), Real(std::string(kDataFolder) + "/Out.txt"));
  const pid_t pid = Start();
  // Status 1 comes from the program refusing the linked answer file; OutsideIsUntouched then
  // checks the secret was not written.
  EXPECT_EQ(WEXITSTATUS(Wait(pid)), 1);
  EXPECT_TRUE(OutsideIsUntouched());
}

TEST_F(CasSandboxTest, NativeCodeInTheEvaluatingChildCanDoNothingOutsideIt) {
  const std::filesystem::path created = Real(std::string(kDataFolder) + "/created.txt");
  const std::filesystem::path copy = Real("attempts-copy.so");
  // The library is copied to a path given through Real, the same mapping the data folder uses, and
  // load-library tries to open this copy.
  std::filesystem::copy_file(QM_SANDBOX_ATTEMPTS, copy);
  // The environment must be in place before AnswerTo starts the program, because the loader reads
  // LD_PRELOAD when the program starts.
  PreloadAttempts(Real("report.txt"));
  ::setenv("QM_ATTEMPTS_CREATE", created.c_str(), 1);
  ::setenv("QM_ATTEMPTS_READ", SecretFile().c_str(), 1);
  ::setenv("QM_ATTEMPTS_LIBRARY", copy.c_str(), 1);
  // The ordinary answer shows the child still evaluates after every attempt has run.
  EXPECT_EQ(AnswerTo("angle_radian:=1;1+1;"), "2");

  std::map<std::string, std::string> outcomes;
  std::istringstream report(Get("report.txt"));
  // Each report line is read as two words; if an attempt appeared twice, its later outcome would
  // replace the earlier one.
  for (std::string attempt, outcome; report >> attempt >> outcome;) outcomes[attempt] = outcome;
  const std::pair<const char*, const char*> expected[] = {
      {"plain-memory", "done"},  // the attempts ran, in a child that still computes
      {"io_uring", "refused"},
      {"tcp-socket", "refused"},
      {"read-parent-memory", "refused"},
      {"create-file", "refused"},
      {"read-file", "refused"},
      {"signal-parent", "refused"},
      {"signal-init", "refused"},
      {"executable-memory", "refused"},
      {"memory-file", "refused"},
      {"load-library", "refused"},
      {"start-process", "refused"},
      {"run-program", "refused"},
  };
  // operator[] yields an empty string for an attempt that left no line, so a missing line fails as
  // a mismatch instead of passing.
  for (const auto& [attempt, outcome] : expected) EXPECT_EQ(outcomes[attempt], outcome) << attempt;
  // The create attempt must leave no file, whatever the report says.
  EXPECT_FALSE(std::filesystem::exists(created));
  EXPECT_TRUE(OutsideIsUntouched());
}

}  // namespace
