/*
 * Checks that a zero-initialised fixed block has the exact size asked for, locks to its own
 * address and stops being a block once freed, while a second one stays valid.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/system/GlobalMemory.h"

namespace {

TEST(GlobalMemory, ZeroFilledFixedBlocksThatLiveUntilFreed) {
  HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 0xFFFF);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 0xFFFFu);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_EQ(static_cast<void*>(bytes), block);
  EXPECT_TRUE(std::all_of(bytes, bytes + 0xFFFF, [](unsigned char b) { return b == 0; }));
  EXPECT_EQ(GlobalUnlock(block), TRUE);

  HGLOBAL other = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 16);
  EXPECT_NE(other, block);
  EXPECT_EQ(GlobalFree(block), nullptr);
  // A freed block is no block any more; the other one lives on.
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(GlobalLock(block), nullptr);
  // A failed free returns the handle, a successful one null. Nothing is allocated since the first
  // free, so the old address cannot have been reused.
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_EQ(GlobalSize(other), 16u);
  EXPECT_EQ(GlobalFree(other), nullptr);
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
}

}  // namespace
