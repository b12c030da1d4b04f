/*
 * Writes the engine's errors to one stream chosen anew for each message, while an allocation
 * failure only throws, leaving its text to a separate call.
 */
#include "engine/EngineMessages.h"

#include <cstdlib>
#include <cstring>
#include <new>

std::FILE* engine_messages = nullptr;

static std::FILE* message_stream() { return engine_messages ? engine_messages : stdout; }

void report_cant_open(const char* name) {
  std::FILE* out = message_stream();
  std::fprintf(out, "\nError: can't open %s", name);
  // The message ends without a newline, so even a line-buffered stream could hold it back until
  // flushed.
  std::fflush(out);
}

void report_cant_read(const char* name, int error) {
  std::FILE* out = message_stream();
  std::fprintf(out, "\nError: can't read %s: %s", name, std::strerror(error));
  std::fflush(out);
}

void report_out_of_memory() { throw std::bad_alloc(); }

void write_out_of_memory() {
  std::FILE* out = message_stream();
  // fputs needs no memory of its own, unlike a formatted write might.
  std::fputs("\nError: Out of Memory", out);
  std::fflush(out);
}
