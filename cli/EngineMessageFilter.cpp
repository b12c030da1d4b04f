/*
 * Carries each flushed message of the engine to descriptor 2 as one line of the comparer. The
 * constructor opens a stdio stream whose cookie is the object itself; a flush hands the buffered
 * bytes to write_message, which has translate reword them and writes the result past stdio.
 * translate replaces the engine's path through the table of names, so set_names has to come before
 * the run whose messages need it.
 */
#include "cli/EngineMessageFilter.h"

#include <limits.h>
#include <sys/types.h>
#include <unistd.h>

#include <string_view>

namespace {

// Room for one message of the engine whole: a path that could be opened
// and the words around it.
constexpr std::size_t kMessageRoom = PATH_MAX + 256;

constexpr char kCantOpen[] = "Error: can't open ";
constexpr char kCantRead[] = "Error: can't read ";
constexpr char kOutOfMemory[] = "Error: Out of Memory";

bool starts(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

constexpr char kMemoryExhausted[] = "mivra-diff: memory exhausted\n";

void write_to_standard_error(const char* bytes, std::size_t n) {
  // What was already printed goes out first, so that the message keeps its place when both outputs
  // share a terminal or file.
  std::fflush(stdout);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t put = ::write(2, bytes + done, n - done);
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
}

ssize_t write_message(void* cookie, const char* bytes, std::size_t n) {
  const std::string_view message(bytes, n);
  // Memory has run out: said without asking for any.
  if (message.find(kOutOfMemory) != std::string_view::npos) {
    write_to_standard_error(kMemoryExhausted, sizeof kMemoryExhausted - 1);
    return static_cast<ssize_t>(n);
  }
  try {
    const std::string line = static_cast<const EngineMessageFilter*>(cookie)->translate(std::string(message));
    write_to_standard_error(line.data(), line.size());
  } catch (...) {
    // Nothing may leave a callback of the C library's stream.
    write_to_standard_error(bytes, n);
  }
  // The full count is returned even if the write to descriptor 2 failed, so that the stream
  // records no error.
  return static_cast<ssize_t>(n);
}

}  // namespace

EngineMessageFilter::EngineMessageFilter() {
  cookie_io_functions_t io{};
  io.write = write_message;
  file = fopencookie(this, "w", io);
  // Full buffering holds the pieces of a message together until the engine flushes.
  if (file) std::setvbuf(file, nullptr, _IOFBF, kMessageRoom);
}

EngineMessageFilter::~EngineMessageFilter() {
  if (file) std::fclose(file);
}

std::string EngineMessageFilter::shown(const std::string& path) const {
  for (const auto& [engine_path, name] : names)
    if (engine_path == path) return name;
  return path;
}

std::string EngineMessageFilter::translate(const std::string& message) const {
  std::string text = message;
  while (!text.empty() && text.front() == '\n') text.erase(0, 1);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) return "";
  if (starts(text, kOutOfMemory)) return kMemoryExhausted;
  if (starts(text, kCantRead)) {
    const std::string rest = text.substr(sizeof kCantRead - 1);
    // The path is the engine's own, without ": " in it.
    const std::size_t colon = rest.find(": ");
    // With /t/a shown as a, "Error: can't read /t/a: Is a directory" becomes "mivra-diff: a: Is a
    // directory".
    if (colon != std::string::npos) return "mivra-diff: " + shown(rest.substr(0, colon)) + rest.substr(colon) + "\n";
  }
  if (starts(text, kCantOpen)) return "mivra-diff: " + shown(text.substr(sizeof kCantOpen - 1)) + ": cannot open\n";
  return "mivra-diff: " + text + "\n";
}
