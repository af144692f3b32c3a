/*
 * Plays music and effects by id against a small fixture of assets and checks what reaches the
 * audio platform. An id goes through the sound table to a path and from there to a clip; volumes
 * and switches come from the preferences. StartUp registers the managers, while the volumes are
 * tested through the start phase, which only that test runs.
 */
#include <gtest/gtest.h>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "app/AppMain.h"
#include "audio/SoundManager.h"
#include "config/ConfigManager.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/SaveManager.h"

namespace pelto {
namespace {

class SoundManagerTest : public ::testing::Test {
  // Declared first, so it is built before the data folder's member and destroyed after it.
  test::FreshWorld world_;

 protected:
  // The data folder and the asset root are set before StartUp, so that managers created there find
  // the fixture. Capture is switched on last, as the tests look only for lines of their own calls.
  void SetUp() override {
    platform::DataFolder::Set(data.Path());
    platform::Assets::Inst().SetRoot(test::Fixture("audio-basic"));
    AppMain::Inst().StartUp();
    platform::Log::SetCapture(true);
  }
  // The asset root is shared by the whole process; left alone, it would point later tests at this
  // fixture.
  void TearDown() override { platform::Assets::Inst().SetRoot(platform::Assets::DefaultRoot()); }
  SoundManager& Sound() { return *AppMain::Inst().SoundMgr(); }

  test::TempDir data;
};

TEST_F(SoundManagerTest, VolumesStartAtOneAndAreSaved) {
  AppMain::Inst().RunStartPhase();
  EXPECT_FLOAT_EQ(Sound().BgVol(), 1.f);
  EXPECT_FLOAT_EQ(Sound().EffectVol(), 1.f);
  EXPECT_FLOAT_EQ(AppMain::Inst().SaveMgr()->GetFloat("sound_bgVol"), 1.f);
  Sound().SetEffectVol(0.55f);
  // A new effect volume reaches the button sounds at once, without another start.
  EXPECT_FLOAT_EQ(platform::Audio::Inst().ButtonVolumeScale(), 0.55f);
  // A later start reads the saved value back.
  platform::Prefs::Inst().Reload();
  // Running the start phase again stands for a second launch; 0.55 must win over the default of 1.
  AppMain::Inst().RunStartPhase();
  EXPECT_FLOAT_EQ(Sound().EffectVol(), 0.55f);
}

TEST_F(SoundManagerTest, MissingClipLogsEveryAttemptAndIsNotCached) {
  // The second round is what matters: the line must be logged again, which shows the miss was not
  // remembered. TakeCaptured empties the capture, so the first round's line cannot satisfy the
  // second.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Sound().GetClipById(7), nullptr);
    auto lines = platform::Log::TakeCaptured();
    bool logged = false;
    for (auto& l : lines) logged |= l.text == "sound not found: nowhere";
    EXPECT_TRUE(logged) << "attempt " << attempt;
  }
  // Id 7 is in the table but its file is missing, 99 has no entry at all, and 3 has both.
  EXPECT_EQ(Sound().GetClipById(99), nullptr);  // not in the table
  EXPECT_NE(Sound().GetClipById(3), nullptr);
}

TEST_F(SoundManagerTest, MusicRestartsOnlyWhenTheClipChanges) {
  auto& player = platform::Audio::Inst().Music();
  Sound().PlayBackGroundById(1, true, false);
  // Keeps the clip to compare identity later: the same object after the second call means it was
  // not loaded anew.
  auto menu = player.Clip();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(player.IsPlaying());
  Sound().PlayBackGroundById(1, true, false);
  EXPECT_EQ(player.Clip(), menu);  // same clip, not reloaded or restarted
  Sound().PlayBackGroundById(2, true, false);
  ASSERT_NE(player.Clip(), nullptr);
  EXPECT_EQ(player.Clip()->resPath, "Sound/battle");
  // The music switch off stops the player and clears its clip.
  platform::Prefs::Inst().SetInt("Pelto_BackSound", 0);
  // Asks for the clip that is already playing. The switch must therefore be checked before the
  // same-clip case, or the music would go on.
  Sound().PlayBackGroundById(2, true, false);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Clip(), nullptr);
}

TEST_F(SoundManagerTest, EffectsHonourTheSwitch) {
  auto& played = platform::Audio::Inst().PlayedEffects();
  // The list belongs to the shared audio object, so entries from earlier play have to go first.
  played.clear();
  Sound().PlayEffectById(3);
  Sound().PlayEffectById(42);  // unknown id: nothing
  EXPECT_EQ(played, (std::vector<std::string>{"Sound/click"}));
  platform::Prefs::Inst().SetInt("Pelto_SoundEffect", 0);
  Sound().PlayEffectById(3);
  // The count stays at 1: the switch is read at the time of each call and the effect is dropped,
  // not queued.
  EXPECT_EQ(played.size(), 1u);
}

}  // namespace
}  // namespace pelto
