/*
 * Builds the leaderboard entry of the current run and decodes a received list, without touching
 * the network. CreateRank gathers from profile, battle and role in turn and leaves defaults for
 * whatever is absent. ReadRankList undoes the layers from the outside in and stops at the first
 * that fails; DecodeRankList then turns a failure into an empty list, so its callers cannot tell
 * the two apart.
 */
#include "net/RankUtils.h"

#include "app/Util.h"
#include "battle/BattleData.h"
#include "battle/BattleMgr.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "units/AttrConst.h"
#include "units/RoleData.h"

namespace pelto {

std::string RankUtils::ServerUrl() {
  std::string url = platform::Prefs::Inst().GetString(kServerUrlKey, kDefaultServerUrl);
  // Also keeps back() below from being called on an empty stored string, which would be undefined.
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
  // A run without a battle keeps level and layer at 0, while the role's values are still filled
  // in.
  WorldPtr<BattleData> bdata = BattleMgr::Exists() ? BattleMgr::Inst().Bdata : nullptr;
  if (bdata) {
    r.GameLevel = bdata->BattleLevel;
    r.GameLayer = bdata->BattleLayer;
  }
  WorldPtr<RoleData> role = player->Role;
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
    // Two numbers per card: an upgraded card 12 followed by a plain card 7 gives 12, 1, 7, 0.
    r.CardList.push_back(c->CardId);
    r.CardList.push_back(c->IsLvUp ? 1 : 0);
  }
  return r;
}

std::vector<RankData> RankUtils::DecodeRankList(const std::string& text) {
  return ReadRankList(text).value_or(std::vector<RankData>{});
}

std::optional<std::vector<RankData>> RankUtils::ReadRankList(const std::string& text) {
  if (text.empty()) return std::vector<RankData>{};
  auto raw = StringUtils::Base64Decode(text);
  if (!raw) {
    platform::Log::Error("rank list ignored: the answer is not Base64");
    return std::nullopt;
  }
  // The bound is on the unpacked size, 4 x 1048576 = 4194304 bytes, because a small packed answer
  // can unpack to far more.
  auto plain = Util::DecompressBytes(*raw, kMaxListBytes);
  if (!plain) {
    platform::Log::Error("rank list ignored: the answer is not gzip, is cut short or is too large");
    return std::nullopt;
  }
  // The final false makes a syntax error come back as a discarded value instead of an exception;
  // the try below is for entries of the wrong shape.
  auto j = nlohmann::ordered_json::parse(plain->begin(), plain->end(), nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    platform::Log::Error("rank list ignored: the answer is not a JSON array");
    return std::nullopt;
  }
  try {
    // One entry that does not convert refuses the whole list.
    return j.get<std::vector<RankData>>();
  } catch (const nlohmann::json::exception& e) {
    platform::Log::Error(std::string("rank list ignored: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace pelto
