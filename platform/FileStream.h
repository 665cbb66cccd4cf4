#pragma once
// A byte stream on a file of the device. A file opened for writing is built in
// a temporary file beside the target and takes the target's place only when it
// is closed complete, so a crash or a failed write never destroys the file
// that was there before.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::platform {

enum class FileMode { Read, Write };

class FileStream {
 public:
  FileStream() = default;
  ~FileStream();  // closes; a write in progress is put in place
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  FileStream(FileStream&& other) noexcept;
  FileStream& operator=(FileStream&& other) noexcept;

  // A handheld path ("\My Documents\Velmorant\settings.dat"). Reading needs an
  // existing regular file; writing needs an existing folder. Any stream held
  // before is closed first.
  bool Open(std::u16string_view path, FileMode mode);
  // The same for a path already translated (assets found beside the program).
  bool OpenReal(const std::filesystem::path& real, FileMode mode);

  bool IsOpen() const { return file_ != nullptr; }
  bool IsWriting() const { return writing_; }
  // Some write or seek failed since the stream was opened.
  bool Failed() const { return failed_; }

  // Reading: releases the file. Writing: flushes, syncs and renames the
  // temporary file over the target. False when anything written was lost; the
  // previous file is then left as it was. True for a stream that was not open.
  bool Close();
  // Drops what was written without touching the target.
  void Abandon();

  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

  std::size_t Read(void* data, std::size_t size);
  // The next byte, or -1 at the end of the file.
  int ReadByte();
  // Reads at most maxBytes bytes into line, stopping after a line feed (which
  // is kept). False, with line empty, when the file had ended.
  bool ReadLine(std::string& line, std::size_t maxBytes);

  // Size in bytes without moving the position; -1 when not open.
  std::int64_t Length();
  // The position from the start; -1 when not open.
  std::int64_t Tell();
  bool Rewind();

 private:
  void Reset();

  std::FILE* file_ = nullptr;
  bool writing_ = false;
  bool failed_ = false;
  std::filesystem::path target_;
  std::filesystem::path temp_;
};

// Removes the temporary files that writers which no longer run left in folder
// (a crash between opening and closing a write); its subfolders are not
// entered.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// The same, once a run for each folder. A temporary of ours only ever lies
// beside a file being written, so only the folders the program writes into
// or shows documents of are swept: a write before the first file it puts
// in its folder, a folder listing (the file browser) and the save dialog
// before they show the folder, whichever comes first.
void RemoveStaleTemporariesOnce(const std::filesystem::path& folder);

}  // namespace qm::platform
