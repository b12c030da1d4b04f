#include "cli/UnifiedFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cli/OutputBuffer.h"

namespace {

// The offset of the start of the line n lines before the one that starts
// at offset at, or 0 when there are fewer.
std::size_t lines_back(std::string_view data, std::size_t at, std::size_t n) {
  if (n == 0) return at;
  // The feed that ends the line before at, then n more.
  std::size_t p = at - 1;
  while (p > 0) {
    const std::size_t feed = data.rfind('\n', p - 1);
    if (feed == std::string_view::npos) return 0;
    if (--n == 0) return feed + 1;
    p = feed;
  }
  return 0;
}

// The offset just after up to n whole lines from offset at; counted says
// how many there were.
std::size_t lines_forward(std::string_view data, std::size_t at, std::size_t n, std::size_t& counted) {
  counted = 0;
  while (counted < n && at < data.size()) {
    const void* feed = std::memchr(data.data() + at, '\n', data.size() - at);
    at = feed ? static_cast<std::size_t>(static_cast<const char*>(feed) - data.data()) + 1 : data.size();
    ++counted;
  }
  return at;
}

// A range as "l" for one line, "l,0" for none (l the line before), and
// "l,s" otherwise; begin is 0-based.
void write_range(OutputBuffer& out, std::size_t begin, std::size_t count) {
  out.put_number(count == 0 ? begin : begin + 1);
  if (count == 1) return;
  out.put(",");
  out.put_number(count);
}

}  // namespace

UnifiedFormat::UnifiedFormat(std::FILE* out, std::string_view one, std::string_view two, std::size_t context,
                             std::string label1, std::string label2, const Palette& palette)
    : out(out),
      one(one),
      two(two),
      context(context),
      gap_limit(context > SIZE_MAX / 2 ? SIZE_MAX : 2 * context),
      labels{std::move(label1), std::move(label2)},
      palette(palette) {}

void UnifiedFormat::put(const Hunk& hunk) {
  if (!group.empty() && hunk.begin1 - group.back().end1 > gap_limit) write_group();
  group.push_back(hunk);
}

void UnifiedFormat::finish() {
  if (!group.empty()) write_group();
  out.flush();
}

void UnifiedFormat::write_group() {
  if (!started) {
    out.put_line("--- " + labels[0], palette.header, palette.reset);
    out.put_line("+++ " + labels[1], palette.header, palette.reset);
    started = true;
  }
  const Hunk& first = group.front();
  const Hunk& last = group.back();
  const std::size_t lead = std::min(context, first.begin1);
  const std::size_t lead_from = lines_back(one, first.from1, lead);
  std::size_t trail;
  const std::size_t trail_to = lines_forward(one, last.to1, context, trail);
  const std::size_t begin1 = first.begin1 - lead;
  const std::size_t count1 = last.end1 + trail - begin1;
  std::size_t count2 = count1;
  for (const Hunk& h : group) count2 = count2 - (h.end1 - h.begin1) + (h.end2 - h.begin2);
  const std::size_t begin2 = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(begin1) + shift);
  out.put(palette.hunk);
  out.put("@@ -");
  write_range(out, begin1, count1);
  out.put(" +");
  write_range(out, begin2, count2);
  out.put(" @@");
  if (palette.on()) out.put(palette.reset);
  out.put("\n");
  out.put_lines(" ", one.substr(lead_from, first.from1 - lead_from));
  for (std::size_t k = 0; k < group.size(); ++k) {
    const Hunk& h = group[k];
    if (k > 0) out.put_lines(" ", one.substr(group[k - 1].to1, h.from1 - group[k - 1].to1));
    out.put_lines("-", one.substr(h.from1, h.to1 - h.from1), palette.deleted, palette.reset);
    out.put_lines("+", two.substr(h.from2, h.to2 - h.from2), palette.added, palette.reset);
  }
  out.put_lines(" ", one.substr(last.to1, trail_to - last.to1));
  shift += static_cast<std::ptrdiff_t>(count2) - static_cast<std::ptrdiff_t>(count1);
  group.clear();
}

void write_unified_format(std::FILE* file, const std::vector<Hunk>& hunks, std::string_view one,
                          std::string_view two, std::size_t context, const std::string& label1,
                          const std::string& label2, const Palette& palette) {
  UnifiedFormat format(file, one, two, context, label1, label2, palette);
  for (const Hunk& h : hunks) format.put(h);
  format.finish();
}
