#pragma once
#include <string>

#include "battle/Outlets.h"

namespace pelto {

// Analytics events of a run: the rules' analytics outlet in the game. The
// desktop build has no analytics SDK; events are only logged until the
// analytics adapter is built.
class ChannelAnalytics : public AnalyticsOutlet {
 public:
  static ChannelAnalytics& Inst();

  void Init();
  void EnterLayer(int level, int layer) override;
  void SucBattle(int level, int layer) override;
  void FailedBattle(int level, int layer) override;
  void FinishLevel(int level, int roleid) override;
  void GetAd(int type);
  void RewardAd(int type);
  void GetCard(int id) override;
  void GetTreasure(int id) override;
  void SelectRole(int roleid) override {}
  void UseKillSkill(int skillid) override {}
  void UseBox(int num) {}
  void DreamId(int id) {}
};

}  // namespace pelto
