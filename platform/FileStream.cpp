/*
 * Opens translated device paths for reading, or for replacing a file whole. A write goes to a
 * uniquely named temporary file beside the target. Close syncs that file and renames it over the
 * target; any failure, or Abandon, unlinks it and leaves the target untouched. Reads accept
 * regular files only. Before the first write into a folder, the process sweeps that folder once
 * for temporaries whose writer has died.
 */
#include "platform/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/DeviceRoot.h"
#include "platform/PathTranslation.h"

namespace qm::platform {

namespace {

// The temporary name holds a character the system cannot store (U+2026), so
// no folder listing or document pattern ever shows it; then the writer's
// process id, so that one left by a process that died can be recognised.
constexpr std::string_view kTemporaryPrefix = ".~qm\xE2\x80\xA6";

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  // Atomic, so streams in different threads never draw the same number. Process 1234 with counter
  // 7 gives the prefix followed by 1234.7.
  static std::atomic<unsigned> counter{0};
  std::string name(kTemporaryPrefix);
  name += std::to_string(::getpid());
  name += '.';
  name += std::to_string(counter.fetch_add(1));
  return target.parent_path() / name;
}

// The writer of a temporary file of ours, or nothing for another name.
std::optional<pid_t> TemporaryWriter(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dot, pid);
  // Rejecting pids of 0 and below matters, because kill would then signal a process group or every
  // process rather than one writer.
  if (error != std::errc() || end != name.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

// Signal 0 only probes. EPERM means the process exists under another user, so only ESRCH counts as
// gone.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code statusError;
    // Links are not followed: only what lies in the folder is swept.
    if (it->is_symlink(statusError) || !it->is_regular_file(statusError)) continue;
    const std::optional<pid_t> writer = TemporaryWriter(it->path().filename().native());
    // This process's own temporaries are skipped, since one may be an open write. Removal errors
    // are ignored.
    if (writer && *writer != ::getpid() && ProcessIsGone(*writer)) std::filesystem::remove(it->path(), statusError);
  }
}

void RemoveStaleTemporariesOnce(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::set<std::filesystem::path> swept;
  std::lock_guard<std::mutex> lock(mutex);
  // Paths are compared as spelled, so two spellings of the same folder are each swept once.
  if (swept.insert(folder).second) RemoveStaleTemporaries(folder);
}

FileStream::~FileStream() { Close(); }

FileStream::FileStream(FileStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      writing_(std::exchange(other.writing_, false)),
      failed_(std::exchange(other.failed_, false)),
      target_(std::move(other.target_)),
      temp_(std::move(other.temp_)) {}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
  if (this != &other) {
    // Closing first renames any pending write of this stream into place, or removes it.
    Close();
    file_ = std::exchange(other.file_, nullptr);
    writing_ = std::exchange(other.writing_, false);
    failed_ = std::exchange(other.failed_, false);
    target_ = std::move(other.target_);
    temp_ = std::move(other.temp_);
  }
  return *this;
}

bool FileStream::Open(std::u16string_view path, FileMode mode) {
  Close();
  const std::optional<std::filesystem::path> real = TranslatePath(path);
  // Only writes need the root to exist.
  if (real && mode != FileMode::Read) MakeDeviceRoot();
  return real && OpenReal(*real, mode);
}

bool FileStream::OpenReal(const std::filesystem::path& real, FileMode mode) {
  Close();
  if (mode == FileMode::Read) {
    // Non-blocking so that a FIFO in the way is refused at once instead of
    // waiting for a writer; it changes nothing for the regular file kept.
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    // The check uses the opened descriptor, so it judges the file actually opened and not whatever
    // the path names later.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return false;
    }
    file_ = ::fdopen(fd, "rb");
    if (!file_) ::close(fd);
    return file_ != nullptr;
  }

  // Something that is not a regular file cannot be replaced by one.
  struct stat existing {};
  // A missing target is fine: stat fails, and the rename creates the target later.
  if (::stat(real.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) return false;
  RemoveStaleTemporariesOnce(real.parent_path());
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TemporaryBeside(real);
    // O_EXCL never reuses an existing name. On EEXIST the loop tries the next counter, up to 16
    // names; any other error ends the open at once.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  writing_ = true;
  target_ = real;
  temp_ = std::move(temp);
  return true;
}

void FileStream::Reset() {
  file_ = nullptr;
  writing_ = false;
  failed_ = false;
  target_.clear();
  temp_.clear();
}

bool FileStream::Close() {
  if (!file_) return true;
  if (!writing_) {
    std::fclose(file_);
    Reset();
    return true;
  }
  bool ok = !failed_;
  // Every step runs even after an earlier one failed, so the file is always closed; ok only
  // collects the results.
  ok = std::fflush(file_) == 0 && ok;
  // Some file systems cannot sync; that loses nothing written so far.
  if (::fsync(::fileno(file_)) != 0 && errno != EINVAL && errno != ENOTSUP) ok = false;
  ok = std::fclose(file_) == 0 && ok;
  // The rename replaces the target in one step, so readers see either the old file or the whole
  // new one.
  if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) ::unlink(temp_.c_str());
  Reset();
  return ok;
}

void FileStream::Abandon() {
  if (!file_) return;
  std::fclose(file_);
  if (writing_) ::unlink(temp_.c_str());
  Reset();
}

bool FileStream::Write(const void* data, std::size_t size) {
  if (!file_ || !writing_) return false;
  // A short write sets failed_ for good: later writes return false, and Close then discards the
  // file.
  if (size != 0 && std::fwrite(data, 1, size, file_) != size) failed_ = true;
  return !failed_;
}

std::size_t FileStream::Read(void* data, std::size_t size) {
  if (!file_ || writing_) return 0;
  return std::fread(data, 1, size, file_);
}

int FileStream::ReadByte() {
  if (!file_ || writing_) return -1;
  const int c = std::getc(file_);
  return c == EOF ? -1 : c;
}

bool FileStream::ReadLine(std::string& line, std::size_t maxBytes) {
  line.clear();
  // The newline is kept. With maxBytes 4, the line abcdef gives abcd, then ef with its newline on
  // the next call. The result is false only when nothing was read.
  while (line.size() < maxBytes) {
    const int c = ReadByte();
    if (c < 0) break;
    line.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !line.empty();
}

std::int64_t FileStream::Length() {
  if (!file_) return -1;
  const long position = std::ftell(file_);
  if (position < 0 || std::fseek(file_, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(file_);
  // The length is still returned when the position cannot be restored; failed_ then makes a
  // pending write fail at Close.
  if (std::fseek(file_, position, SEEK_SET) != 0) failed_ = true;
  return length;
}

std::int64_t FileStream::Tell() { return file_ ? std::ftell(file_) : -1; }

bool FileStream::Rewind() {
  if (!file_) return false;
  if (std::fseek(file_, 0, SEEK_SET) != 0) {
    failed_ = true;
    return false;
  }
  return true;
}

}  // namespace qm::platform
