// The house's floors: platform/ and math/ at the ground, ui/ above them with
// the computer-algebra program cas/ beside it, then tools/, graph/, app/,
// and the benchmarks on top; skin/ (the art's build tools) stands alone on
// the ground. A file may include the files of its own folder and those of a
// folder on a lower floor, never those of another folder on its own floor
// or above, and no code but the benchmarks includes a test's files. A test
// stands on the floor of the folder it mirrors (tests/graph/ on graph/'s);
// the helpers tests share are judged by the code they reach. Only
// platform/sdl/ sees SDL.
//
// The test reads the source tree as text: a new top-level folder of sources
// fails until it is given its floor here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;

struct Floor {
  std::string_view folder;
  int level;
};

constexpr Floor kFloors[] = {
    {"platform", 0}, {"math", 0}, {"skin", 0},
    {"ui", 1},       {"cas", 1},
    {"tools", 2},
    {"graph", 3},
    {"app", 4},
    {"bench", 5},
};

constexpr std::string_view kTests = "tests";

std::optional<int> LevelOf(std::string_view folder) {
  for (const Floor& floor : kFloors)
    if (floor.folder == folder) return floor.level;
  return std::nullopt;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".c" || ext == ".cc" || ext == ".hpp";
}

struct Include {
  std::string written;  // as the directive writes it
  bool quoted = false;
};

// The includes a file's lines begin with ("#include", "# include").
std::vector<Include> ReadIncludes(const fs::path& file) {
  std::vector<Include> includes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::string_view rest(line);
    const auto skipBlanks = [&rest] { rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size())); };
    skipBlanks();
    if (!rest.starts_with('#')) continue;
    rest.remove_prefix(1);
    skipBlanks();
    if (!rest.starts_with("include")) continue;
    rest.remove_prefix(7);
    skipBlanks();
    if (rest.empty() || (rest[0] != '"' && rest[0] != '<')) continue;
    const char close = rest[0] == '"' ? '"' : '>';
    const size_t end = rest.find(close, 1);
    if (end == std::string_view::npos) continue;
    includes.push_back({std::string(rest.substr(1, end - 1)), close == '"'});
  }
  return includes;
}

// The source tree's files, by their path from the root ("graph/screen/X.h"),
// with their includes.
class SourceTree {
 public:
  explicit SourceTree(fs::path root) : root_(std::move(root)) {
    for (const fs::directory_entry& top : fs::directory_iterator(root_)) {
      const std::string name = top.path().filename().string();
      // Hidden folders and build trees (in-source or beside it) hold no code of the house.
      if (!top.is_directory() || name.starts_with(".") || fs::exists(top.path() / "CMakeCache.txt")) continue;
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path()))
        if (entry.is_regular_file() && IsSource(entry.path()))
          files_[fs::relative(entry.path(), root_).generic_string()] = ReadIncludes(entry.path());
    }
  }

  const std::map<std::string, std::vector<Include>>& Files() const { return files_; }
  const std::vector<Include>& IncludesOf(const std::string& file) const { return files_.at(file); }

  // The file an include names: from the root when its first folder is one of
  // the tree's, else beside the including file; none for a library's header.
  std::optional<std::string> Resolve(const std::string& from, const Include& include) const {
    const std::string fromRoot = fs::path(include.written).lexically_normal().generic_string();
    if (files_.contains(fromRoot)) return fromRoot;
    if (!include.quoted) return std::nullopt;
    const std::string beside = (fs::path(from).parent_path() / include.written).lexically_normal().generic_string();
    if (files_.contains(beside)) return beside;
    return std::nullopt;
  }

 private:
  fs::path root_;
  std::map<std::string, std::vector<Include>> files_;
};

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The folder whose floor a file stands on: its own top folder, or for a
// test the folder it mirrors; none for the helpers shared by tests.
std::optional<std::string> FolderOf(const std::string& path) {
  const std::string first = FirstFolder(path);
  if (first != kTests) return first;
  const std::string rest = path.substr(first.size() + 1);
  if (rest.find('/') == std::string::npos) return std::nullopt;
  const std::string mirrored = FirstFolder(rest);
  return LevelOf(mirrored) ? std::optional<std::string>(mirrored) : std::nullopt;
}

bool InTests(const std::string& path) { return FirstFolder(path) == kTests; }

class Layers {
 public:
  explicit Layers(const SourceTree& tree) : tree_(tree) {}

  // Every include that runs to another folder on the same floor or above,
  // one line each.
  std::vector<std::string> UpwardIncludes() {
    std::vector<std::string> found;
    for (const auto& [file, includes] : tree_.Files()) {
      const std::optional<std::string> folder = FolderOf(file);
      if (!folder) continue;
      const std::optional<int> level = LevelOf(*folder);
      if (!level) {
        found.push_back(file + ": its folder " + *folder + "/ has no floor");
        continue;
      }
      for (const Include& include : includes) {
        const std::optional<std::string> target = tree_.Resolve(file, include);
        if (!target) continue;
        if (InTests(*target) && !InTests(file) && *folder != "bench") {
          found.push_back(file + " includes the test file " + *target);
          continue;
        }
        for (const std::string& reached : Reach(*target))
          if (reached != *folder && LevelOf(reached).value_or(0) >= *level)
            found.push_back(file + " (" + *folder + "/, floor " + std::to_string(*level) + ") includes " +
                            include.written + ", which reaches " + reached + "/ (floor " +
                            std::to_string(LevelOf(reached).value_or(0)) + ")");
      }
    }
    return found;
  }

 private:
  // The folders of code a file brings in: its own for the code's files; for
  // a test's file, those its includes bring in.
  const std::set<std::string>& Reach(const std::string& file) {
    if (const auto known = reach_.find(file); known != reach_.end()) return known->second;
    if (!InTests(file)) return reach_[file] = {FirstFolder(file)};
    reach_[file];  // empty while it is followed: a loop of includes adds nothing
    std::set<std::string> gathered;
    for (const Include& include : tree_.IncludesOf(file))
      if (const std::optional<std::string> target = tree_.Resolve(file, include)) {
        const std::set<std::string>& further = Reach(*target);
        gathered.insert(further.begin(), further.end());
      }
    return reach_[file] = std::move(gathered);
  }

  const SourceTree& tree_;
  std::map<std::string, std::set<std::string>> reach_;
};

TEST(IncludeLayers, NoIncludeRunsBackUpTheFloors) {
  const SourceTree tree(QM_SOURCE_DIR);
  ASSERT_TRUE(tree.Files().contains("ui/widget/Widget.h")) << "not the source tree: " << QM_SOURCE_DIR;
  std::string listed;
  for (const std::string& line : Layers(tree).UpwardIncludes()) listed += "\n  " + line;
  EXPECT_TRUE(listed.empty()) << "includes that run back up:" << listed;
}

TEST(IncludeLayers, OnlyThePlatformsSdlBackendSeesSdl) {
  const SourceTree tree(QM_SOURCE_DIR);
  std::string listed;
  for (const auto& [file, includes] : tree.Files()) {
    // The frame benchmarks run a plain SDL frame beside the program's as their reference.
    if (file.starts_with("platform/sdl/") || file.starts_with("bench/")) continue;
    for (const Include& include : includes)
      if (include.written.starts_with("SDL")) listed += "\n  " + file + " includes " + include.written;
  }
  EXPECT_TRUE(listed.empty()) << "SDL outside platform/sdl/:" << listed;
}

}  // namespace
}  // namespace qm
