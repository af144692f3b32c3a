#include <gtest/gtest.h>

#include <set>

#include "FreshWorld.h"
#include "app/RandomUtil.h"
#include "app/Util.h"

namespace pelto {
namespace {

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
  RandomUtil::Seed(99);
  EXPECT_EQ(a, draw());
}

TEST(RandomUtilTest, RandomSortKeepsElementsAndEmptiesInput) {
  std::vector<int> in{1, 2, 3, 4, 5, 6};
  auto out = RandomUtil::RandomSort(in);
  EXPECT_TRUE(in.empty());
  std::multiset<int> got(out.begin(), out.end());
  EXPECT_EQ(got, (std::multiset<int>{1, 2, 3, 4, 5, 6}));
}

TEST(UtilTest, UniqueIdsDifferWithinOneMillisecond) {
  test::FreshWorld world;  // the stopped clock goes with it
  Util::SetClock([] { return std::int64_t{1234}; });
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) ids.insert(Util::GetUniqueId());
  EXPECT_EQ(ids.size(), 1000u);
  EXPECT_EQ(ids.begin()->rfind("1234", 0), 0u);
}

TEST(UtilTest, GzipRoundTripAndTruncation) {
  Bytes data;
  for (int i = 0; i < 20000; ++i) data.push_back(static_cast<std::uint8_t>(i * 7));
  Bytes z = Util::CompressBytes(data);
  ASSERT_GE(z.size(), 2u);
  EXPECT_EQ(z[0], 0x1f);
  EXPECT_EQ(z[1], 0x8b);
  auto back = Util::DecompressBytes(z);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, data);
  EXPECT_TRUE(Util::DecompressBytes({})->empty());
  Bytes cut(z.begin(), z.begin() + z.size() / 2);
  EXPECT_FALSE(Util::DecompressBytes(cut));
  EXPECT_FALSE(Util::DecompressBytes(z, 1000));  // over the cap
  EXPECT_FALSE(Util::DecompressBytes(Bytes{'n', 'o', 't', 'g', 'z'}));
}

TEST(StringUtilsTest, Base64GzipText) {
  for (std::string s : {"", "a", "ab", "abc", "[{\"RoleName\":\"天\"}]"}) {
    EXPECT_EQ(StringUtils::StringDeCompress(StringUtils::StringCompress(s)), s);
  }
  EXPECT_EQ(StringUtils::Base64Encode(Bytes{'M', 'a'}), "TWE=");
  EXPECT_EQ(StringUtils::StringDeCompress(""), "");
  EXPECT_EQ(StringUtils::StringDeCompress("@@@"), "");
}

TEST(FileUtilsTest, MissingFileIsEmptyAndWriteCreatesFolder) {
  EXPECT_TRUE(FileUtils::LoadFile2Bytes("/nonexistent/pelto/file").empty());
  std::string dir = ::testing::TempDir() + "pelto-fu/a/b";
  Bytes data{1, 2, 3, 4};
  ASSERT_TRUE(FileUtils::CreateOrUpdateFile(dir, "f.bin", data, 3));
  EXPECT_EQ(FileUtils::LoadFile2Bytes(dir + "/f.bin"), (Bytes{1, 2, 3}));
}

}  // namespace
}  // namespace pelto
