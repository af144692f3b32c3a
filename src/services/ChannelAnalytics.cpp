/*
 * Sends named game events with their parameters to the analytics file in the data folder. Init
 * reads the app id and channel from the preferences and opens the file; the event methods build
 * their parameters and pass through Send, which writes them and logs a failure. Events sent before
 * Init are dropped without a log line.
 */
#include "services/ChannelAnalytics.h"

#include <filesystem>

#include "platform/AnalyticsFile.h"
#include "platform/DataFolder.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"

namespace pelto {
namespace {
using Params = platform::AnalyticsSdk::Params;
constexpr int kValue = 0;  // every event's value
}  // namespace

ChannelAnalytics& ChannelAnalytics::Inst() { return WorldLocal<ChannelAnalytics>(); }

// Constructor and destructor are defined here because the header only forward-declares
// AnalyticsFile, and the unique_ptr member needs the complete type to delete it.
ChannelAnalytics::ChannelAnalytics() = default;
ChannelAnalytics::~ChannelAnalytics() = default;

void ChannelAnalytics::Init() {
  // A repeated call keeps the open file and the id and channel read the first time.
  if (sdk) return;
  platform::Prefs& prefs = platform::Prefs::Inst();
  AppId = prefs.GetString(kAppIdKey, kDefaultAppId);
  Channel = prefs.GetString(kChannelKey, kDefaultChannel);
  const std::string path =
      (std::filesystem::path(platform::DataFolder::Path()) / platform::AnalyticsFile::kFileName).string();
  platform::Log::Info("ChannelAnalytics init: channel " + Channel);
  sdk = std::make_unique<platform::AnalyticsFile>(path);
  sdk->SetBackgroundSession(true);
  sdk->Init(AppId, Channel, "");
}

void ChannelAnalytics::Flush() {
  if (sdk) sdk->Flush();
}

void ChannelAnalytics::Send(const std::string& name, const Params& params) {
  if (!sdk) return;
  sdk->OnEvent(name, kValue, params);
  // TakeError is asked after each event, so a failed write is logged next to the event that caused
  // it and the game goes on.
  if (std::string error = sdk->TakeError(); !error.empty()) platform::Log::Error("analytics not written: " + error);
}

Params ChannelAnalytics::Layer(int level, int layer) const {
  const auto& player = GameData::Player();
  // Without a player the role is sent as -1, so the event keeps its three parameters.
  return {{"level", level}, {"layer", layer}, {"role", player ? player->RoleId : -1}};
}

void ChannelAnalytics::EnterLayer(int level, int layer) { Send("进入新层", Layer(level, layer)); }
void ChannelAnalytics::SucBattle(int level, int layer) { Send("通关一层", Layer(level, layer)); }
void ChannelAnalytics::FailedBattle(int level, int layer) { Send("该层失败", Layer(level, layer)); }
void ChannelAnalytics::FinishLevel(int level, int roleid) { Send("完成难度", {{"roleid", roleid}, {"level", level}}); }
void ChannelAnalytics::GetAd(int type) { Send("激励广告", {{"adtype", type}}); }
void ChannelAnalytics::RewardAd(int type) { Send("激励广告完成奖励", {{"adtype", type}}); }
void ChannelAnalytics::GetCard(int id) { Send("获得卡牌", {{"cardid", std::to_string(id)}}); }
void ChannelAnalytics::GetTreasure(int id) { Send("获得法宝", {{"tid", std::to_string(id)}}); }

}  // namespace pelto
