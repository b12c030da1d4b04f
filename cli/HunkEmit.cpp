// Groups into hunks, and the rules that keep each file's last line last.
#include "cli/HunkTranslation.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace hunk_translation {

void Translator::emit(const Group& g) {
  if (!g.changed) return;
  std::size_t b[2], e[2], from[2], to[2];
  for (int f = 0; f < 2; ++f) {
    assert(g.has_lines[f] == g.has_records[f]);
    if (g.has_lines[f]) {
      b[f] = g.first[f];
      e[f] = g.last[f] + 1;
      from[f] = offset_of(f, g.first_record[f]);
      to[f] = line_end(f, offset_of(f, g.last_record[f]));
    } else {
      b[f] = e[f] = g.place[f];
      from[f] = to[f] = g.place_offset[f];
    }
  }
  if (g.takes_cr_tail) {
    e[0] = g.has_lines[0] ? g.last[0] + 2 : g.place[0] + 1;
    to[0] = raw[0].size();
  }
  out.put({b[0], e[0], b[1], e[1], from[0], to[0], from[1], to[1]});
}

void Translator::finish() {
  // A hunk that adds lines after file 1's unterminated last line also
  // takes that line and its partners, so that it stays last.
  if (!open.empty() && unterminated[0] && seen[0]) {
    const Group& g = open.back();
    if (g.changed && !g.has_lines[0] && g.place[0] == last_record_line[0] + 1 &&
        last_line[0] == last_record_line[0])
      merge_down_to(holder[0] - base);
  }
  // The hunk that ends with file 2's unterminated last line ends file 1
  // too: GNU patch would put a line feed after that line to go on with
  // file 1's carriage returns.
  if (absorbing && cr_tail[0]) open.back().takes_cr_tail = true;
  for (const Group& g : open) emit(g);
  open.clear();
}

}  // namespace hunk_translation
