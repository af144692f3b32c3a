#include "net/RankUtils.h"

#include "app/AppMain.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/RunCalls.h"
#include "items/TreasureData.h"
#include "app/Util.h"
#include "net/HttpNetManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
// A leaderboard list is a few hundred entries; anything far larger is refused.
constexpr size_t kMaxListBytes = 4u << 20;
// Its packed form (Base64 of gzip) is far smaller than the list, so the same
// bound caps the bytes taken from the network before anything is unpacked.
constexpr size_t kMaxListReplyBytes = kMaxListBytes;
constexpr int kReportedTip = 37;  // "reported" word

// The server acknowledges a report with one word; an empty answer is taken as
// an acknowledgement too. Anything else (a portal's page, an error page with a
// 2xx status) means the report was not taken.
bool IsReportAnswer(const std::string& answer) {
  std::string word = answer.substr(0, answer.find_last_not_of(" \r\n") + 1);
  return word.empty() || word == "stored" || word == "kept";
}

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

RankData RankUtils::CreateRank() {
  RankData r;
  auto& player = GameData::Player();
  if (!player) return r;
  r.RoleUid = player->Uid;
  r.RoleName = player->PlayerName();
  r.RoleId = player->RoleId;
  std::shared_ptr<BattleData> bdata = BattleMgr::Exists() ? BattleMgr::Inst().Bdata : nullptr;
  if (bdata) {
    r.GameLevel = bdata->BattleLevel;
    r.GameLayer = bdata->BattleLayer;
  }
  std::shared_ptr<RoleData> role = player->Role;
  if (!role) return r;
  r.Atk = role->Attr.GetAttr(AttrConst::Atk);
  r.Hp = role->Attr.GetAttr(AttrConst::Hp);
  r.HpMax = role->Attr.GetAttr(AttrConst::HpMax);
  if (!role->Exdata) return r;
  r.Score = role->Exdata->Score();
  for (auto& t : role->Exdata->TreasureList)
    if (t) r.TreasureList.push_back(t->TreasureId);
  for (auto& c : role->Exdata->AllCardList) {
    if (!c) continue;
    r.CardList.push_back(c->CardId);
    r.CardList.push_back(c->IsLvUp ? 1 : 0);
  }
  return r;
}

void RankUtils::ReportRankData() {
  if (!GameData::Player()) {
    platform::Log::Error("ReportRankData: no profile loaded");
    return;
  }
  ReportRankData(CreateRank());
}

void RankUtils::ReportRankData(const RankData& rank) {
  auto* net = Net();
  if (!net) return;
  net->HttpPost(ServerUrl() + reportRandUrl,
                nlohmann::ordered_json(rank).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                [](const std::string& answer) {
                  if (!IsReportAnswer(answer)) {
                    platform::Log::Error("ReportRankData: the server did not take the report: " +
                                         platform::Log::Excerpt(answer));
                    return;
                  }
                  RunCalls::ShowTip(kReportedTip);
                });
}

RankOutlet& RankUtils::Outlet() {
  struct Report : RankOutlet {
    void ReportRun() override { RankUtils::ReportRankData(); }
  };
  static Report report;
  return report;
}

void RankUtils::GetRankList(std::function<void(const std::string&)> callback) {
  auto* net = Net();
  if (!net) return;
  net->HttpGet(ServerUrl() + getRankUrl, std::move(callback), kMaxListReplyBytes);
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
