#include "services/ChannelAnalytics.h"

#include "platform/Log.h"

namespace pelto {
namespace {
void Send(const std::string& name, const std::string& params) {
  platform::Log::Info("analytics " + name + " " + params);
}
std::string Layer(int level, int layer) { return "level=" + std::to_string(level) + " layer=" + std::to_string(layer); }
}  // namespace

ChannelAnalytics& ChannelAnalytics::Inst() {
  static ChannelAnalytics inst;
  return inst;
}

void ChannelAnalytics::Init() { platform::Log::Info("ChannelAnalytics started"); }
void ChannelAnalytics::EnterLayer(int level, int layer) { Send("进入新层", Layer(level, layer)); }
void ChannelAnalytics::SucBattle(int level, int layer) { Send("通关一层", Layer(level, layer)); }
void ChannelAnalytics::FailedBattle(int level, int layer) { Send("该层失败", Layer(level, layer)); }
void ChannelAnalytics::FinishLevel(int level, int roleid) {
  Send("完成难度", "roleid=" + std::to_string(roleid) + " level=" + std::to_string(level));
}
void ChannelAnalytics::GetAd(int type) { Send("激励广告", "adtype=" + std::to_string(type)); }
void ChannelAnalytics::RewardAd(int type) { Send("激励广告完成奖励", "adtype=" + std::to_string(type)); }
void ChannelAnalytics::GetCard(int id) { Send("获得卡牌", "cardid=" + std::to_string(id)); }
void ChannelAnalytics::GetTreasure(int id) { Send("获得法宝", "tid=" + std::to_string(id)); }

}  // namespace pelto
