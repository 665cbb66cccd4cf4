/*
 * Maps a whole regular file read-only with MAP_PRIVATE and closes the descriptor at once. IsOpen,
 * data and size then read the mapping until Close or destruction unmaps it.
 */
#include "platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace qm::platform {

MappedFile::~MappedFile() { Close(); }

// The source is left empty and closed, so its destructor unmaps nothing.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      open_(std::exchange(other.open_, false)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Close();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    open_ = std::exchange(other.open_, false);
  }
  return *this;
}

bool MappedFile::Open(const std::filesystem::path& real) {
  Close();
  const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  const std::size_t size = static_cast<std::size_t>(info.st_size);
  // mmap refuses a length of 0, so an empty file opens with data_ null and size 0.
  if (size > 0) {
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (mapped == MAP_FAILED) {
      ::close(fd);
      return false;
    }
    data_ = static_cast<const std::uint8_t*>(mapped);
  }
  ::close(fd);  // the mapping stays valid without the descriptor
  // size_ and open_ are set only after every step has succeeded, so a failed Open leaves the
  // object closed.
  size_ = size;
  open_ = true;
  return true;
}

void MappedFile::Close() {
  // munmap takes a non-const pointer and the length that was mapped, which size_ still holds here.
  if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  open_ = false;
}

}  // namespace qm::platform
