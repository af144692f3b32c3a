// The run history beside the save: what it keeps, in which order, and how it
// survives a file it cannot read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/AppConst.h"
#include "app/Util.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "profile/RunHistory.h"
#include "profile/SaveStore.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;

class RunHistoryTest : public ::testing::Test {
  // Declared before the temporary folder, so it is constructed first and destroyed last.
  FreshWorld world_;

 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    platform::DataFolder::Set(dir_.Path());
    // Run dates are stamped in local time, so the zone is fixed to make the expected text the same
    // on any machine; tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    Util::SetClock([] { return std::int64_t{1767225600000} + 90 * 60000; });  // 2026-01-01 01:30 UTC
  }
  std::string FilePath() const { return AppConst::SavePath() + "/" + RunHistory::FileName; }

  TempDir dir_;
};

// The fields follow from the score, so a record can be recognised in full: score 53 gives layer
// 24, seed 1053 and, being odd, a lost run.
FinishedRunData Record(int score) {
  FinishedRunData r;
  r.role = 2;
  r.level = 1;
  r.layer = score % 30 + 1;
  r.score = score;
  r.seed = 1000 + score;
  r.won = score % 2 == 0;
  return r;
}

TEST_F(RunHistoryTest, KeepsTheFiftyNewestRunsNewestFirstWithEveryField) {
  EXPECT_TRUE(RunHistory::Load().empty());
  // Scores 0 to 54 go in, five more than are kept, so 54 must come first and 5 last.
  for (int i = 0; i < 55; ++i) ASSERT_TRUE(RunHistory::Add(Record(i)));
  std::vector<FinishedRunData> runs = RunHistory::Load();
  ASSERT_EQ(runs.size(), RunHistory::kMaxRuns);
  EXPECT_EQ(runs.front().score, 54);
  EXPECT_EQ(runs.back().score, 5) << "the five oldest runs are the ones dropped";
  const FinishedRunData& r = runs[1];
  EXPECT_EQ(r.role, 2);
  EXPECT_EQ(r.level, 1);
  EXPECT_EQ(r.layer, 53 % 30 + 1);
  EXPECT_EQ(r.seed, 1053);
  EXPECT_FALSE(r.won);
  EXPECT_EQ(r.date, "2026-01-01 01:30") << "stamped from the game's clock in local time";
  EXPECT_TRUE(runs[0].won);
}

TEST_F(RunHistoryTest, AnUnreadableFileIsMovedAsideAndTheHistoryStartsAgain) {
  // Nothing has been saved yet, so the folder has to be made before the bad file can be put in it.
  fs::create_directories(AppConst::SavePath());
  std::ofstream(FilePath(), std::ios::binary) << "not gzip at all";
  EXPECT_TRUE(RunHistory::Load().empty());
  ASSERT_TRUE(RunHistory::Add(Record(7)));
  ASSERT_EQ(RunHistory::Load().size(), 1u);
  bool keptAside = false;
  // rfind with position 0 matches only at the start of the name, so whatever follows ".corrupt-"
  // does not matter.
  for (auto& e : fs::directory_iterator(AppConst::SavePath()))
    keptAside |= e.path().filename().string().rfind(std::string(RunHistory::FileName) + ".corrupt-", 0) == 0;
  EXPECT_TRUE(keptAside) << "the bad file is kept, never deleted";
}

TEST_F(RunHistoryTest, ARecordOfTheWrongShapeIsSkippedAndTheOthersKept) {
  // Writing through the store gives a file that unpacks and parses; only the middle record is
  // wrong, with text where its role number belongs.
  SaveStore store(AppConst::SavePath(), RunHistory::FileName);
  ASSERT_TRUE(store.Write(R"([{"role":1,"level":0,"layer":3,"score":9,"seed":5,"won":false,"date":"d"},)"
                          R"({"role":"one","level":0,"layer":3,"score":9,"seed":5,"won":false,"date":"d"},)"
                          R"({"role":3,"level":2,"layer":30,"score":900,"seed":-1,"won":true,"date":"e"}])"));
  std::vector<FinishedRunData> runs = RunHistory::Load();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].score, 9);
  EXPECT_EQ(runs[1].role, 3);
  // A seed of -1 is a valid value and does not get its record skipped.
  EXPECT_EQ(runs[1].seed, -1);
}

}  // namespace
}  // namespace pelto::test
