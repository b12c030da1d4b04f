// The difference list's append and queries.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Records appended to a list that no difference has filled (the comparison
// of two empty inputs), in the order Add takes their positions: before1,
// before2, after1, after2.
struct ListCase {
  const char* name;
  std::vector<std::array<Position, 4>> added;
  // Through the engine's add_difference rather than TDiff::Add.
  bool viaEngine;
  // records_string: GetRange's order, before1, after1, before2, after2.
  const char* records;
};

const ListCase kListCases[] = {
    {"empty", {}, false, ""},
    {"one record", {{1, 1, 2, 3}}, false, "(1,2,1,3)"},
    {"three records",
     {{1, 1, 2, 3}, {5, 6, 7, 8}, {40000, 40001, 40003, 40002}},
     true,
     "(1,2,1,3) (5,7,6,8) (40000,40003,40001,40002)"},
};

// Walking forward from First and back from Last meets every record once, in
// the order appended; HasNext and HasPrev agree with the links; each record
// gives back its positions; a null record has no neighbours and the range
// 0, 0, 0, 0.
TEST(List, WalksBothWaysAndGivesEachRecordItsRange) {
  for (const ListCase& c : kListCases) {
    SCOPED_TRACE(c.name);
    TDiff diff{"/dev/null", "/dev/null", TDiff::OpenMode::AnyReadable};
    ASSERT_TRUE(diff.Succeeded());
    for (const auto& r : c.added) {
      if (c.viaEngine) add_difference(&diff, r[0], r[1], r[2], r[3]);
      else diff.Add(r[0], r[1], r[2], r[3]);
    }
    std::vector<const DiffRec*> forward, backward;
    for (const DiffRec* d = diff.First(); d && forward.size() <= c.added.size(); d = diff.Next(d)) {
      forward.push_back(d);
      EXPECT_EQ(diff.HasNext(d), diff.Next(d) != nullptr);
    }
    for (const DiffRec* d = diff.Last(); d && backward.size() <= c.added.size(); d = diff.Prev(d)) {
      backward.insert(backward.begin(), d);
      EXPECT_EQ(diff.HasPrev(d), diff.Prev(d) != nullptr);
    }
    ASSERT_EQ(forward.size(), c.added.size());
    EXPECT_EQ(backward, forward);
    for (std::size_t i = 0; i < forward.size(); ++i) {
      Position b1, a1, b2, a2;
      diff.GetRange(b1, a1, b2, a2, forward[i]);
      const auto& r = c.added[i];
      EXPECT_EQ((std::array<Position, 4>{b1, a1, b2, a2}), (std::array<Position, 4>{r[0], r[2], r[1], r[3]})) << i;
    }
    EXPECT_EQ(mivra_test::records_string(diff), c.records);

    EXPECT_EQ(diff.Next(nullptr), nullptr);
    EXPECT_EQ(diff.Prev(nullptr), nullptr);
    EXPECT_FALSE(diff.HasNext(nullptr));
    EXPECT_FALSE(diff.HasPrev(nullptr));
    Position b1 = 9, a1 = 9, b2 = 9, a2 = 9;
    diff.GetRange(b1, a1, b2, a2, nullptr);
    EXPECT_EQ((std::array<Position, 4>{b1, a1, b2, a2}), (std::array<Position, 4>{0, 0, 0, 0}));
  }
}

}  // namespace
