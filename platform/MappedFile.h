#pragma once
// A whole read-only file mapped into memory (the resource pack).

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace qm::platform {

class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;

  // A real path, such as one FindAsset returned. An empty regular file opens
  // with size 0. Anything held before is released first.
  bool Open(const std::filesystem::path& real);
  void Close();

  bool IsOpen() const { return open_; }
  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  bool open_ = false;
};

}  // namespace qm::platform
