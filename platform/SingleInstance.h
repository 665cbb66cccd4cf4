#pragma once
// One running copy per device root. The first start holds a lock on a file
// under the root and listens on a local socket beside it; a later start finds
// the lock taken, connects to the socket to ask the first copy to come to the
// front, and creates nothing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm::platform {

class SingleInstance {
public:
  enum class Result { Acquired, OtherRunning };

  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance();

  // name identifies the program (its window class); it is reduced to
  // characters safe in a file name. When the root cannot hold the lock the
  // start goes ahead as the only copy.
  Result Acquire(const std::filesystem::path& root, std::string_view name);
  bool IsHeld() const { return lockFd_ >= 0; }

  // After OtherRunning: asks the running copy to raise its window. True when
  // it answered.
  bool AskToRaise() const;

  // In the running copy: true when at least one later start asked for the
  // front since the last call. Never blocks.
  bool TakeRaiseRequest();

  void Release();

private:
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::filesystem::path socketFile_;
  std::string socketAddress_;  // sun_path bytes, abstract when it starts with NUL
};

}  // namespace qm::platform
