#include "cli/RawLines.h"

#include <cstring>

RawLines::RawLines(std::string_view bytes) : data(bytes) {
  std::size_t at = 0;
  while (at < data.size()) {
    starts.push_back(at);
    const void* feed = std::memchr(data.data() + at, '\n', data.size() - at);
    at = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - data.data()) + 1 : data.size();
  }
}

std::string_view RawLines::line(std::size_t i) const {
  const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : data.size();
  return data.substr(starts[i], end - starts[i]);
}
