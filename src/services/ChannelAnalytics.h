#pragma once
#include <memory>
#include <string>

#include "battle/Outlets.h"
#include "platform/AnalyticsSdk.h"

namespace pelto {
namespace platform {
class AnalyticsFile;
}

// Analytics events of a run: the rules' analytics outlet in the game. Each
// event is a fixed name, the value 0 and its parameters in order, handed to
// the analytics service; on the desktop that is "analytics.jsonl" in the data
// folder (platform::AnalyticsFile). The app id and the channel are the
// preferences below, these defaults when unset.
class ChannelAnalytics : public AnalyticsOutlet {
 public:
  static ChannelAnalytics& Inst();  // the current world's
  ChannelAnalytics();
  ~ChannelAnalytics() override;

  static constexpr const char* kAppIdKey = "Pelto_AnalyticsAppId";
  static constexpr const char* kDefaultAppId = "5e0c3a9b7d1f24c68a0e3b5d7f9c1a2e";
  static constexpr const char* kChannelKey = "Pelto_AnalyticsChannel";
  static constexpr const char* kDefaultChannel = "desktop";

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

  // Waits until the desktop's file holds every event sent (the driver).
  void Flush();
  std::string AppId, Channel;

 private:
  void Send(const std::string& name, const platform::AnalyticsSdk::Params& params);
  platform::AnalyticsSdk::Params Layer(int level, int layer) const;
  std::unique_ptr<platform::AnalyticsFile> sdk;
};

}  // namespace pelto
