// The difference list's append and queries.
#include <gtest/gtest.h>

#include "engine/TDiff.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// A list that no difference has filled: the comparison of two empty inputs.
class List : public ::testing::Test {
 protected:
  // Google Test builds a new List for each test, so records added by one test are not seen by
  // another.
  TDiff diff{"/dev/null", "/dev/null", TDiff::OpenMode::AnyReadable};
};

TEST_F(List, EmptyListQueries) {
  ASSERT_TRUE(diff.Succeeded());
  EXPECT_EQ(diff.First(), nullptr);
  EXPECT_EQ(diff.Last(), nullptr);
  EXPECT_EQ(diff.Next(nullptr), nullptr);
  EXPECT_EQ(diff.Prev(nullptr), nullptr);
  EXPECT_FALSE(diff.HasNext(nullptr));
  EXPECT_FALSE(diff.HasPrev(nullptr));
  // Starting at 9 makes the zeros below proof that GetRange wrote all four outputs for a null
  // record.
  Position b1 = 9, a1 = 9, b2 = 9, a2 = 9;
  diff.GetRange(b1, a1, b2, a2, nullptr);
  EXPECT_EQ((std::vector<Position>{b1, a1, b2, a2}), (std::vector<Position>{0, 0, 0, 0}));
}

TEST_F(List, OneRecord) {
  diff.Add(1, 1, 2, 3);
  DiffRec* only = diff.First();
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(diff.Last(), only);
  EXPECT_FALSE(diff.HasNext(only));
  EXPECT_FALSE(diff.HasPrev(only));
  EXPECT_EQ(diff.Next(only), nullptr);
  EXPECT_EQ(diff.Prev(only), nullptr);
  // Add takes both positions before the blocks first; GetRange writes
  // before1, after1, before2, after2.
  Position b1, a1, b2, a2;
  diff.GetRange(b1, a1, b2, a2, only);
  EXPECT_EQ((std::vector<Position>{b1, a1, b2, a2}), (std::vector<Position>{1, 2, 1, 3}));
  EXPECT_EQ(mivra_test::records_string(diff), "(1,2,1,3)");
}

TEST_F(List, ThreeRecordsInOrder) {
  add_difference(&diff, 1, 1, 2, 3);
  // The arguments are before1, before2, after1, after2, so 5, 6, 7, 8 comes back as (5,7,6,8) in
  // the string.
  add_difference(&diff, 5, 6, 7, 8);
  // These positions exceed 32767, so a signed 16-bit field anywhere on the way would change the
  // expected text.
  add_difference(&diff, 40000, 40001, 40003, 40002);
  DiffRec* first = diff.First();
  DiffRec* last = diff.Last();
  ASSERT_NE(first, last);
  // Two steps from either end must meet the other end, which pins the list at exactly three
  // records linked both ways.
  EXPECT_EQ(diff.Next(diff.Next(first)), last);
  EXPECT_EQ(diff.Prev(diff.Prev(last)), first);
  DiffRec* middle = diff.Next(first);
  EXPECT_TRUE(diff.HasNext(middle));
  EXPECT_TRUE(diff.HasPrev(middle));
  EXPECT_FALSE(diff.HasPrev(first));
  EXPECT_FALSE(diff.HasNext(last));
  EXPECT_EQ(mivra_test::records_string(diff), "(1,2,1,3) (5,7,6,8) (40000,40003,40001,40002)");
}

}  // namespace
