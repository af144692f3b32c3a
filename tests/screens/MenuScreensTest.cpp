// The settings sliders and the role selection, driven through their real
// packages with the shipped assets.
#include <gmock/gmock.h>

#include "ScreenTestEnv.h"
#include "audio/SoundManager.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GSlider.h"
#include "platform/ui/GTextInput.h"
#include "platform/ui/InputSim.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"
#include "ui/screens/BaseUIConfig.h"
#include "ui/screens/LangUtils.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/RoleSelectPanel.h"
#include "ui/screens/SetPanel.h"
#include "ui/screens/ViewName.h"

namespace pelto::test {
namespace {

// Drives panels fetched from the view manager through their real content: children are looked up
// by name, clicks and taps are simulated, and results are read from the widgets, the sound
// manager, the save manager and the player. Every test starts with a new user. The panel fixtures
// add an Open that shows the view and lets its opening animation pass before input is sent. A
// panel pointer holds until its view is disposed or rebuilt, so tests that save or switch language
// fetch the view again.
class MenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    BaseUIConfig::Init();
    GameData::CreateUser();
  }
  void TearDown() override {
    // RoleSelectTest points the configuration at a fixture folder; dropping the override here
    // keeps those role tables out of the tests that follow.
    platform::Assets::Inst().SetConfigOverride("");
    ScreenTest::TearDown();
  }
  static ui::GComponent& Content(BasePanel* p) { return *p->ContentPane(); }
  template <class T>
  static T* Child(BasePanel* p, const char* name) {
    // Callers use the result without a check, so the name and the type T have to match the child
    // in the package.
    return Content(p).GetChild<T>(name);
  }
  // ClickPath answers with an error text, empty when the click went through. A failed ASSERT
  // leaves this helper and not the test, so the test's next lines still run.
  static void Click(BasePanel* p, const char* path) { ASSERT_EQ(ui::InputSim::ClickPath(Content(p), path), ""); }
  static SoundManager& Sound() { return *AppMain::Inst().SoundMgr(); }
};

// --- settings ---

class SetPanelTest : public MenuTest {
 protected:
  SetPanel* Open() {
    SetPanel* set = Views().GetView<SetPanel>(ViewName::Set);
    set->Show();
    Frames(12);  // past the scale-in
    return set;
  }
};

TEST_F(SetPanelTest, SaveTakesTheSlidersWholePartOverAHundredAndTheName) {
  struct Case {
    double music, effect;
    float bgVol, effectVol;
  };
  for (const Case& c : {Case{55, 80, 0.55f, 0.80f}, Case{37.9, 0.4, 0.37f, 0.0f}, Case{100, 0, 1.0f, 0.0f}}) {
    // The panel is opened anew in each pass, because the save at the end of the one before
    // disposed it.
    SetPanel* set = Open();
    Child<ui::GSlider>(set, "mbar")->SetValue(c.music);
    Child<ui::GSlider>(set, "ebar")->SetValue(c.effect);
    // The click gives the field the focus that Type needs, and the old name is emptied first so
    // that the result is exactly what was typed.
    Click(set, "name");
    auto* name = Child<ui::GTextInput>(set, "name");
    name->SetText("");
    ASSERT_TRUE(ui::InputSim::Type("Ilse"));
    Click(set, "savebtn");
    EXPECT_FLOAT_EQ(Sound().BgVol(), c.bgVol) << "music slider " << c.music;
    EXPECT_FLOAT_EQ(Sound().EffectVol(), c.effectVol) << "effect slider " << c.effect;
    // Read from the save manager and not the sound manager, to show that the volume went beyond
    // the running game's own setting.
    EXPECT_FLOAT_EQ(AppMain::Inst().SaveMgr()->GetFloat("sound_bgVol"), c.bgVol) << "stored at once";
    EXPECT_EQ(GameData::Player()->PlayerName(), "Ilse");
    EXPECT_FALSE(Views().CheckViewCreated(ViewName::Set)) << "a save disposes the popup";
  }
}

TEST_F(SetPanelTest, TheNextOpeningShowsWhatWasSavedAndSavingUntouchedKeepsIt) {
  // 0.29 times 100 is 28.99... in floats: shown as a whole number, an
  // untouched save keeps 0.29 instead of sliding down to 0.28.
  Sound().SetBgVol(0.29f);
  Sound().SetEffectVol(0.55f);
  GameData::Player()->SetPlayerName("Aino");
  SetPanel* set = Open();
  // A slider cut to 28 would be saved as 0.28, one step lower with every open and save; 29 comes
  // back as 0.29.
  EXPECT_DOUBLE_EQ(Child<ui::GSlider>(set, "mbar")->Value(), 29);
  EXPECT_DOUBLE_EQ(Child<ui::GSlider>(set, "ebar")->Value(), 55);
  EXPECT_EQ(Child<ui::GTextInput>(set, "name")->Text(), "Aino");
  Click(set, "savebtn");
  EXPECT_FLOAT_EQ(Sound().BgVol(), 0.29f);
  EXPECT_FLOAT_EQ(Sound().EffectVol(), 0.55f);
  EXPECT_EQ(GameData::Player()->PlayerName(), "Aino");
}

// All three inputs are changed before the mask is tapped, so each has something to lose, and the
// stored values must still be the ones set at the top.
TEST_F(SetPanelTest, TheMaskClosesWithoutSavingAndKeepsThePopupCached) {
  Sound().SetBgVol(0.5f);
  Sound().SetEffectVol(0.6f);
  GameData::Player()->SetPlayerName("Aino");
  SetPanel* set = Open();
  Child<ui::GSlider>(set, "mbar")->SetValue(10);
  Child<ui::GSlider>(set, "ebar")->SetValue(90);
  Click(set, "name");
  ASSERT_TRUE(ui::InputSim::Type("X"));
  // The mask lies under the panel: tap it in a corner.
  ui::InputSim::Tap({20, 20});
  // Hidden but still created: the mask keeps the panel for the next opening, where a save throws
  // it away. Because the same panel returns, it has to load its values on every show.
  EXPECT_FALSE(Views().IsShown(ViewName::Set));
  EXPECT_TRUE(Views().CheckViewCreated(ViewName::Set));
  EXPECT_FLOAT_EQ(Sound().BgVol(), 0.5f);
  EXPECT_FLOAT_EQ(Sound().EffectVol(), 0.6f);
  EXPECT_EQ(GameData::Player()->PlayerName(), "Aino");
  // Reopened, it shows the stored values again, not the moved sliders.
  set = Open();
  // 50 is the stored 0.5 times a hundred; the slider had been left at 10.
  EXPECT_DOUBLE_EQ(Child<ui::GSlider>(set, "mbar")->Value(), 50);
  EXPECT_EQ(Child<ui::GTextInput>(set, "name")->Text(), "Aino");
}

// --- main menu ---

TEST_F(MenuTest, ContinueIsShownExactlyWhenARunIsInProgress) {
  auto* main = Views().GetView<MainPanel>(ViewName::Main);
  main->Show();
  EXPECT_FALSE(Child<ui::GButton>(main, "congame")->Visible());
  // Role 1 at difficulty 0 gives the player a run. The menu is then hidden and shown again, so the
  // test asks for the button to be right on showing, not to change while the menu is open.
  GameData::Player()->CreateRole(1, 0, false);
  main->Hide();
  main->Show();
  EXPECT_TRUE(Child<ui::GButton>(main, "congame")->Visible());
}

TEST_F(MenuTest, TheHelpSheetOpensAndATapOnItClosesIt) {
  auto* main = Views().GetView<MainPanel>(ViewName::Main);
  main->Show();
  auto* sheet = Child<ui::GComponent>(main, "helpcom");
  EXPECT_FALSE(sheet->Visible());
  Click(main, "help");
  EXPECT_TRUE(sheet->Visible());
  // The sheet itself is clicked here, not the help button that opened it.
  Click(main, "helpcom");
  EXPECT_FALSE(sheet->Visible());
}

TEST_F(SetPanelTest, TheLanguageButtonsSwitchAtOnceAndAGivenNameStays) {
  // The name has to differ from the default one, which changes with the language; a name the
  // player gave must not.
  GameData::Player()->SetPlayerName("Ada");
  SetPanel* set = Open();
  EXPECT_TRUE(Child<ui::GButton>(set, "lang0")->Selected());
  Click(set, "lang1");
  EXPECT_EQ(LangUtils::Current(), TextLang::Zh);
  EXPECT_EQ(AppMain::Inst().SaveMgr()->GetString(LangUtils::kPrefKey), "zh");
  EXPECT_EQ(GameData::Player()->PlayerName(), "Ada");
  // The popup was built again: the one shown now reads Chinese and marks its language.
  SetPanel* again = Views().GetView<SetPanel>(ViewName::Set);
  ASSERT_TRUE(Views().IsShown(ViewName::Set));
  EXPECT_EQ(Child<ui::GTextField>(again, "langlabel")->Text(), "语言");
  EXPECT_TRUE(Child<ui::GButton>(again, "lang1")->Selected());
  Frames(12);
  Click(again, "lang0");
  EXPECT_EQ(LangUtils::Current(), TextLang::En);
  // Fetched once more, since this second switch rebuilt the popup too.
  EXPECT_EQ(Child<ui::GTextField>(Views().GetView<SetPanel>(ViewName::Set), "langlabel")->Text(), "Language");
}

// --- role selection ---

class RoleSelectTest : public MenuTest {
 protected:
  RoleSelectPanel* Open(const char* roles) {
    // The override comes before the panel is fetched, so that the list is filled from the
    // fixture's roles and not from the shipped ones.
    platform::Assets::Inst().SetConfigOverride(Fixture(roles));
    RoleSelectPanel* p = Views().GetView<RoleSelectPanel>(ViewName::RoleSelect);
    p->Show();
    Frames(12);
    return p;
  }
  // Takes the position in the list, counted from 0, which is not the role's id: with these
  // fixtures index 2 is role 3. The tap goes to the item's centre on screen. As in Click, a failed
  // ASSERT ends this helper alone.
  static void TapItem(RoleSelectPanel* p, int index) {
    auto* list = Child<ui::GList>(p, "rolelist");
    ASSERT_LT(index, list->NumItems());
    ui::InputSim::Tap(ui::InputSim::CenterOf(*list->GetChildAt(index)));
  }
  static std::string Text(RoleSelectPanel* p, const char* name) { return Child<ui::GTextField>(p, name)->Text(); }
  static int Selected(RoleSelectPanel* p) { return Child<ui::GList>(p, "rolelist")->SelectedIndex(); }
};

TEST_F(RoleSelectTest, ALockedRoleIsShownWithItsPriceAndTheBuyButtonInPlaceOfStart) {
  RoleSelectPanel* p = Open("screens-roles");
  EXPECT_EQ(Child<ui::GList>(p, "rolelist")->NumItems(), 3);
  EXPECT_EQ(p->SelectRoleId(), 1);
  EXPECT_EQ(Text(p, "name"), "Warden");
  EXPECT_EQ(Text(p, "hp"), "70");
  EXPECT_EQ(Text(p, "card"), "3");
  EXPECT_EQ(Text(p, "soul"), "50");
  EXPECT_TRUE(Child<ui::GObject>(p, "startbtn")->IsShown());
  EXPECT_FALSE(Child<ui::GObject>(p, "buybtn")->IsShown());

  // Set before the tap, because the price line shown for a locked role states the player's money.
  GameData::Player()->SetMoney(120);
  TapItem(p, 2);  // Reaver: open in the table, but not bought by this player
  EXPECT_EQ(p->SelectRoleId(), 3);
  EXPECT_EQ(Text(p, "name"), "Reaver");
  EXPECT_EQ(Text(p, "hp"), "85");
  EXPECT_EQ(Text(p, "card"), "5");
  EXPECT_EQ(Text(p, "soul"), "60");
  EXPECT_EQ(Selected(p), 2);
  EXPECT_FALSE(Child<ui::GObject>(p, "startbtn")->IsShown());
  // The ad button is another way to start a run, so it must be gone for a locked role as well.
  EXPECT_FALSE(Child<ui::GObject>(p, "adbtn")->IsShown());
  ASSERT_TRUE(Child<ui::GObject>(p, "buybtn")->IsShown());
  EXPECT_EQ(Child<ui::GButton>(p, "buybtn")->Title(), "Unlock 400");
  EXPECT_EQ(Text(p, "price"), "Price: 400 money - you have 120");
  EXPECT_THAT(Text(p, "lockhint"), ::testing::HasSubstr("money piles"));

  TapItem(p, 0);
  EXPECT_TRUE(Child<ui::GObject>(p, "startbtn")->IsShown()) << "the Warden is unlocked";
}

// With three difficulties, stepping back from 0 lands on 2 and stepping on from 2 lands on 0. The
// panel's level, the controller's page and the text are compared because they have to move
// together.
TEST_F(RoleSelectTest, DifficultyWrapsBothWaysAndTheControllerFollows) {
  RoleSelectPanel* p = Open("screens-roles");
  ui::Controller* c1 = Content(p).GetController("c1");
  EXPECT_EQ(p->CurLevel(), 0);
  Click(p, "prebtn");
  EXPECT_EQ(p->CurLevel(), 2);
  EXPECT_EQ(c1->SelectedIndex(), 2);
  EXPECT_EQ(Text(p, "difftext"), "Nightmare");
  Click(p, "nextbtn");
  EXPECT_EQ(p->CurLevel(), 0);
  EXPECT_EQ(c1->SelectedIndex(), 0);
  Click(p, "nextbtn");
  EXPECT_EQ(p->CurLevel(), 1);
  EXPECT_EQ(Text(p, "difftext"), "Hard");
}

TEST_F(RoleSelectTest, StartingARoleThePlayerHasNotUnlockedIsRefusedWithTheTip) {
  // Reaver is open in the table, but the new player has unlocked only the Warden.
  RoleSelectPanel* p = Open("screens-roles");
  TapItem(p, 2);
  ASSERT_EQ(p->SelectRoleId(), 3);
  // Empties the captured log, so the search below sees just what the two start attempts wrote.
  platform::Log::TakeCaptured();
  // The handlers are called directly because the start and ad buttons are hidden for a locked
  // role; the refusal must not depend on the buttons being out of reach.
  p->clickOk();
  p->clickAdStart();
  EXPECT_TRUE(Views().IsShown(ViewName::RoleSelect));
  EXPECT_EQ(GameData::Player()->Role, nullptr) << "no run began";
  for (auto& l : platform::Log::TakeCaptured()) EXPECT_EQ(l.text.find("adsupport"), std::string::npos) << "no ad asked";
  // Both refusals float the locked-role tip over the screen.
  int tips = 0;
  for (int i = 0; i < ui::GRoot::Inst().NumChildren(); ++i)
    if (auto* tip = dynamic_cast<ui::GComponent*>(ui::GRoot::Inst().GetChildAt(i)); tip && tip->name == "TipDialog") {
      ++tips;
      EXPECT_EQ(tip->GetChild("tip")->Text(), "This role is still locked.");
    }
  // One tip for each handler: a refusal without a tip would give 1.
  EXPECT_EQ(tips, 2);
  Frames(200);  // the tips go when their transition ends
  // The one child left is the role selection's own view, so neither tip stays behind.
  EXPECT_EQ(ui::GRoot::Inst().NumChildren(), 1);
}

TEST_F(RoleSelectTest, WithTheFirstRoleLockedItIsShownLockedAndStartIsRefused) {
  // Takes role 1 off the new player's list. The panel still opens on the first entry, locked or
  // not, instead of moving on to an open role.
  GameData::Player()->OpenRoleList = {2};
  RoleSelectPanel* p = Open("screens-roles-firstlocked");
  EXPECT_EQ(p->SelectRoleId(), 1);
  EXPECT_EQ(Text(p, "name"), "Warden");
  EXPECT_TRUE(Child<ui::GObject>(p, "buybtn")->IsShown());
  EXPECT_FALSE(p->checkStart());
  EXPECT_EQ(GameData::Player()->Role, nullptr);
}

// Returns the text of every tip still floating, in child order. Tips from an earlier step count
// too until their transition has ended.
std::vector<std::string> TipTexts() {
  std::vector<std::string> out;
  for (int i = 0; i < ui::GRoot::Inst().NumChildren(); ++i)
    if (auto* tip = dynamic_cast<ui::GComponent*>(ui::GRoot::Inst().GetChildAt(i)); tip && tip->name == "TipDialog")
      out.push_back(tip->GetChild("tip")->Text());
  return out;
}

// The price is 400. The cases lie just below it, at nothing, exactly on it and well above: 399 is
// refused with 1 missing, 400 is enough and leaves 0, and 1000 leaves 600.
TEST_F(RoleSelectTest, BuyingARoleTakesExactlyItsPriceOpensItAndSavesAtOnce) {
  struct Case {
    int money;
    bool bought;
    std::vector<std::string> tips;
  };
  const Case cases[] = {
      {399, false, {"Not enough money: 1 more needed."}},
      {0, false, {"Not enough money: 400 more needed."}},
      {400, true, {"Reaver has joined your heroes!"}},
      {1000, true, {"Reaver has joined your heroes!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    // A new user in each pass, otherwise the role bought in one case would already be open in the
    // next.
    GameData::CreateUser();
    SaveManager* saves = AppMain::Inst().SaveMgr();
    GameData::Player()->SetMoney(c.money);
    // Saved before the purchase so that the file holds this case's money; after a refusal the same
    // amount must still be found in it.
    ASSERT_TRUE(saves->SaveUser());
    RoleSelectPanel* p = Open("screens-roles");
    TapItem(p, 2);
    Click(p, "buybtn");
    EXPECT_EQ(TipTexts(), c.tips);
    const auto& open = GameData::Player()->OpenRoleList;
    EXPECT_EQ(open, (c.bought ? std::vector<int>{1, 3} : std::vector<int>{1}));
    EXPECT_EQ(GameData::Player()->Money(), c.bought ? c.money - 400 : c.money);
    EXPECT_EQ(Child<ui::GObject>(p, "startbtn")->IsShown(), c.bought);
    EXPECT_EQ(Child<ui::GObject>(p, "buybtn")->IsShown(), !c.bought);
    // The save holds the purchase at once; a refusal changed nothing in it.
    const std::string saved = saves->LoadUser();
    // Matches the saved text literally, so the key's name, the order of the ids and the lack of
    // spaces all matter.
    EXPECT_THAT(saved, ::testing::HasSubstr(c.bought ? R"("OpenRoleList":[1,3])" : R"("OpenRoleList":[1])"));
    EXPECT_THAT(saved, ::testing::HasSubstr("\"Money\":" + std::to_string(GameData::Player()->Money())));
    // Disposed so that the next pass builds the panel for its own new user; the frames after it
    // clear this pass's tips before TipTexts counts again.
    p->Dispose();
    Frames(200);  // the tips go
  }
}

}  // namespace
}  // namespace pelto::test
