#include "net/RankUtils.h"

#include "app/AppMain.h"
#include "app/Util.h"
#include "net/HttpNetManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace pelto {
namespace {
// A leaderboard list is a few hundred entries; anything far larger is refused.
constexpr size_t kMaxListBytes = 4u << 20;

HttpNetManager* Net() {
  auto* net = AppMain::Inst().HttpNetMgr();
  if (!net) platform::Log::Error("HttpNetManager is not registered");
  return net;
}
}  // namespace

std::string RankUtils::ServerUrl() {
  std::string url = platform::Prefs::Inst().GetString(kServerUrlKey, kDefaultServerUrl);
  if (url.empty()) url = kDefaultServerUrl;
  if (url.back() != '/') url += '/';
  return url;
}

void RankUtils::SetServerUrl(const std::string& url) { platform::Prefs::Inst().SetString(kServerUrlKey, url); }

void RankUtils::ReportRankData(const RankData& rank) {
  auto* net = Net();
  if (!net) return;
  net->HttpPost(ServerUrl() + reportRandUrl, nlohmann::ordered_json(rank).dump(), [](const std::string&) {
    platform::Log::Info("rank reported");
  });
}

void RankUtils::GetRankList(std::function<void(const std::string&)> callback) {
  auto* net = Net();
  if (!net) return;
  net->HttpGet(ServerUrl() + getRankUrl, std::move(callback));
}

std::vector<RankData> RankUtils::DecodeRankList(const std::string& text) {
  if (text.empty()) return {};
  auto raw = StringUtils::Base64Decode(text);
  if (!raw) {
    platform::Log::Error("rank list ignored: the answer is not Base64");
    return {};
  }
  auto plain = Util::DecompressBytes(*raw, kMaxListBytes);
  if (!plain) {
    platform::Log::Error("rank list ignored: the answer is not gzip, is cut short or is too large");
    return {};
  }
  auto j = nlohmann::ordered_json::parse(plain->begin(), plain->end(), nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    platform::Log::Error("rank list ignored: the answer is not a JSON array");
    return {};
  }
  try {
    return j.get<std::vector<RankData>>();
  } catch (const nlohmann::json::exception& e) {
    platform::Log::Error(std::string("rank list ignored: ") + e.what());
    return {};
  }
}

}  // namespace pelto
