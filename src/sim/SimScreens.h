#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreen.h"
#include "battle/ScreenRecorder.h"
#include "items/ShopFuns.h"
#include "platform/WorldPtr.h"

namespace pelto {

// The screens of a simulated run: the views' state with no pictures and no
// history. A shop's wares are drawn when it opens, as its screen draws them,
// so the game's generator sees the same draws as in the game.
class SimScreens : public ScreenRecorder {
 public:
  SimScreens() : ScreenRecorder(0) {}
  void Show(const ScreenRequest& request) override;
  void HideView(const std::string& view) override;
  void DisposeView(const std::string& view) override;
  void DisposeViews(std::uint32_t requestBits) override;
  void HideRequest(std::size_t requestIndex) override;
  void DisposeRequest(std::size_t requestIndex) override;
  // Grows with every show, hide and disposal: what waits changes only then.
  std::uint64_t Changes() const { return changes; }

  // The wares of the shop opened last.
  ShopStock shop;

 private:
  std::uint64_t changes = 0;
};

// The battle screen of a simulated run: it shows nothing, as a battle with no
// screen, without the logging of each missing view operation. A monster's
// death still takes its time and no view refreshes.
class SimBattleScreen final : public BattleScreen {
 public:
  bool ShowsNothing() const override { return true; }
  void PlayStepStart(int) override {}
  void PlayMonAttack(const WorldPtr<MonsterData>&) override {}
  void MonsterOnHit(const WorldPtr<MonsterData>&, const WorldPtr<Damage>&, bool) override {}
  void RoleOnHit(const WorldPtr<Damage>&) override {}
  bool MonsterDead(const WorldPtr<MonsterData>&) override { return true; }
  void MoveEffect(int, Vector2) override {}
  void MoneyEffect(int, int, int) override {}
  void PlayMaxActChange(const WorldPtr<MonsterData>&, int) override {}
  void RoleHeadChangeAttrs(int, int) override {}
  void RefreshRoleAttrs() override {}
  bool PlayUnitAttrChange(const WorldPtr<BaseUnitData>&, int, int) override { return false; }
  void RefreshUnitAttrs(const WorldPtr<BaseUnitData>&) override {}
  void SetEndBtnEnabled(bool) override {}
  std::optional<Vector2> UnitItemPos(int) override { return std::nullopt; }
  void ShowCardRange(const std::vector<int>&) override {}
  void HideCardRange() override {}
  void PlaySkillNameOnGrid(int, const std::string&) override {}
  void UpdateKillCount() override {}
  void RoleTurnIdle() override {}
};

}  // namespace pelto
