#pragma once
// Starting the frame's test program (and helper tools) as child processes,
// and reading back the PNG files they write.

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/ui/frame/FrameTestSupport.h"
#include "ui/graphics/ImageDecode.h"

extern char** environ;

namespace qm::test {

// The environment of this process with some names set or removed.
inline std::vector<std::string> ChildEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    std::string line = *entry;
    std::string name = line.substr(0, line.find('='));
    if (changes.count(name) == 0) env.push_back(line);
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  return env;
}

class ChildProcess {
public:
  // stdout and stderr go to the given file (none: inherited).
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::filesystem::path& workDir, const std::filesystem::path& output = {}) {
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    if (!output.empty()) {
      posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    if (posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ChildProcess() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return pid_ > 0; }

  // The exit status, or nothing when the process did not end in time (it is
  // then killed).
  std::optional<int> Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (pid_ > 0 && !exited_) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        exited_ = true;
        return std::nullopt;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }
  void Terminate() {
    if (pid_ > 0 && !exited_) kill(pid_, SIGTERM);
  }

private:
  pid_t pid_ = -1;
  bool exited_ = false;
};

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// An 8-bit RGB image read back from a PNG file.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  // 0x00RRGGBB
  uint32_t At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

inline std::optional<RgbImage> ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) return std::nullopt;
  return out;
}

inline bool WritePng(const std::filesystem::path& file, const RgbImage& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, file.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

// A program on the application frame run headless with a script, in a
// fresh folder of that name in the test program's work folder (its device
// root inside it), with some environment names set or removed.
struct AppRun {
  std::filesystem::path dir;
  std::optional<int> exit;
  std::string output;
};

// The same in a folder the caller has made (and may have filled: a device
// root with files in it); prepare, when given, fills the device root before
// the program starts.
inline AppRun RunScriptedIn(const std::filesystem::path& dir, const std::string& program, const std::string& script,
                            std::map<std::string, std::optional<std::string>> env = {},
                            const std::vector<std::string>& args = {},
                            const std::function<void(const std::filesystem::path& root)>& prepare = {}) {
  using namespace std::chrono_literals;
  AppRun run;
  run.dir = dir;
  WriteText(run.dir / "script.txt", script);
  if (prepare) prepare(run.dir / "root");
  env.emplace("QUENMORAL_HEADLESS", "1");
  env.emplace("QUENMORAL_SCRIPT", "script.txt");
  env.emplace("QUENMORAL_ROOT", (run.dir / "root").string());
  env.emplace("QUENMORAL_SCREEN", std::nullopt);
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess child(argv, ChildEnvironment(env), run.dir, run.dir / "output.txt");
  if (child.Started()) run.exit = child.Wait(60s);
  run.output = ReadText(run.dir / "output.txt");
  return run;
}

inline AppRun RunScripted(const std::string& program, const std::string& name, const std::string& script,
                          std::map<std::string, std::optional<std::string>> env = {},
                          const std::vector<std::string>& args = {},
                          const std::function<void(const std::filesystem::path& root)>& prepare = {}) {
  return RunScriptedIn(FreshDirectory(name), program, script, std::move(env), args, prepare);
}

// A shot read back as the RGB565 pixels it was saved from.
inline std::optional<DecodedImage> ReadShot(const std::filesystem::path& file) {
  const std::string bytes = ReadText(file);
  DecodedImage image;
  if (KitDecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), image) != kKitOk)
    return std::nullopt;
  return image;
}

// The share of the image's opaque (non-black) pixels that the shot shows
// with the image's top left corner at (x, y).
inline double ImageShare(const DecodedImage& shot, int32_t x, int32_t y, const DecodedImage& image) {
  int64_t opaque = 0, same = 0;
  for (int32_t j = 0; j < image.height; ++j)
    for (int32_t i = 0; i < image.width; ++i) {
      const uint16_t pixel = image.pixels[static_cast<size_t>(j * image.width + i)];
      if (pixel == 0) continue;
      ++opaque;
      const int32_t sx = x + i, sy = y + j;
      if (sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height &&
          shot.pixels[static_cast<size_t>(sy * shot.width + sx)] == pixel)
        ++same;
    }
  return opaque ? static_cast<double>(same) / static_cast<double>(opaque) : 0;
}

}  // namespace qm::test
