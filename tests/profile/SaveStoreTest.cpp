// The save file on disk: its bytes, the safe replacement, unusable saves.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "app/Util.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/SaveManager.h"
#include "profile/SaveStore.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;

// Runs SaveStore against real files in temporary folders and checks what it leaves on disk. Tests
// save small JSON texts, damage the save or its backup with WriteFile, then call Read with an
// acceptance callback and compare the text returned, the files and the logged errors. ReadFile
// gives raw bytes for byte-for-byte checks, while OneGzipMember gives the text packed inside. The
// fixture captures the log and freezes the clock, so the names of files moved aside are known
// beforehand. The last test leaves the save file and checks the values that SaveManager keeps
// through Prefs.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// The unnamed stream closes at the end of the statement, so the bytes can be read back on the next
// line. An existing file is truncated, not appended to.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Inflates exactly one gzip member that spans the whole input.
std::optional<std::string> OneGzipMember(const std::string& bytes) {
  z_stream zs{};
  // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper only, so a bare zlib
  // stream fails here.
  inflateInit2(&zs, 15 + 16);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  zs.avail_in = static_cast<uInt>(bytes.size());
  // The whole text must fit in this 1 MiB, because inflate is called once with Z_FINISH. A longer
  // text would not reach Z_STREAM_END and would come back as nullopt.
  std::string out(1 << 20, '\0');
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  int rc = inflate(&zs, Z_FINISH);
  // Z_STREAM_END alone would also accept a member followed by other bytes. Requiring no input left
  // rules out a second member or trailing junk.
  bool whole = rc == Z_STREAM_END && zs.avail_in == 0;
  out.resize(zs.total_out);
  inflateEnd(&zs);
  // An empty optional is unequal to any string, so a damaged file fails the caller's EXPECT_EQ
  // without a separate check.
  if (!whole) return std::nullopt;
  return out;
}

// With exceptions turned off, malformed text parses to a discarded value, which is not an object,
// so it is refused the same way as a valid array or number. The reason is filled in only on
// refusal.
const SaveStore::Accept kJsonObject = [](const std::string& text, std::string& why) {
  if (nlohmann::json::parse(text, nullptr, false).is_object()) return true;
  why = "not a JSON object";
  return false;
};

// In a world of its own: the stage hook and the clock go with it.
class SaveStoreTest : public ::testing::Test {
  test::FreshWorld world_;

 protected:
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    // Drops lines captured before this test, so that Errors() reports only its own.
    platform::Log::TakeCaptured();
    // The time never advances, so two files moved aside in one test compete for the same name
    // ending in 20260101-000000.
    Util::SetClock([] { return std::int64_t{1767225600000}; });  // 2026-01-01 00:00:00 UTC
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir_.Path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Keeps only error-level lines, one per row. It goes through TakeCaptured, so a test that needs
  // the text twice holds the result in a string.
  static std::string Errors() {
    std::string all;
    for (auto& l : platform::Log::TakeCaptured())
      if (l.level == platform::Log::Level::Error) all += l.text + "\n";
    return all;
  }

  // Must stay declared before store_, whose initializer calls dir_.Path(); members are built in
  // declaration order.
  TempDir dir_;
  SaveStore store_{dir_.Path() + "/Save", "User.s"};
};

TEST_F(SaveStoreTest, WritesOneGzipMemberAndKeepsThePreviousSaveAsBackup) {
  // The non-ASCII name shows that multi-byte text passes through compression unchanged.
  const std::string first = R"({"Player":{"PlayerName":"匿名玩家","Money":1}})";
  const std::string second = R"({"Player":{"Money":2}})";
  ASSERT_TRUE(store_.Write(first));
  EXPECT_FALSE(fs::exists(store_.BackupPath()));  // nothing to keep yet
  ASSERT_TRUE(store_.Write(second));
  EXPECT_EQ(OneGzipMember(ReadFile(store_.Path())), second);
  EXPECT_EQ(OneGzipMember(ReadFile(store_.BackupPath())), first);
  // The extra space keeps the JSON equal but makes the text differ, so the checks below can tell
  // this save from the one before it and show that Read returns the text as written.
  ASSERT_TRUE(store_.Write(second + " "));
  EXPECT_EQ(OneGzipMember(ReadFile(store_.BackupPath())), second);
  EXPECT_EQ(store_.Read(kJsonObject), second + " ");
  EXPECT_FALSE(fs::exists(store_.TempPath()));
  EXPECT_EQ(Errors(), "");
}

TEST_F(SaveStoreTest, NoSaveReadsAsNoProfile) {
  EXPECT_EQ(store_.Read(kJsonObject), "");
  EXPECT_EQ(Errors(), "");  // a first start is not an error
}

// One way to spoil a save: a label for failure messages, a function from good bytes to bad ones,
// and a fragment that the logged error must contain.
struct Broken {
  const char* what;
  std::function<std::string(const std::string& good)> spoil;  // good gzip bytes -> bad ones
  const char* reason;
};

TEST_F(SaveStoreTest, AnUnusableSaveIsMovedAsideAndTheBackupLoaded) {
  const std::vector<Broken> cases = {
      {"garbage", [](const std::string&) { return std::string("not gzip at all"); }, "not gzip"},
      {"truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }, "cut short"},
      {"empty file", [](const std::string&) { return std::string(); }, "empty"},
      {"not JSON",
       [](const std::string&) {
         // This is sound gzip around a cut-off text, so only the acceptance callback can refuse
         // it.
         auto b = Util::CompressBytes(Bytes{'{', '"', 'P'});
         return std::string(b.begin(), b.end());
       },
       "not a JSON object"},
      {"gzip bomb",
       [](const std::string&) {
         // Parentheses ask for a count of equal bytes, here one more than the limit; braces would
         // list the bytes themselves. A run of one byte packs very small, so the size on disk
         // gives no hint of the size inside.
         auto b = Util::CompressBytes(Bytes(SaveStore::kMaxBytes + 1, '{'));
         return std::string(b.begin(), b.end());
       },
       "more than"},
  };
  for (auto& c : cases) {
    // Each case gets its own folder, since with a frozen clock the name for the moved file would
    // already be taken by the case before.
    TempDir dir;
    SaveStore store(dir.Path(), "User.s");
    ASSERT_TRUE(store.Write(R"({"step":1})"));
    // The second write turns step 1 into the backup. Reading step 1 later therefore proves that
    // the backup was used, not the spoiled step 2.
    ASSERT_TRUE(store.Write(R"({"step":2})"));
    std::string bad = c.spoil(ReadFile(store.Path()));
    WriteFile(store.Path(), bad);
    // Clears what the two writes logged, so the errors checked below come from Read.
    platform::Log::TakeCaptured();
    EXPECT_EQ(store.Read(kJsonObject), R"({"step":1})") << c.what;
    std::string errors = Errors();
    EXPECT_NE(errors.find(c.reason), std::string::npos) << c.what << ": " << errors;
    std::string aside = dir.Path() + "/User.s.corrupt-20260101-000000";
    EXPECT_EQ(ReadFile(aside), bad) << c.what << ": the bad save is kept, byte for byte";
    EXPECT_EQ(OneGzipMember(ReadFile(store.Path())), R"({"step":1})") << c.what << ": the backup is put back";
    // The next save must not push the good backup out.
    ASSERT_TRUE(store.Write(R"({"step":3})"));
    EXPECT_EQ(OneGzipMember(ReadFile(store.BackupPath())), R"({"step":1})") << c.what;
  }
}

// Packs a text the way the store expects, so that a test file is refused for its content and not
// for its wrapping.
std::string Gzip(const std::string& text) {
  auto b = Util::CompressBytes(Bytes(text.begin(), text.end()));
  return std::string(b.begin(), b.end());
}

// The game closes after each start without saving; each start is a fresh
// store, as in a new process.
TEST_F(SaveStoreTest, AGoodBackupSurvivesTwoStartsWithoutASaveAndALaterSave) {
  // Stricter than kJsonObject: {"other":1} is a valid object but has no "step", so it is refused
  // with the caller's own reason.
  const SaveStore::Accept wantsStep = [](const std::string& text, std::string& why) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.contains("step")) return true;
    why = "refused by the caller";
    return false;
  };
  // These functions act on the path instead of returning bytes, because a missing file or a
  // symlink cannot be expressed as file content.
  const std::vector<std::pair<const char*, std::function<void(const std::string& path)>>> cases = {
      {"empty", [](const std::string& p) { WriteFile(p, ""); }},
      {"truncated gzip", [](const std::string& p) { WriteFile(p, ReadFile(p).substr(0, 12)); }},
      {"garbage", [](const std::string& p) { WriteFile(p, "not gzip at all"); }},
      {"JSON refused by the caller", [](const std::string& p) { WriteFile(p, Gzip(R"({"other":1})")); }},
      {"dangling symlink",
       [](const std::string& p) {
         // The old file has to go first, since create_symlink fails on a name in use. The target
         // is never created, so the link occupies the name while opening it finds nothing.
         fs::remove(p);
         fs::create_symlink(p + ".gone", p);
       }},
      {"missing", [](const std::string& p) { fs::remove(p); }},
  };
  for (auto& [what, spoil] : cases) {
    TempDir dir;
    const std::string path = dir.Path() + "/User.s";
    {
      SaveStore store(dir.Path(), "User.s");
      ASSERT_TRUE(store.Write(R"({"step":1})"));
      ASSERT_TRUE(store.Write(R"({"step":2})"));
    }
    spoil(path);
    // The first start repairs the save from the backup. The second must find that repaired file
    // and give the same answer, with no Write in between.
    for (int start = 1; start <= 2; ++start) {
      SaveStore store(dir.Path(), "User.s");
      EXPECT_EQ(store.Read(wantsStep), R"({"step":1})") << what << ", start " << start;
      EXPECT_EQ(OneGzipMember(ReadFile(path)), R"({"step":1})") << what << ", start " << start;
      // ReadFile follows links, so the check above would also pass through one; this looks at the
      // name itself.
      EXPECT_FALSE(fs::is_symlink(path)) << what;
    }
    SaveStore later(dir.Path(), "User.s");
    ASSERT_EQ(later.Read(wantsStep), R"({"step":1})") << what;
    ASSERT_TRUE(later.Write(R"({"step":3})"));
    EXPECT_EQ(OneGzipMember(ReadFile(later.BackupPath())), R"({"step":1})") << what;
    EXPECT_EQ(SaveStore(dir.Path(), "User.s").Read(wantsStep), R"({"step":3})") << what;
  }
}

TEST_F(SaveStoreTest, AMissingSaveWithAnUnusableBackupStartsFreshAndKeepsTheBackupAside) {
  ASSERT_TRUE(store_.Write(R"({"a":1})"));
  ASSERT_TRUE(store_.Write(R"({"a":2})"));
  fs::remove(store_.Path());
  // The backup held {"a":1} until now, so after this neither name offers a usable save.
  WriteFile(store_.BackupPath(), "junk");
  EXPECT_EQ(store_.Read(kJsonObject), "");
  // The backup is moved aside under the save's name, User.s, not under a name of its own.
  EXPECT_EQ(ReadFile(store_.Dir() + "/User.s.corrupt-20260101-000000"), "junk");
  EXPECT_FALSE(fs::exists(store_.Path()));
  EXPECT_NE(Errors().find("starting a new profile"), std::string::npos);
}

TEST_F(SaveStoreTest, ABackupThatCannotBePutBackIsStillLoadedAndStaysForTheNextStart) {
  ASSERT_TRUE(store_.Write(R"({"a":1})"));
  ASSERT_TRUE(store_.Write(R"({"a":2})"));
  WriteFile(store_.Path(), "junk");
  // Returning false at "written" makes a write fail at that stage, including the one by which Read
  // puts the backup back.
  SaveStore::SetStageHook([](const char* s) { return std::string(s) != "written"; });
  EXPECT_EQ(store_.Read(kJsonObject), R"({"a":1})");
  // The hook is static and would also stop the new store below, which has to complete the repair.
  SaveStore::SetStageHook(nullptr);
  EXPECT_NE(Errors().find("save failed, the previous save is kept"), std::string::npos);
  EXPECT_EQ(OneGzipMember(ReadFile(store_.BackupPath())), R"({"a":1})");
  EXPECT_EQ(SaveStore(store_.Dir(), "User.s").Read(kJsonObject), R"({"a":1})");
  EXPECT_EQ(OneGzipMember(ReadFile(store_.Path())), R"({"a":1})");
}

TEST_F(SaveStoreTest, WithNoUsableBackupAFreshProfileStartsAndNothingIsDeleted) {
  ASSERT_TRUE(store_.Write(R"({"a":1})"));
  ASSERT_TRUE(store_.Write(R"({"a":2})"));
  WriteFile(store_.Path(), "junk1");
  WriteFile(store_.BackupPath(), "junk2");
  // With the plain name taken, the save gets the suffix -2 and the backup -3. The different junk
  // texts show which file went where.
  WriteFile(store_.Path() + ".corrupt-20260101-000000", "older");  // the name is taken
  EXPECT_EQ(store_.Read(kJsonObject), "");
  std::string dir = store_.Dir() + "/";
  EXPECT_EQ(ReadFile(dir + "User.s.corrupt-20260101-000000"), "older");
  EXPECT_EQ(ReadFile(dir + "User.s.corrupt-20260101-000000-2"), "junk1");
  EXPECT_EQ(ReadFile(dir + "User.s.corrupt-20260101-000000-3"), "junk2");
  EXPECT_NE(Errors().find("starting a new profile"), std::string::npos);
}

TEST_F(SaveStoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldSaveIntact) {
  for (const char* stage : {"written", "backed-up"}) {
    TempDir dir;
    SaveStore store(dir.Path(), "User.s");
    ASSERT_TRUE(store.Write(R"({"old":true})"));
    std::string before = ReadFile(store.Path());
    // Stops the write at one named stage and lets the other pass, so both points before the rename
    // are covered.
    SaveStore::SetStageHook([stage](const char* s) { return std::string(s) != stage; });
    // EXPECT rather than ASSERT, so that a failure still reaches the line that clears the hook.
    EXPECT_FALSE(store.Write(R"({"new":true})")) << stage;
    SaveStore::SetStageHook(nullptr);
    EXPECT_EQ(ReadFile(store.Path()), before) << stage;
    EXPECT_FALSE(fs::exists(store.TempPath())) << stage;
    EXPECT_EQ(store.Read(kJsonObject), R"({"old":true})") << stage;
    EXPECT_NE(Errors().find("save failed, the previous save is kept"), std::string::npos) << stage;
  }
}

TEST_F(SaveStoreTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
  ASSERT_TRUE(store_.Write(R"({"old":true})"));
  fs::create_directory(store_.TempPath());  // the temporary name cannot be written
  // A file inside keeps the directory from being removed by a plain remove, so the temporary name
  // stays blocked.
  WriteFile(store_.TempPath() + "/x", "");
  EXPECT_FALSE(store_.Write(R"({"new":true})"));
  std::string errors = Errors();
  EXPECT_NE(errors.find("cannot create " + store_.TempPath()), std::string::npos) << errors;
  EXPECT_EQ(store_.Read(kJsonObject), R"({"old":true})");
}

TEST_F(SaveStoreTest, AStaleTemporaryFileFromACrashIsIgnoredAndReplaced) {
  ASSERT_TRUE(store_.Write(R"({"v":1})"));
  WriteFile(store_.TempPath(), "half a save");
  EXPECT_EQ(store_.Read(kJsonObject), R"({"v":1})");
  ASSERT_TRUE(store_.Write(R"({"v":2})"));
  EXPECT_FALSE(fs::exists(store_.TempPath()));
  EXPECT_EQ(store_.Read(kJsonObject), R"({"v":2})");
}

TEST(SaveManagerSettings, VolumesAreStoredAndAMissingOneReadsAsMinusOne) {
  TempDir dir;
  // The folder is set before Reload, so Prefs starts from this empty folder and the first loads
  // find no volumes.
  platform::DataFolder::Set(dir.Path());
  platform::Prefs::Inst().Reload();
  SaveManager save;
  save.OnStart();
  EXPECT_EQ(save.LoadSoundBg(), -1.f);
  EXPECT_EQ(save.LoadSoundEffect(), -1.f);
  // Zero is a real setting, silence, and must not be confused with the -1 of a missing one. Both 0
  // and 0.25 are exact in binary, so plain equality is enough.
  save.SaveSoundBg(0.f);
  save.SaveSoundEffect(0.25f);
  platform::Prefs::Inst().Reload();  // as after a restart
  EXPECT_EQ(save.LoadSoundBg(), 0.f);
  EXPECT_EQ(save.LoadSoundEffect(), 0.25f);
  EXPECT_EQ(save.GetString("nothing"), "");
  EXPECT_EQ(save.GetInt("nothing"), -1);
  save.SetInt("n", 3);
  save.DeleAllByKey("n");
  EXPECT_EQ(save.GetInt("n"), -1);
  save.DeleteAll();
  EXPECT_EQ(save.LoadSoundEffect(), -1.f);
}

}  // namespace
}  // namespace pelto::test
