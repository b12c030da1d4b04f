// The engine's settings: one record for the whole program.
#pragma once

// Apart from `resync_lines`, which every comparison run sets to 3, nothing in
// the program changes these values; they keep their defaults for the life of
// the program. Widths are plain int: results equal those of 16-bit fields
// wherever 16 bits suffice. Positions, page and line counts computed from
// them are 64-bit (see Position).
struct CompareSettings {
  // Lines at the top of every page that take no part in matching.
  int header_lines = 0;
  // Lines at the bottom of every page that take no part in matching.
  int footer_lines = 0;
  // Lines per page, unless a form feed starts a page earlier.
  int page_length = 66;
  // When 0, the letters a-z match their upper-case forms; any other value
  // makes letter case significant.
  int case_significant = 0;
  // How many following lines must line up before the files count as back in
  // step after a difference; see resync.
  int resync_lines = 3;
  // When 0, blank lines take no part in matching.
  int blank_lines_significant = 0;
  // Leading pages of file 1 and of file 2 passed over before comparing.
  int skip_pages_1 = 0;
  int skip_pages_2 = 0;
};

// The one settings record, read by the line store and the difference finder.
extern CompareSettings compare_settings;
