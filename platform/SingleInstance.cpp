#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>

namespace qm::platform {

namespace {

std::string SafeName(std::string_view name) {
  std::string safe;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    safe += plain ? c : '_';
  }
  return safe.empty() ? std::string("quenmoral") : safe;
}

// A socket path too long for sockaddr_un falls back to the abstract namespace,
// named after the full path so that two roots never share it.
std::string SocketAddress(const std::filesystem::path& file) {
  const std::string& native = file.native();
  if (native.size() < sizeof(sockaddr_un::sun_path)) return native;
  return std::string(1, '\0') + "quenmoral-" + std::to_string(std::hash<std::string>{}(native));
}

bool FillAddress(const std::string& address, sockaddr_un& sa, socklen_t& length) {
  std::memset(&sa, 0, sizeof sa);
  sa.sun_family = AF_UNIX;
  if (address.empty() || address.size() >= sizeof sa.sun_path) return false;
  std::memcpy(sa.sun_path, address.data(), address.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size() +
                                  (address[0] == '\0' ? 0 : 1));
  return true;
}

}  // namespace

SingleInstance::~SingleInstance() { Release(); }

SingleInstance::Result SingleInstance::Acquire(const std::filesystem::path& root, std::string_view name) {
  Release();
  const std::string base = "." + SafeName(name);
  const std::filesystem::path lockFile = root / (base + ".lock");
  socketFile_ = root / (base + ".sock");
  socketAddress_ = SocketAddress(socketFile_);

  // Opening an existing lock file writes nothing; only a first start ever
  // creates the root or the file.
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  }
  if (fd < 0) return Result::Acquired;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return errno == EWOULDBLOCK ? Result::OtherRunning : Result::Acquired;
  }
  lockFd_ = fd;

  // Holding the lock, any socket file left behind is stale.
  if (socketAddress_[0] != '\0') ::unlink(socketFile_.c_str());
  sockaddr_un sa;
  socklen_t length = 0;
  int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener >= 0 && FillAddress(socketAddress_, sa, length) &&
      ::bind(listener, reinterpret_cast<sockaddr*>(&sa), length) == 0 && ::listen(listener, 4) == 0) {
    listenFd_ = listener;
  } else if (listener >= 0) {
    ::close(listener);
  }
  return Result::Acquired;
}

bool SingleInstance::AskToRaise() const {
  sockaddr_un sa;
  socklen_t length = 0;
  if (!FillAddress(socketAddress_, sa, length)) return false;
  // The first copy may hold the lock a moment before it listens.
  for (int attempt = 0; attempt < 40; ++attempt) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), length) == 0) {
      static const char kRequest[] = "raise\n";
      ssize_t written = ::send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL);
      ::close(fd);
      return written > 0;
    }
    ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

bool SingleInstance::TakeRaiseRequest() {
  if (listenFd_ < 0) return false;
  bool asked = false;
  // Any connection is a request; what it sends is not needed.
  for (;;) {
    int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) break;
    ::close(client);
    asked = true;
  }
  return asked;
}

void SingleInstance::Release() {
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    listenFd_ = -1;
    if (!socketAddress_.empty() && socketAddress_[0] != '\0') ::unlink(socketFile_.c_str());
  }
  if (lockFd_ >= 0) {
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

}  // namespace qm::platform
