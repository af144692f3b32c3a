// The battle's floating numbers, flashes and flights on the real battle
// screen in-process, and the same seeded run with and without a screen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "actions/UnitHitAction.h"
#include "app/AppMain.h"
#include "app/DecoRandom.h"
#include "app/GameRoot.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/LayerFlow.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Timers.h"
#include "platform/ui/Tweener.h"
#include "ui/battle/BattleCenterFrame.h"
#include "ui/battle/BattleDownFrame.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/MonsterGrid.h"
#include "ui/battle/RoleHeadItem.h"
#include "ui/presentation/AttrChangeHud.h"
#include "ui/presentation/EffectItem.h"
#include "ui/presentation/EffectPool.h"
#include "ui/presentation/HudPool.h"
#include "ui/presentation/HudTextItem.h"
#include "ui/presentation/MoneyEft.h"
#include "ui/presentation/MoveEffect.h"
#include "ui/presentation/TweenUtil.h"
#include "ui/screens/ViewManager.h"
#include "units/AttrConst.h"
#include "units/Damage.h"
#include "units/DmgConst.h"
#include "units/MonsterData.h"

namespace pelto {
namespace {

// Tests wait in frames rather than in real time. Sixty steps make one second of play, so
// Frames(90) lets a second and a half pass.
void Frames(int n) {
  for (int i = 0; i < n; ++i) platform::FrameClock::Inst().Step();
}

// The sign is the caller's: a loss is passed as a negative number and a recovery as a positive
// one.
WorldPtr<Damage> Dmg(int num, int type, int effect = DmgConst::Effect_Normal) {
  return MakeWorldPtr<Damage>(num, type, effect);
}

// The shipped game in-process on layer 1, its battle screen built, every
// effect of the start played out.
class PresentationTest : public testing::Test {
  // Declared before the other members, so it is built first and destroyed last. The world pointers
  // in mons are released while this world still exists.
  test::FreshWorld world_;

 protected:
  // The data folder is set before the game is created, and the generator is seeded before the run
  // starts, so each test begins from the same layer. A fatal failure here skips the test body, but
  // TearDown still runs.
  void SetUp() override {
    platform::Log::SetEcho(false);
    platform::DataFolder::Set(data.Path());
    platform::Assets::Inst().SetConfigOverride("");
    GameRoot::OnCreate();
    ViewManager* views = AppMain::Inst().ViewMgr();
    // Loops over a copy of the names, because disposing a view changes which views are shown.
    for (auto name : std::vector<std::string>(views->ShownViews())) views->DisposeView(name);
    RandomUtil::Seed(5);
    LayerFlow::StartRun(1, 0, false);
    // Ten seconds of frames let the start's effects finish. Tests that count items in use rely on
    // starting from none.
    Frames(600);
    panel = BattlePanel::Current();
    ASSERT_NE(panel, nullptr);
    mons = BattleMgr::Inst().Bdata->MonList;
    // Tests index monsters 0 to 2 without checking, so fewer than three must stop them here.
    ASSERT_GE(mons.size(), 3u);
  }
  void TearDown() override {
    // The screen goes before the battle it shows. One test disposes this view itself, so the call
    // also comes when the view is already gone.
    AppMain::Inst().ViewMgr()->DisposeView("Battle");
    BattleMgr::Dipose();
  }

  // Looked up anew on each call. Tests compare the returned address with an effect's owner to tell
  // which monster it plays on.
  MonsterGrid* View(size_t i) const { return panel->CenterFrame->MonsterView(*mons[i]); }
  // Tells the panel of the hit directly, without a UnitHitAction, so the number and the flash are
  // there before any frame is stepped.
  void Hit(size_t i) { panel->MonsterOnHit(mons[i], Dmg(-3, DmgConst::Type_phy), true); }
  // Finished items stay in the pool with their flag cleared, so the pool's size says how many were
  // built and this count says how many are playing.
  static int InUse() {
    int n = 0;
    for (auto& h : HudPool::Pool()) n += h->UseFlag() ? 1 : 0;
    return n;
  }
  // Counts direct children only. The cast also accepts types derived from T.
  template <class T>
  static int ChildrenOf(const ui::GComponent& c) {
    int n = 0;
    for (int i = 0; i < c.NumChildren(); ++i) n += dynamic_cast<T*>(c.GetChildAt(i)) ? 1 : 0;
    return n;
  }

  test::TempDir data;
  BattlePanel* panel = nullptr;
  std::vector<WorldPtr<MonsterData>> mons;
};

// Three hits with no frame between them must need three items. Once those have played out, a
// fourth hit must take the pool's first item and build nothing.
TEST_F(PresentationTest, SimultaneousHitsTakeTheirOwnItemsAndTheNextHitReusesTheFirst) {
  ASSERT_EQ(InUse(), 0);
  for (size_t i = 0; i < 3; ++i) Hit(i);
  const auto& pool = HudPool::Pool();
  ASSERT_EQ(InUse(), 3);
  std::set<HudTextItem*> distinct;
  // A set drops repeated pointers, so equal sizes mean that no item sits in the pool twice.
  for (auto& h : pool) distinct.insert(h.get());
  EXPECT_EQ(distinct.size(), pool.size());
  // Each flash plays on its own monster's view.
  std::set<ui::GComponent*> owners;
  for (auto& fx : EffectPool::Pool())
    if (fx->UseFlag()) owners.insert(fx->Owner());
  EXPECT_EQ(owners, (std::set<ui::GComponent*>{View(0), View(1), View(2)}));

  Frames(90);
  EXPECT_EQ(InUse(), 0);
  for (auto& h : pool) EXPECT_FALSE(h->Visible()) << "a finished number left on screen";
  for (auto& fx : EffectPool::Pool()) EXPECT_EQ(fx->Parent(), nullptr) << "a finished flash still attached";

  // The sizes are copied because pool is a reference to the live pool and would show any growth on
  // both sides of the comparison.
  const size_t built = pool.size(), flashes = EffectPool::Pool().size();
  Hit(2);
  EXPECT_EQ(pool.size(), built) << "a new number built while free ones were waiting";
  EXPECT_TRUE(pool[0]->UseFlag());
  EXPECT_EQ(InUse(), 1);
  EXPECT_EQ(EffectPool::Pool().size(), flashes);
  // A reused flash must be moved to the view of the monster now hit, not stay with the owner of
  // its earlier use.
  EXPECT_EQ(EffectPool::Pool()[0]->Owner(), View(2));
}

// Goes through the real hit action, unlike Hit(), and steps one frame at a time to find the exact
// frame on which the hit points change.
TEST_F(PresentationTest, AHitsNumberFlashAndSoundLandOnTheFrameItsHitPointsDrop) {
  auto mon = mons[0];
  mon->IsShow = true;
  auto& played = platform::Audio::Inst().PlayedEffects();
  // Sounds recorded during the start would otherwise count as sounds before the hit.
  played.clear();
  const int hp = mon->Attr.GetAttr(AttrConst::Hp);
  UnitHitAction::Create(mon, Dmg(-2, DmgConst::Type_true), nullptr);
  int frames = 0;
  // The checks run before each step, the first of them right after the action is made. The loop
  // ends on the first frame with changed hit points, or after 120 frames if they never change.
  for (; frames < 120 && mon->Attr.GetAttr(AttrConst::Hp) == hp; ++frames) {
    ASSERT_EQ(InUse(), 0) << "a number before the hit, frame " << frames;
    ASSERT_TRUE(played.empty()) << "a sound before the hit, frame " << frames;
    Frames(1);
  }
  // Tells a landed hit from a loop that ran out: a damage of -2 must leave exactly hp - 2.
  ASSERT_EQ(mon->Attr.GetAttr(AttrConst::Hp), hp - 2);
  // The drop must come on a later frame, not while the action is being created; otherwise the
  // checks in the loop would never have run.
  EXPECT_GT(frames, 0);
  EXPECT_EQ(InUse(), 1);
  EXPECT_FALSE(played.empty());
  bool flash = false;
  // One pooled flash must meet all three conditions at once: in use, playing "hit" and owned by
  // the struck monster's view.
  for (auto& fx : EffectPool::Pool()) flash |= fx->UseFlag() && fx->Playing() == "hit" && fx->Owner() == View(0);
  EXPECT_TRUE(flash);
}

TEST_F(PresentationTest, APoolEmptiesWithTheScreenAndTheNextBattleBuildsNewItems) {
  // Puts an item in the pool first, so finding it empty afterwards proves that disposing the
  // screen cleared it.
  Hit(0);
  ASSERT_FALSE(HudPool::Pool().empty());
  AppMain::Inst().ViewMgr()->DisposeView("Battle");
  EXPECT_TRUE(HudPool::Pool().empty());
  EXPECT_TRUE(EffectPool::Pool().empty());
  EXPECT_TRUE(HudPool::AttrPool().empty());
}

TEST_F(PresentationTest, NumbersPickTheirColourAndCriticalPages) {
  struct Case {
    int num, type, effect;
    std::string text;
    int colour, crit;
  };
  const Case cases[] = {
      {-4, DmgConst::Type_phy, DmgConst::Effect_Normal, "-4", 0, 0},
      {-9, DmgConst::Type_magic, DmgConst::Effect_Crit, "-9", 1, 1},
      {-5, DmgConst::Type_true, DmgConst::Effect_Normal, "-5", 2, 0},
      {6, DmgConst::Type_RecvHp, DmgConst::Effect_Normal, "6", 3, 0},
      // A miss reads "miss" on its own page whatever the damage type.
      {-5, DmgConst::Type_magic, DmgConst::Effect_Miss, "miss", HudTextItem::PageMiss, 0},
      {-5, DmgConst::Type_phy, DmgConst::Effect_Miss, "miss", HudTextItem::PageMiss, 0},
  };
  // The text and both pages are read straight after SetData, with no frame stepped. A recovery of
  // 6 reads "6" with no plus sign, unlike the action changes below.
  for (const Case& c : cases) {
    HudTextItem* hud = HudPool::GetDmgHud();
    ASSERT_NE(hud, nullptr);
    hud->SetData(*Dmg(c.num, c.type, c.effect), *View(0));
    EXPECT_EQ(hud->Shown(), c.text) << c.type << "/" << c.effect;
    EXPECT_EQ(hud->ColourPage(), c.colour) << c.type << "/" << c.effect;
    EXPECT_EQ(hud->CritPage(), c.crit) << c.type << "/" << c.effect;
  }
  // Action changes carry an explicit sign, except zero: 2 reads "+2", -2 reads "-2" and 0 reads
  // "0".
  const std::pair<int, std::string> acts[] = {{0, "0"}, {2, "+2"}, {-2, "-2"}};
  for (auto& [num, text] : acts) {
    HudTextItem* hud = HudPool::GetDmgHud();
    hud->PlayMaxAct(num, *View(0));
    EXPECT_EQ(hud->Shown(), text);
    EXPECT_EQ(hud->ColourPage(), HudTextItem::PageAct);
    EXPECT_EQ(hud->CritPage(), 0);
  }
}

// The same loss of 2 attack plays "up" from the pool on a monster but "down" on the role. The
// role's items are children of its portrait and must remove themselves when they finish.
TEST_F(PresentationTest, AMonsterLossRisesAndTheRolesLossSinksOnAOneShotItem) {
  mons[0]->IsShow = true;  // only a revealed monster shows its changes
  panel->PlayUnitAttrChange(mons[0], AttrConst::Atk, -2);
  ASSERT_EQ(HudPool::AttrPool().size(), 1u);
  EXPECT_EQ(HudPool::AttrPool()[0]->Played(), "up");

  RoleHeadItem* head = panel->DownFrame->Head();
  ASSERT_NE(head, nullptr);
  struct Case {
    int value;
    std::string played, shown;
  };
  for (const Case& c : {Case{-2, "down", "-2 Attack"}, Case{3, "up", "+3 Attack"}}) {
    panel->RoleHeadChangeAttrs(AttrConst::Atk, c.value);
    ASSERT_EQ(ChildrenOf<AttrChangeHud>(*head), 1);
    AttrChangeHud* hud = nullptr;
    // The count above was one, so this search finds that single item.
    for (int i = 0; i < head->NumChildren(); ++i)
      if (auto* h = dynamic_cast<AttrChangeHud*>(head->GetChildAt(i))) hud = h;
    EXPECT_EQ(hud->Played(), c.played);
    EXPECT_EQ(hud->Shown(), c.shown);
    Frames(70);
    EXPECT_EQ(ChildrenOf<AttrChangeHud>(*head), 0) << "a one-shot change outlived its transition";
  }
  EXPECT_EQ(HudPool::AttrPool().size(), 1u) << "the role's changes are not pooled";

  // The role's damage number follows the same rule: it is a child of the portrait for its
  // lifetime, and the shared pool must not grow.
  size_t pooled = HudPool::Pool().size();
  panel->RoleOnHit(Dmg(-6, DmgConst::Type_phy));
  EXPECT_EQ(ChildrenOf<HudTextItem>(*head), 1);
  Frames(70);
  EXPECT_EQ(ChildrenOf<HudTextItem>(*head), 0);
  EXPECT_EQ(HudPool::Pool().size(), pooled);
}

// Puts numbers on the role and on every monster at once, then measures each one's left and right
// ends in screen coordinates, so offsets from parents are included.
TEST_F(PresentationTest, NumbersNearAnEdgeStayOnTheScreen) {
  const float screen = ui::GRoot::Inst().Width();
  // The role's portrait sits at the left edge; the left column of cells too.
  panel->RoleHeadChangeAttrs(AttrConst::Def, 1);
  panel->RoleOnHit(Dmg(-12, DmgConst::Type_phy));
  for (size_t i = 0; i < mons.size(); ++i) Hit(i);
  std::vector<ui::GObject*> floating;
  RoleHeadItem* head = panel->DownFrame->Head();
  // Takes all of the portrait's children, including its ordinary parts; the cast in the loop below
  // drops whatever is not a floating number.
  for (int i = 0; i < head->NumChildren(); ++i) floating.push_back(head->GetChildAt(i));
  for (auto& h : HudPool::Pool()) floating.push_back(h.get());
  int checked = 0;
  for (ui::GObject* o : floating) {
    if (!dynamic_cast<HudTextItem*>(o) && !dynamic_cast<AttrChangeHud*>(o)) continue;
    ++checked;
    // Half a unit of slack allows for rounding at either edge.
    EXPECT_GE(o->LocalToGlobal({0, 0}).x, -0.5f);
    EXPECT_LE(o->LocalToGlobal({o->Width(), 0}).x, screen + 0.5f);
  }
  // Keeps the test from passing because nothing was measured.
  EXPECT_GE(checked, 3);
  // A skill's name over the left column.
  panel->PlaySkillNameOnGrid(4, "Rootbound");
  // The text child is measured rather than the effect, since the words are what must stay
  // readable.
  const ui::GObject* name = nullptr;
  for (auto& fx : EffectPool::Pool())
    if (fx->UseFlag() && fx->Playing() == "playtext") name = fx->GetChild("text");
  ASSERT_NE(name, nullptr);
  EXPECT_GE(name->LocalToGlobal({0, 0}).x, -0.5f);
  EXPECT_LE(name->LocalToGlobal({name->Width(), 0}).x, screen + 0.5f);
}

// The flash starts while the monster's view exists and must go on after the view is removed, so it
// has to be attached to something that outlives the view. It must then return to the pool
// undisposed.
TEST_F(PresentationTest, AFlashOutlivesTheDeadMonstersView) {
  ASSERT_TRUE(panel->MonsterDead(mons[0]));
  EffectItem* fx = nullptr;
  for (auto& e : EffectPool::Pool())
    if (e->UseFlag() && e->Playing() == "dead") fx = e.get();
  ASSERT_NE(fx, nullptr);
  BattleMgr::Inst().Bdata->KillMonster(mons[0]);  // the view goes with "DelMon"
  EXPECT_TRUE(fx->UseFlag());
  EXPECT_FALSE(fx->IsDisposed());
  EXPECT_NE(fx->Parent(), nullptr);
  Frames(60);
  EXPECT_FALSE(fx->UseFlag());
  EXPECT_FALSE(fx->IsDisposed()) << "a pooled flash destroyed before the screen";
}

// Tweens begin moving on the frame after they are made: one of d seconds made
// before frame 1 lands on frame 60 d.
TEST(MotionTest, LineAndBezierTweensReachTheirEndsAtTheirTimes) {
  test::FreshWorld world;
  auto obj = std::make_shared<ui::GComponent>();
  // Half a second is 30 frames. After 15 of them a linear tween is half way: x = 10 + 100 / 2 = 60
  // and y = 20 + 50 / 2 = 45.
  auto line = TweenUtil::LineTween(obj.get(), 10, 20, 110, 70, 0.5f);
  // The half-way values below hold only for a linear ease.
  line->SetEase(ui::EaseType::Linear);
  EXPECT_EQ(obj->XY(), (ui::Vec2{10, 20}));
  Frames(15);
  EXPECT_NEAR(obj->X(), 60, 0.01);
  EXPECT_NEAR(obj->Y(), 45, 0.01);
  // Frame 29 must still be moving and frame 30 must finish, which pins the length to the exact
  // frame.
  Frames(14);
  EXPECT_FALSE(line->Completed());
  Frames(1);
  EXPECT_TRUE(line->Completed());
  EXPECT_EQ(obj->XY(), (ui::Vec2{110, 70}));

  int done = 0;
  // The points are given as start (0, 0), end (200, 0), then the two control points (0, -100) and
  // (200, -100).
  auto curve = TweenUtil::BezierTween(
      obj.get(), [&] { ++done; }, 0, 0, 200, 0, 0, -100, 200, -100, 1.0f);
  curve->SetEase(ui::EaseType::Linear);
  Frames(30);
  // Half way along the segment: (0.5^3 * 0 + 3 * 0.5^3 * (0 + 200) + 0.5^3 * 200, 6 * 0.5^3 * -100).
  EXPECT_NEAR(obj->X(), 100, 0.01);
  EXPECT_NEAR(obj->Y(), -75, 0.01);
  // Up to frame 59 the callback must not have run; on frame 60 it runs once, with the object
  // exactly on the end point.
  Frames(29);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(obj->XY(), (ui::Vec2{200, 0}));
}

// y grows downward, so this flight climbs from 800 to 100. Type 1 bends sideways first and type 0
// bends upward first.
TEST(MotionTest, TheFlightBendsTowardItsCorner) {
  const ui::Vec2 s{100, 800}, e{500, 100};
  EXPECT_EQ(MoveEffect::Corner(1, s, e), (ui::Vec2{500, 800})) << "soul: end's x, start's y";
  EXPECT_EQ(MoveEffect::Corner(0, s, e), (ui::Vec2{100, 100})) << "gold: start's x, end's y";
}

TEST_F(PresentationTest, AFlyingIconIsGoneAfterItsTimeShrunkAndFadedToItsEndLook) {
  auto target = std::make_shared<ui::GComponent>();
  ui::GRoot::Inst().AddChild(target);
  target->SetXY(500, 100);
  for (int type : {0, 1}) {
    auto fx = MoveEffect::Create_2(100, 800, type, *target);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Parent(), &ui::GRoot::Inst());
    ui::Vec2 c = MoveEffect::Corner(type, {100, 800}, {500, 100});
    // Early in the flight (the back-out ease is past half the path at 0.15 s)
    // the icon is nearer the corner than the straight line's middle is.
    Frames(9);
    // (300, 450) is the middle of the straight line from (100, 800) to (500, 100). It lies about
    // 403 from either type's corner, so a flight along that line would not pass for a bend.
    float toCorner = std::hypot(fx->X() - c.x, fx->Y() - c.y);
    EXPECT_LT(toCorner, std::hypot(300 - c.x, 450 - c.y)) << "type " << type;
    // 9 + 26 = 35 frames leave the icon still flying; the next one, frame 36 or 0.6 s, must end
    // it.
    Frames(26);
    EXPECT_FALSE(fx->IsDisposed()) << "type " << type << " gone early";
    Frames(1);
    EXPECT_TRUE(fx->IsDisposed()) << "type " << type;
    EXPECT_EQ(fx->Parent(), nullptr);
    // The end look and position are read after disposal, so the last tween step must have been
    // applied before the icon was removed.
    EXPECT_FLOAT_EQ(fx->ScaleX(), MoveEffect::EndLook);
    EXPECT_FLOAT_EQ(fx->ScaleY(), MoveEffect::EndLook);
    EXPECT_FLOAT_EQ(fx->Alpha(), MoveEffect::EndLook);
    EXPECT_EQ(fx->XY(), (ui::Vec2{500, 100}));
  }
}

// The label is made for money type 1 and an amount of 7. It starts at y = 400 and ends at 400 - 70
// = 330, because a smaller y is higher on the screen.
TEST_F(PresentationTest, AMoneyLabelRisesSeventyInOneSecondThenGoes) {
  auto fx = MoneyEft::CreateAt({300, 400}, 1, 7);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->GetChild("num")->Text(), "+7");
  EXPECT_EQ(fx->GetChild("icon")->Icon(), "Image/Money/money_1");
  Frames(59);
  EXPECT_FALSE(fx->IsDisposed());
  Frames(1);
  EXPECT_TRUE(fx->IsDisposed());
  EXPECT_EQ(fx->XY(), (ui::Vec2{300, 330}));
}

// Draws eight numbers undisturbed, then reseeds and draws eight more with five hits before each.
// If a hit took even one number from the game's generator, that draw and those after it would
// shift.
TEST_F(PresentationTest, NumbersDriftWithoutDrawingFromTheGamesGenerator) {
  RandomUtil::Seed(77);
  std::vector<int> alone;
  for (int i = 0; i < 8; ++i) alone.push_back(RandomUtil::Random(0, 1000000));
  RandomUtil::Seed(77);
  std::vector<int> drawn;
  for (int i = 0; i < 8; ++i) {
    for (int k = 0; k < 5; ++k) Hit(k % 3);
    drawn.push_back(RandomUtil::Random(0, 1000000));
  }
  EXPECT_EQ(drawn, alone);
}

// The reference sequence is drawn in a world of its own. Two further worlds then draw in turns,
// and each must still give that sequence from its start.
TEST(DecoRandomTest, EachWorldDriftsOnItsOwnGenerator) {
  std::vector<int> alone;
  {
    test::FreshWorld world;
    for (int i = 0; i < 10; ++i) alone.push_back(DecoRandom::RandomMax(0, HudTextItem::MaxDrift));
  }
  GameWorld a, b;
  std::vector<int> inA, inB;
  auto draw = [](GameWorld& w, std::vector<int>& into, int n) {
    // Makes w the current world only until the lambda returns, so consecutive calls can switch
    // between a and b.
    GameWorld::Scope use(w);
    for (int i = 0; i < n; ++i) into.push_back(DecoRandom::RandomMax(0, HudTextItem::MaxDrift));
  };
  draw(a, inA, 5);
  draw(b, inB, 10);
  // World a must go on from its sixth number, although b has drawn ten in between.
  draw(a, inA, 5);
  EXPECT_EQ(inA, alone);
  EXPECT_EQ(inB, alone);
}

// A run through cells, cards and rounds, with a state line after each step.
std::string SeededRun() {
  // Asks for one state at the start, one after each of 8 taps, and in each of 5 rounds one after
  // each of 3 plays and one after the turn's end: 1 + 8 + 5 * 4 = 29, the count the replay test
  // expects.
  std::ostringstream s;
  s << "newrun 1 0\nrun\nstate\n";
  for (int cell : {5, 9, 6, 10, 0, 15, 4, 8}) s << "tap " << cell << "\nrun\nstate\n";
  for (int round = 0; round < 5; ++round) {
    for (int cell : {5, 6, 9}) s << "play 0 " << cell << "\nrun\nstate\n";
    s << "endturn\nrun\nstate\n";
  }
  return s.str();
}

// Attribute tables with their zero entries dropped. A unit's attribute reads
// 0 whether its key is absent or holds 0, and reading one adds its key at 0
// (AttrData::GetAttr): the battle screen's reads (the hand reads the role's
// cost cut) add keys the rules add only later. The goldens record those keys,
// so the reads stay; the game plays the same either way.
void DropZeroAttrs(nlohmann::ordered_json& j) {
  if (j.is_object() && j.contains("attrs") && j["attrs"].is_object()) {
    // Builds a new object instead of erasing during the loop, which would invalidate the
    // iteration. For example, {"a": 5, "b": 0} becomes {"a": 5}.
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (auto& [k, v] : j["attrs"].items())
      if (v != 0) kept[k] = v;
    j["attrs"] = kept;
  }
  // Goes down through objects and arrays alike, so nested units are reached at any depth; plain
  // values end the recursion.
  if (j.is_structured())
    for (auto& v : j) DropZeroAttrs(v);
}

// The model's members of the state lines: what the screens show is left out,
// and so are the profile's hints still to show (a shown hint leaves the list).
std::vector<nlohmann::ordered_json> ModelStates(const test::DriverResult& r) {
  std::vector<nlohmann::ordered_json> out;
  // Each line is copied, so the erasing below leaves the driver's result whole for the caller,
  // which still reads "screen" and "view" from it.
  for (auto s : r.With("step")) {
    // Erasing a key that an object does not hold does nothing, so lines without a screen need no
    // special case.
    for (const char* key : {"screen", "view", "roleselect"}) s.erase(key);
    if (s.contains("profile") && s["profile"].is_object()) s["profile"].erase("guides");
    DropZeroAttrs(s);
    out.push_back(s);
  }
  return out;
}

// Plays each seed twice with a screen and once without. The two screen runs show that the seed
// alone fixes the game, so a difference from the bare run can be laid to the screen.
TEST(PresentationReplayTest, ASeedPlaysTheSameWithPresentationAndWithNoScreen) {
  for (const char* seed : {"5", "21"}) {
    auto shown = test::RunDriver(SeededRun(), {"--seed", seed});
    auto again = test::RunDriver(SeededRun(), {"--seed", seed});
    auto bare = test::RunDriver(SeededRun(), {"--seed", seed, "--no-screen"});
    ASSERT_EQ(shown.exitCode, 0) << shown.out;
    ASSERT_EQ(bare.exitCode, 0) << bare.out;
    auto a = ModelStates(shown), b = ModelStates(again), c = ModelStates(bare);
    ASSERT_EQ(a.size(), 29u);
    ASSERT_EQ(c.size(), a.size());
    // Confirms that the runs really differ in presentation: one ended on the battle screen and the
    // other had no view to report.
    EXPECT_EQ(shown.LastState()["screen"][0], "Battle");
    EXPECT_FALSE(bare.LastState()["view"].is_object()) << "no-screen still drew a battle screen";
    // Compares state by state and stops at the first mismatch, so the message names the earliest
    // step at which the runs part.
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i], b[i]) << "seed " << seed << " state " << i << " differs between two runs with a screen";
      ASSERT_EQ(a[i], c[i]) << "seed " << seed << " state " << i << " differs without a screen";
    }
  }
}

}  // namespace
}  // namespace pelto
