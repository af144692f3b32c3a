#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DriverRun.h"
#include "FreshWorld.h"
#include "abilities/AbilityViews.h"
#include "abilities/BuffData.h"
#include "abilities/SkillCreater.h"
#include "abilities/SkillData.h"
#include "actions/ActionMgr.h"
#include "app/AppMain.h"
#include "app/GEventCenter.h"
#include "app/RandomUtil.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "battle/BattleRound.h"
#include "battle/BattleTick.h"
#include "battle/RoleActStep.h"
#include "battle/ScreenRecorder.h"
#include "config/ConfigManager.h"
#include "items/CardData.h"
#include "items/CardFuns.h"
#include "items/RoleExData.h"
#include "items/RoleExUtils.h"
#include "items/TreasureData.h"
#include "platform/Assets.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/WorldPtr.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/MonsterData.h"
#include "units/RoleData.h"

namespace pelto::test {

// A run of the abilities-basic role on a hand-built layer, in a world of its
// own: monsters are placed where a test wants them, the timeline runs frame by
// frame until idle.
class AbilitiesTest : public ::testing::Test {
  FreshWorld world_;

 public:
  void SetUp() override {
    platform::Assets::Inst().SetConfigOverride(Fixture("abilities-basic"));
    AppMain::Inst().StartRules();
    Screens::Register(&screens);
    EventCenter::Inst().SetObserver([this](const std::string& key) { events.push_back(key); });
    platform::Log::SetEcho(false);
    platform::Log::SetCapture(true);
    RandomUtil::Seed(11);
    GameData::CreateUser();
    GameData::Player()->CreateRole(1, 0, false);
    role = GameData::Player()->Role;
    auto& mgr = BattleMgr::Inst();
    mgr.Bdata = MakeWorldPtr<BattleData>();
    mgr.Bdata->Create(1, 0);
    mgr.Round = MakeWorldPtr<BattleRound>();
    mgr.Round->CurRound = 1;
    mgr.ActMgr = MakeWorldPtr<ActionMgr>();
    mgr.ActMgr->Init();
    mgr.Role = role;
    // The role's turn, where cards may be played; not entered, so nothing queues.
    mgr.BStep = MakeWorldPtr<RoleActStep>();
    Ex().HandCardList.clear();
    Ex().UnUseCardList.clear();
    Ex().UsedCardList.clear();
    platform::Log::TakeCaptured();
    events.clear();
  }

  void TearDown() override { platform::Log::SetEcho(true); }

  // The screens the rules asked for in this test.
  ScreenRecorder screens;

  RoleExData& Ex() { return *role->Exdata; }
  BattleData& Bdata() { return *BattleMgr::Inst().Bdata; }

  // A monster of row id on cell with exact numbers; shown unless hidden.
  WorldPtr<MonsterData> Mon(int cell, int hp = 50, int def = 0, int atk = 0, int id = 1, bool shown = true) {
    auto m = MakeWorldPtr<MonsterData>();
    m->Create(id, 1);
    if (!shown) Bdata().CloseList.push_back(cell);
    m->SetPos(cell);
    m->Attr.SetAttr(AttrConst::Hp, hp, false);
    m->Attr.SetAttr(AttrConst::Def, def, false);
    m->Attr.SetAttr(AttrConst::Atk, atk, false);
    Bdata().MonList.push_back(m);
    return m;
  }
  // Gives a monster the skill row id as a passive skill.
  WorldPtr<SkillData> Give(const WorldPtr<MonsterData>& m, int skillId) {
    auto s = SkillCreater::Inst().CreateSkill(skillId, false);
    s->Init(m, 3, m->UnitId, false);
    m->AddSkill(s);
    return s;
  }

  // Runs the timeline until nothing plays.
  void Settle() {
    if (!BattleMgr::Exists() || !BattleMgr::Inst().ActMgr) return;
    auto mgr = BattleMgr::Inst().ActMgr;
    for (int i = 0; i < 5000 && mgr->playing; ++i) platform::FrameClock::Inst().Step();
  }
  // A card of row id put into the hand.
  WorldPtr<CardData> Hand(int id) {
    auto c = CardData::CreateById(id);
    Ex().HandCardList.push_back(c);
    return c;
  }
  // Plays card id from the hand on cell and lets the timeline run.
  WorldPtr<CardData> Play(int id, int cell = 0) {
    auto c = Hand(id);
    c->ActiveTick(cell);
    Settle();
    return c;
  }
  void Tick(int type, const WorldPtr<BattleUnitData>& ticker = nullptr, const TickObj& obj = {}) {
    BattleTick::Tick(type, ticker, obj);
    Settle();
  }
  WorldPtr<TreasureData> Treasure(int id) {
    auto t = TreasureData::CreateById(id);
    RoleExUtils::AddTreasure(t);
    Settle();
    return t;
  }
  // Cards put on the draw pile, in order.
  void Deck(const std::vector<int>& ids) {
    for (int id : ids) Ex().UnUseCardList.push_back(CardData::CreateById(id));
  }

  static int Hp(const WorldPtr<BattleUnitData>& u) { return u->Attr.GetAttr(AttrConst::Hp); }
  static int Def(const WorldPtr<BattleUnitData>& u) { return u->Attr.GetAttr(AttrConst::Def); }
  static int Atk(const WorldPtr<BattleUnitData>& u) { return u->Attr.GetAttr(AttrConst::Atk); }
  int RoleHp() { return Hp(role); }
  void SetRole(int key, int v) { role->Attr.SetAttr(key, v, false); }

  bool Logged(const std::string& text) {
    for (auto& line : platform::Log::TakeCaptured())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }

  WorldPtr<RoleData> role;
  std::vector<std::string> events;
};

}  // namespace pelto::test
