/*
 * Checks the helpers for random numbers, unique ids, compression and files. The generator is
 * shared state, so the tests that predict exact values seed it, record results, seed it again with
 * the same number and replay the draws. That makes both the values and the number of draws part of
 * what is checked: an extra draw inside a helper would shift everything after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "FreshWorld.h"
#include "app/RandomUtil.h"
#include "app/Util.h"

namespace pelto {
namespace {

// Random leaves out its upper bound, so (2, 5) gives 2 to 4 and (0, 1) can only give 0. Equal
// bounds give that bound, and (-5, -1) gives 0, which lies outside the range asked for. RandomMax
// takes the maximum first and includes it: (6, 4) gives 4 to 6. The fixed seed makes the 2000
// draws the same on each run.
TEST(RandomUtilTest, RangeConventions) {
  RandomUtil::Seed(7);
  std::set<int> maxSeen, randSeen;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(RandomUtil::Random(0, 1), 0);
    EXPECT_EQ(RandomUtil::Random(-5, -1), 0);
    EXPECT_EQ(RandomUtil::Random(3, 3), 3);
    maxSeen.insert(RandomUtil::RandomMax(6, 4));
    randSeen.insert(RandomUtil::Random(2, 5));
  }
  EXPECT_EQ(maxSeen, (std::set<int>{4, 5, 6}));
  EXPECT_EQ(randSeen, (std::set<int>{2, 3, 4}));
}

TEST(RandomUtilTest, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 50; ++i) v.push_back(RandomUtil::Random(0, 1000));
    return v;
  };
  RandomUtil::Seed(99);
  auto a = draw();
  // The first sequence is already stored, so this returns the generator to its start for the
  // second.
  RandomUtil::Seed(99);
  EXPECT_EQ(a, draw());
}

TEST(RandomUtilTest, RandomSortKeepsElementsAndEmptiesInput) {
  std::vector<int> in{1, 2, 3, 4, 5, 6};
  auto out = RandomUtil::RandomSort(in);
  // RandomSort empties the list it is given; a caller who still needs the elements must pass a
  // copy.
  EXPECT_TRUE(in.empty());
  std::multiset<int> got(out.begin(), out.end());
  EXPECT_EQ(got, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

// Saved decks replay only while a shuffle makes the draws it always made:
// one place among those left per element, in list order after each removal.
TEST(RandomUtilTest, RandomSortDrawsAsRemovingFromTheList) {
  // Covers the empty list, which must draw nothing, and sizes on both sides of 64.
  for (int n : {0, 1, 2, 13, 64, 65, 200}) {
    std::vector<int> list(n);
    for (int i = 0; i < n; ++i) list[i] = 1000 + i;
    std::vector<int> left = list, want;
    RandomUtil::Seed(static_cast<std::uint64_t>(n) + 11);
    while (!left.empty()) {
      // The upper bound is excluded, so the index is valid for a list that is not empty. With
      // 1000, 1001, 1002 and the draws 1, 1, 0 the result is 1001, 1002, 1000.
      int i = RandomUtil::Random(0, static_cast<int>(left.size()));
      want.push_back(left[i]);
      left.erase(left.begin() + i);
    }
    // One more draw after the reference shuffle. If RandomSort used more or fewer draws than this
    // loop, the same draw after it would come out different.
    const int after = RandomUtil::Random(0, 1 << 30);
    RandomUtil::Seed(static_cast<std::uint64_t>(n) + 11);
    EXPECT_EQ(RandomUtil::RandomSort(list), want) << n << " elements";
    EXPECT_EQ(RandomUtil::Random(0, 1 << 30), after) << n << " elements";
  }
}

TEST(UtilTest, UniqueIdsDifferWithinOneMillisecond) {
  test::FreshWorld world;  // the stopped clock goes with it
  // With the clock stopped, only the counter and the draw can keep the ids apart.
  Util::SetClock([] { return std::int64_t{1234}; });
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) ids.insert(Util::GetUniqueId());
  EXPECT_EQ(ids.size(), 1000u);
  // rfind with position 0 matches only at the start, so this tests for the prefix 1234.
  EXPECT_EQ(ids.begin()->rfind("1234", 0), 0u);
}

// An id is the clock's time, the world's counter (from 0, never reset) and
// a draw of RandomMax(0, 1000000), written as decimal digits one after the
// other; the counter carries across clock changes, long and short stamps.
TEST(UtilTest, UniqueIdIsTimeThenCounterThenDraw) {
  test::FreshWorld world;
  std::int64_t now = 98765;
  // The clock reads now by reference, so the loop can move time forwards and backwards.
  Util::SetClock([&now] { return now; });
  RandomUtil::Seed(3);
  std::vector<std::string> ids;
  std::vector<std::int64_t> times;
  for (int i = 0; i < 1205; ++i) {
    // The jumps fall where the counter gains a digit or close to it. Id 9 is 5, then 9, then its
    // draw; from id 500 the stamp is -42 and the id begins with the minus sign.
    if (i == 9 || i == 10 || i == 100) now = 5;
    if (i == 11 || i == 999) now = 123456789012345;
    if (i == 500) now = -42;
    times.push_back(now);
    ids.push_back(Util::GetUniqueId());
  }
  // Replaying from the same seed works because each id takes exactly one draw, so id i pairs with
  // draw i.
  RandomUtil::Seed(3);
  for (int i = 0; i < 1205; ++i) {
    std::string want = std::to_string(times[i]) + std::to_string(i) + std::to_string(RandomUtil::RandomMax(0, 1000000));
    ASSERT_EQ(ids[i], want) << "id " << i;
  }
}

TEST(UtilTest, GzipRoundTripAndTruncation) {
  Bytes data;
  // The bytes repeat every 256 entries, which gives the compressor something to shorten.
  for (int i = 0; i < 20000; ++i) data.push_back(static_cast<std::uint8_t>(i * 7));
  Bytes z = Util::CompressBytes(data);
  ASSERT_GE(z.size(), 2u);
  // These two bytes open every gzip stream.
  EXPECT_EQ(z[0], 0x1f);
  EXPECT_EQ(z[1], 0x8b);
  auto back = Util::DecompressBytes(z);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, data);
  // Empty input is a success with an empty result, not a failure.
  EXPECT_TRUE(Util::DecompressBytes({})->empty());
  // A stream cut in half must be refused as a whole, not returned as the part that could be read.
  Bytes cut(z.begin(), z.begin() + z.size() / 2);
  EXPECT_FALSE(Util::DecompressBytes(cut));
  EXPECT_FALSE(Util::DecompressBytes(z, 1000));  // over the cap
  EXPECT_FALSE(Util::DecompressBytes(Bytes{'n', 'o', 't', 'g', 'z'}));
}

TEST(StringUtilsTest, Base64GzipText) {
  for (std::string s : {"", "a", "ab", "abc", "[{\"RoleName\":\"天\"}]"}) {
    EXPECT_EQ(StringUtils::StringDeCompress(StringUtils::StringCompress(s)), s);
  }
  // Two bytes fill three base64 characters, and one = pads the group to four.
  EXPECT_EQ(StringUtils::Base64Encode(Bytes{'M', 'a'}), "TWE=");
  EXPECT_EQ(StringUtils::StringDeCompress(""), "");
  // The @ sign is not in the base64 alphabet. Bad text gives the same empty string as empty text,
  // so a caller cannot tell the two apart from the result.
  EXPECT_EQ(StringUtils::StringDeCompress("@@@"), "");
}

TEST(FileUtilsTest, MissingFileIsEmptyAndWriteCreatesFolder) {
  EXPECT_TRUE(FileUtils::LoadFile2Bytes("/nonexistent/pelto/file").empty());
  std::string dir = ::testing::TempDir() + "pelto-fu/a/b";
  Bytes data{1, 2, 3, 4};
  // The last argument limits how much is written: 3 of the 4 bytes reach the file. The nested
  // folders are created on the way.
  ASSERT_TRUE(FileUtils::CreateOrUpdateFile(dir, "f.bin", data, 3));
  EXPECT_EQ(FileUtils::LoadFile2Bytes(dir + "/f.bin"), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace pelto
