// The bytes of one compared file, read whole.
#pragma once

#include <cstddef>
#include <string_view>

// Owns its buffer. Shared (through shared_ptr) by the reader and by a
// RecordTrace that outlives the run.
class FileData {
 public:
  FileData() = default;
  ~FileData();
  FileData(const FileData&) = delete;
  FileData& operator=(const FileData&) = delete;

  // Reads fd to its end, or to a byte 0x1A, which ends the data and is not
  // kept. size_hint is the expected size (0 when unknown). A read error
  // counts as the end. Running out of memory ends the program through
  // report_out_of_memory.
  void load(int fd, std::size_t size_hint);

  // Bytes that may be read past the end of the data (and of any text in it)
  // a word at a time. Those after the data are zero once it is loaded.
  static constexpr std::size_t kReadPastEnd = 8;

  const char* data() const { return bytes; }
  std::size_t size() const { return length; }
  std::string_view view() const { return {bytes ? bytes : "", length}; }

 private:
  void reserve(std::size_t wanted);
  void read_all(int fd, std::size_t size_hint);

  char* bytes = nullptr;
  std::size_t length = 0;
  std::size_t capacity = 0;
};
