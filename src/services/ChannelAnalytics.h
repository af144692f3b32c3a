#pragma once
#include <string>

namespace pelto {

// Analytics events of a run. The desktop build has no analytics SDK; events
// are only logged until the analytics adapter is built.
class ChannelAnalytics {
 public:
  static void Init();
  static void EnterLayer(int level, int layer);
  static void SucBattle(int level, int layer);
  static void FailedBattle(int level, int layer);
  static void FinishLevel(int level, int roleid);
  static void GetAd(int type);
  static void RewardAd(int type);
  static void GetCard(int id);
  static void GetTreasure(int id);
  static void SelectRole(int roleid) {}
  static void UseKillSkill(int skillid) {}
  static void UseBox(int num) {}
  static void DreamId(int id) {}
};

}  // namespace pelto
