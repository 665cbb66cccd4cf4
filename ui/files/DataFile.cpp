/*
 * Writes and reads values as text lines on a stream opened in the data directory, with each
 * Transfer call choosing the write or read path from the direction set at open. Writes go through
 * WriteLine, which does nothing unless the file is open for writing. Reads go through
 * ReadNumberLine, which fails unless the file is open for reading and sets the ended flag when a
 * line is missing. A string is a count line followed by a text line, and ReadCount checks a count
 * against the bytes still left.
 */
#include "ui/files/DataFile.h"

#include <charconv>

#include "ui/files/TextHelpers.h"
#include "ui/graphics/KitBlend.h"

namespace qm {

namespace {
// An int line is read in a buffer of 100 bytes with its terminator.
constexpr std::size_t kNumberLineBytes = 99;
}  // namespace

DataFile::~DataFile() { Close(); }

bool DataFile::Open(std::u16string_view name, int direction) {
  if (direction == DataFileWrite) return OpenWrite(name);
  if (direction == DataFileRead) return OpenRead(name);
  return false;
}

bool DataFile::OpenWrite(std::u16string_view name) {
  // Closing first ends any earlier stream, finishing its file, before the new stream replaces it.
  Close();
  stream_ = OpenInDataDirectory(name, platform::FileMode::Write);
  writing_ = true;
  ended_ = false;
  return IsOpen();
}

bool DataFile::OpenRead(std::u16string_view name) {
  Close();
  stream_ = OpenInDataDirectory(name, platform::FileMode::Read);
  writing_ = false;
  ended_ = false;
  return IsOpen();
}

bool DataFile::Close() { return CloseStream(stream_); }

void DataFile::WriteLine(std::string_view line) {
  if (!WritingNow()) return;
  stream_->Write(line);
  stream_->Write("\n", 1);
}

void DataFile::WriteInt(int value) {
  char digits[16];
  // Sixteen bytes hold any int; the longest, -2147483648, takes 11 characters.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  WriteLine(std::string_view(digits, result.ptr - digits));
}

void DataFile::WriteLong(std::int32_t value) { WriteInt(value); }

void DataFile::WriteColorValue(std::uint32_t color) { WriteInt(ReduceColor(color)); }

void DataFile::WriteBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  // Example: "a\nb\0c" writes the count 3 and then "a b"; the count is taken after cutting, so it
  // matches the text line.
  for (char c : bytes) {
    if (c == '\0') break;
    text.push_back(c == '\n' ? ' ' : c);
  }
  if (text.empty()) {
    WriteLine("0");
    return;
  }
  WriteInt(static_cast<int>(text.size()));
  WriteLine(text);
}

void DataFile::WriteNewline() {
  if (WritingNow()) stream_->Write("\n", 1);
}

bool DataFile::ReadNumberLine(int& value) {
  if (!Reading()) return false;
  std::string line;
  if (!stream_->ReadLine(line, kNumberLineBytes)) {
    ended_ = true;
    return false;
  }
  value = TextToInt(std::string_view(line));
  return true;
}

bool DataFile::ReadInt(int& value) { return ReadNumberLine(value); }

bool DataFile::ReadLong(std::int32_t& value) { return ReadNumberLine(value); }

bool DataFile::ReadColorValue(std::uint32_t& color) {
  int value = 0;
  if (!ReadNumberLine(value)) return false;
  // Only the low 16 bits of the int read are kept as the RGB565 value.
  color = ExpandPixel(static_cast<std::uint16_t>(value));
  return true;
}

bool DataFile::ReadString(std::u16string& text) {
  int count = 0;
  if (!ReadNumberLine(count)) return false;
  if (count == 0) {
    text.clear();
    return false;
  }
  if (count < 0) return false;
  // The read is bounded by the line and the file, never by the count alone.
  std::string line;
  // The two bytes beyond the count leave room for the line's ending.
  if (!stream_->ReadLine(line, static_cast<std::size_t>(count) + 2)) {
    ended_ = true;
    // A missing text line still returns true, with the text unchanged and the ended flag set.
    return true;
  }
  if (line.size() > static_cast<std::size_t>(count)) line.resize(count);
  // Read by the writer's rule, which ends a text at its first 0 byte: what
  // is read is what the next save writes back, and so cannot read as a
  // different value then.
  if (const std::size_t zero = line.find('\0'); zero != std::string::npos) line.resize(zero);
  WidenText(text, line);
  return true;
}

bool DataFile::ReadCount(int& count) {
  int value = 0;
  if (!Reading()) return false;
  // The length is taken before the count line is read. Example: a 20-byte file whose count line is
  // "5\n" leaves 18 bytes, so 5 passes and 50 fails; if Tell fails, the whole length is the limit.
  const std::int64_t length = stream_->Length();
  if (!ReadNumberLine(value)) return false;
  // Position after the count line; what is left must hold the elements.
  std::int64_t left = length;
  if (std::int64_t position = stream_->Tell(); position >= 0) left = length - position;
  if (value < 0 || value > left) return false;
  count = value;
  return true;
}

void DataFile::TransferInt(int& value) {
  // The direction comes from writing_ alone; on a file that is not open, both paths do nothing.
  if (writing_) {
    WriteInt(value);
  } else {
    ReadInt(value);
  }
}

void DataFile::TransferLong(std::int32_t& value) {
  if (writing_) {
    WriteLong(value);
  } else {
    ReadLong(value);
  }
}

void DataFile::TransferBool(bool& value) {
  if (writing_) {
    WriteInt(value ? 1 : 0);
    return;
  }
  int number = 0;
  // Only 1 reads as true, so a line "2" gives false; a missing line leaves the value as it was.
  if (ReadInt(number)) value = number == 1;
}

void DataFile::TransferColor(std::uint32_t& color) {
  if (writing_) {
    WriteColorValue(color);
  } else {
    ReadColorValue(color);
  }
}

void DataFile::TransferString(std::u16string& text) {
  if (writing_) {
    std::string bytes;
    NarrowText(bytes, text);
    WriteBytes(bytes);
  } else {
    ReadString(text);
  }
}

}  // namespace qm
