// Pictures: one asset per resource path while anything holds it, looked up
// on the disk once, decoded once, ahead of time on loader threads or when
// first drawn, and kept within a budget after their last user lets go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DriverRun.h"
#include "platform/Assets.h"
#include "platform/PictureCache.h"

namespace pelto::platform {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A PNG header of w x h (enough for the size; the counting decoder never reads it).
void WritePng(const fs::path& p, int w, int h) {
  fs::create_directories(p.parent_path());
  unsigned char hdr[24] = {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (int i = 0; i < 4; ++i) {
    hdr[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
    hdr[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
  }
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(hdr), sizeof hdr);
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = Assets::Inst().Root();
    Assets::Inst().SetRoot(dir_.Path());
    WritePng(fs::path(dir_.Path()) / "Image" / "a.png", 10, 20);
    WritePng(fs::path(dir_.Path()) / "Image" / "b.png", 100, 100);
    WritePng(fs::path(dir_.Path()) / "Image" / "bad.png", 4, 4);
  }
  void TearDown() override {
    PictureCache::Inst().SetDecoder(nullptr, 0);
    PictureCache::Inst().SetKeepBudget(24u << 20);
    Assets::Inst().SetRoot(oldRoot_);
  }
  // Decodes count themselves; "bad" files cannot be decoded; each decode takes `delay`.
  void Install(int threads, std::chrono::milliseconds delay = 0ms) {
    PictureCache::Inst().SetDecoder(
        [this, delay](const std::string& file) -> std::shared_ptr<void> {
          std::this_thread::sleep_for(delay);
          ++decodes_;
          if (file.find("bad") != std::string::npos) return nullptr;
          return std::make_shared<std::string>(file);
        },
        threads);
  }
  test::TempDir dir_;
  std::string oldRoot_;
  std::atomic<int> decodes_{0};
};

TEST_F(PictureCacheTest, OnePathIsOneAssetWhileHeldWithItsSizeFromTheFile) {
  auto a = Assets::Inst().Load("Image/a");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->kind, Asset::Kind::Texture);
  EXPECT_EQ(a->width, 10);
  EXPECT_EQ(a->height, 20);
  EXPECT_EQ(Assets::Inst().Load("Image/a"), a);
  std::weak_ptr<Asset> was = a;
  a.reset();
  EXPECT_TRUE(was.expired());  // nothing else keeps it
  EXPECT_TRUE(Assets::Inst().Load("Image/a"));
}

TEST_F(PictureCacheTest, APathIsLookedUpOnceUntilTheRootChanges) {
  EXPECT_FALSE(Assets::Inst().FindFile("Image/late"));
  EXPECT_TRUE(Assets::Inst().FindFile("Image/a"));
  WritePng(fs::path(dir_.Path()) / "Image" / "late.png", 2, 2);
  fs::remove(fs::path(dir_.Path()) / "Image" / "a.png");
  EXPECT_FALSE(Assets::Inst().FindFile("Image/late"));  // the miss is remembered
  EXPECT_TRUE(Assets::Inst().FindFile("Image/a"));      // and so is the find
  Assets::Inst().SetRoot(dir_.Path());
  EXPECT_TRUE(Assets::Inst().FindFile("Image/late"));
  EXPECT_FALSE(Assets::Inst().FindFile("Image/a"));
}

TEST_F(PictureCacheTest, DrawnPicturesDecodeOnceAndBadOnesAreNotTriedAgain) {
  Install(0);
  auto a = Assets::Inst().Load("Image/a");
  EXPECT_EQ(decodes_, 0);  // loading decodes nothing without loader threads
  auto px = PictureCache::Inst().Pixels(a);
  ASSERT_TRUE(px);
  EXPECT_EQ(*std::static_pointer_cast<std::string>(px), (fs::path(dir_.Path()) / "Image" / "a.png").string());
  EXPECT_EQ(PictureCache::Inst().Pixels(Assets::Inst().Load("Image/a")), px);
  auto bad = Assets::Inst().Load("Image/bad");
  EXPECT_FALSE(PictureCache::Inst().Pixels(bad));
  EXPECT_FALSE(PictureCache::Inst().Pixels(bad));
  EXPECT_EQ(decodes_, 2);
}

TEST_F(PictureCacheTest, LoaderThreadsDecodeAheadAndHandThePixelsOver) {
  Install(2, 5ms);
  auto a = Assets::Inst().Load("Image/a");
  auto b = Assets::Inst().Load("Image/b");
  for (int i = 0; i < 400 && PictureCache::Inst().Pending() > 0 && decodes_ < 2; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(decodes_, 2);   // without anybody drawing them
  EXPECT_FALSE(a->handle);  // only the main thread fills assets
  std::vector<std::shared_ptr<Asset>> got;
  for (int i = 0; i < 400 && got.size() < 2; ++i) {
    for (auto& x : PictureCache::Inst().TakeDecoded()) got.push_back(x);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(got.size(), 2u);
  EXPECT_TRUE(a->handle);
  EXPECT_TRUE(b->handle);
  EXPECT_EQ(PictureCache::Inst().Pixels(a), a->handle);
  EXPECT_EQ(decodes_, 2);
}

TEST_F(PictureCacheTest, ADeadlineLeavesASlowPictureForALaterFrame) {
  Install(1, 200ms);
  auto a = Assets::Inst().Load("Image/a");
  auto now = PictureCache::Clock::now();
  EXPECT_FALSE(PictureCache::Inst().Pixels(a, now + 10ms));
  EXPECT_LT(PictureCache::Clock::now() - now, 150ms);
  EXPECT_TRUE(PictureCache::Inst().Pixels(a));  // no deadline: waits for it
  EXPECT_EQ(decodes_, 1);
}

TEST_F(PictureCacheTest, NothingIsDecodedAheadWhileNoPrefetchLives) {
  Install(1);
  {
    PictureCache::NoPrefetch building;
    auto a = Assets::Inst().Load("Image/a");
    EXPECT_EQ(PictureCache::Inst().Pending(), 0u);
  }
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(decodes_, 0);
}

TEST_F(PictureCacheTest, DrawnPicturesStayDecodedWithinTheBudgetAfterTheirUsersLetGo) {
  Install(0);
  PictureCache::Inst().SetKeepBudget(100 * 100 * 4);  // room for b alone
  PictureCache::Inst().Pixels(Assets::Inst().Load("Image/b"));
  EXPECT_TRUE(Assets::Inst().Load("Image/b")->handle);          // kept, not decoded again
  PictureCache::Inst().Pixels(Assets::Inst().Load("Image/a"));  // over the budget: b goes
  EXPECT_FALSE(Assets::Inst().Load("Image/b")->handle);
  EXPECT_EQ(decodes_, 2);
}

}  // namespace
}  // namespace pelto::platform
