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

  // Reads fd to a byte 0x1A, which ends the data and is not kept, or else:
  // with sized, up to size bytes (a regular file's size when it was
  // opened), so that a file that grows while it is read still ends; without,
  // to its end, but at most stream_limit bytes, so that a stream without an
  // end cannot take all memory. Data past stream_limit, like running out of
  // memory, ends the run through report_out_of_memory. A read error
  // ends the data where it happened; returns its errno value, or 0 when
  // the data was read to its end.
  int load(int fd, std::size_t size, bool sized, std::size_t stream_limit);

  // The most data taken from a stream unless a run says otherwise: 1 GiB,
  // a text far larger than anyone reads through in a comparison, whose
  // records still fit in the memory of an ordinary machine.
  static constexpr std::size_t kDefaultStreamLimit = std::size_t(1) << 30;

  // Bytes that may be read past the end of the data (and of any text in it)
  // a word at a time. Those after the data are zero once it is loaded.
  static constexpr std::size_t kReadPastEnd = 8;

  const char* data() const { return bytes; }
  std::size_t size() const { return length; }
  std::string_view view() const { return {bytes ? bytes : "", length}; }

 private:
  // Room for wanted bytes and kReadPastEnd more: exactly that when exact,
  // else the capacity doubled from kChunkBytes until it is enough.
  void reserve(std::size_t wanted, bool exact);
  int read_all(int fd, std::size_t size, bool sized, std::size_t stream_limit);

  char* bytes = nullptr;
  std::size_t length = 0;
  std::size_t capacity = 0;
};
