// Pairs of files whose engine positions are not their lines: lines of 254
// characters or more, form feeds, carriage returns and 0x1A. Each comes
// with the lines of every difference as a reader of the files marks them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace long_line_pairs {

struct Pair {
  const char* what;
  std::string bytes1, bytes2;
  // Per difference, in order: file 1's lines [first, end) and file 2's,
  // 0-based; first == end is an empty side at the start of line first.
  std::vector<std::array<int, 4>> lines;
};

// Lines "line 0" ... "line n-1" with the given lines put in place.
inline std::vector<std::string> Numbered(int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back("line " + std::to_string(i));
  return out;
}

inline std::string Join(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string s;
  for (const std::string& line : lines) s += line + end;
  return s;
}

inline std::vector<Pair> Pairs() {
  std::vector<Pair> pairs;
  {
    // A 300- and a 600-character line above two changes.
    auto a = Numbered(60);
    a[3] = std::string(300, 'p');
    a[6] = std::string(600, 'q');
    auto b = a;
    b[12] = "changed 12";
    b[40] = "changed 40";
    pairs.push_back({"300 and 600 characters above", Join(a), Join(b), {{12, 13, 12, 13}, {40, 41, 40, 41}}});
  }
  {
    // One form feed at line 6 of 40 lines; the change at line 21 (1-based).
    auto a = Numbered(40);
    a[5] = "\f" + a[5];
    auto b = a;
    b[20] = "changed 20";
    pairs.push_back({"form feed at line 6", Join(a), Join(b), {{20, 21, 20, 21}}});
  }
  {
    // Form feeds at the top and inside a change; a line of 254 characters
    // inside another, and three lines inserted below a line of 508.
    auto a = Numbered(70);
    a[0] = "\f" + a[0];
    a[10] = std::string(254, 'r');
    a[30] = std::string(508, 's');
    auto b = a;
    b[10] = std::string(254, 't');
    b[20] = "\fchanged 20";
    b.insert(b.begin() + 31, {"new 1", "new 2", "new 3"});
    pairs.push_back(
        {"form feeds, 254 and 508", Join(a), Join(b), {{10, 11, 10, 11}, {20, 21, 20, 21}, {31, 31, 31, 34}}});
  }
  {
    // Carriage returns: a 253-character line with its CR LF is one record,
    // a 254-character one two.
    auto a = Numbered(30);
    a[2] = std::string(253, 'u');
    a[4] = std::string(254, 'v');
    auto b = a;
    b[9] = "changed 9";
    pairs.push_back({"CR LF", Join(a, "\r\n"), Join(b, "\r\n"), {{9, 10, 9, 10}}});
  }
  {
    // A 254-character line at the end of file 1, lines appended to file 2;
    // after a 0x1A in file 1 its pane shows more than the engine reads.
    auto a = Numbered(20);
    a[5] = std::string(255, 'w');
    a.push_back(std::string(254, 'x'));
    auto b = a;
    b.push_back("new 1");
    b.push_back("new 2");
    pairs.push_back({"appended below 254, 0x1A", Join(a) + "\x1a" "after the end\n", Join(b), {{21, 21, 21, 23}}});
  }
  return pairs;
}

}  // namespace long_line_pairs
