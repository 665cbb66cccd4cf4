#pragma once
// The line-oriented archive every saved file uses. One call per value either
// writes it or reads it back, by the direction the file was opened in, so a
// file's writer and reader are the same sequence of calls.
//
// Every line ends with one line feed:
//   int, long, bool    decimal ("-12", "1")
//   colour 0x00BBGGRR  its RGB565 value as an int line
//   string             "0" when empty; else the byte count n, then a line of
//                      the n low bytes of its characters
// Reading a line that is missing (the file has ended) leaves the variable as it
// was, so an older, shorter file keeps the defaults of the later values.
//
// A string is written so that it cannot disturb the values after it: it ends
// at its first character whose low byte is 0, and a character whose low byte
// is a line feed is written as a space. So "a\nb" reads back as "a b", "ab"
// followed by U+0100 and "cd" reads back as "ab", and characters above 255
// read back as their low byte.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/files/FileHelpers.h"

namespace qm {

enum DataFileDirection : int { DataFileWrite = 0, DataFileRead = 1 };

class DataFile {
 public:
  DataFile() = default;
  ~DataFile();  // closes, putting a written file in place
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Opened in the data directory (OpenInDataDirectory); false for an unknown
  // direction or a file that cannot be opened. A file held before is closed.
  bool Open(std::u16string_view name, int direction);
  bool OpenWrite(std::u16string_view name);
  bool OpenRead(std::u16string_view name);
  // False when a written file could not be completed; the file that was there
  // before is then unchanged.
  bool Close();
  bool IsOpen() const { return IsStreamOpen(stream_); }
  bool IsWriting() const { return writing_; }
  // Some read since the file was opened found it ended (a value, a count or
  // a string's text line was missing). It stays set, so a reader that needs
  // every value can tell a complete file from one cut short.
  bool HasEnded() const { return ended_; }

  void TransferInt(int& value);
  void TransferLong(std::int32_t& value);
  void TransferBool(bool& value);
  void TransferColor(std::uint32_t& color);
  void TransferString(std::u16string& text);

  void WriteInt(int value);
  void WriteLong(std::int32_t value);
  void WriteColorValue(std::uint32_t color);
  // Narrow text, written as a string.
  void WriteBytes(std::string_view bytes);
  void WriteNewline();

  // A line of at most 99 bytes read like atoi: "12abc" gives 12. False at the
  // end of the file, value unchanged.
  bool ReadInt(int& value);
  bool ReadLong(std::int32_t& value);
  // Back from RGB565; the dropped low bits come back as 0.
  bool ReadColorValue(std::uint32_t& color);
  // False when the count line is missing or the count is 0 (text := empty) or
  // below 0 (text unchanged). Otherwise true: up to n + 2 bytes are read up to
  // and including a line feed, cut to n bytes and at the first 0 byte (where
  // the writer ends a text), and widened byte by byte; a missing text line
  // leaves the text unchanged. So a damaged line shorter than its count keeps
  // its line feed, and the rest of a longer one is read as the next value.
  bool ReadString(std::u16string& text);

  // An element count: an int line that is not negative and not more than the
  // bytes left in the file (each element takes at least one), so a damaged
  // count cannot make a reader allocate without limit. False otherwise, with
  // count unchanged.
  bool ReadCount(int& count);

 private:
  bool Reading() const { return IsOpen() && !writing_; }
  bool WritingNow() const { return IsOpen() && writing_; }
  void WriteLine(std::string_view line);
  bool ReadNumberLine(int& value);

  bool writing_ = false;
  bool ended_ = false;
  DataStream stream_;
};

}  // namespace qm
