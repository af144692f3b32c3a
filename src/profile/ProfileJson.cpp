/*
 * Turns the profile tree into save text and back. Writing starts at the user and descends through
 * the to_json overloads, with owned objects nested in place and null pointers written as null.
 * Reading takes the same path through from_json, where small helpers look up each member, check
 * its type and leave the default when it is absent. A bad member throws, which abandons the whole
 * load in ProfileJson::Read; only the run's recording may fail by itself. A member added to one
 * direction needs its counterpart in the other, under the same key, to survive a save and load.
 */
#include "profile/ProfileJson.h"

#include <limits>

#include "abilities/BuffData.h"
#include "abilities/SkillData.h"
#include "items/CardData.h"
#include "items/RoleExData.h"
#include "items/TreasureData.h"
#include "platform/Log.h"
#include "profile/GameAnaData.h"
#include "profile/PlayerInfo.h"
#include "profile/PlayerRoleData.h"
#include "profile/RoleLevelInfo.h"
#include "profile/RunRecord.h"
#include "profile/UserInfo.h"
#include "units/AttrData.h"
#include "units/RoleData.h"

namespace pelto {
namespace {
using Json = ProfileJsonValue;

// Copies the object's content, not its identity: an object reached through two pointers is written
// twice and read back as two separate objects.
template <typename T>
Json Ptr(const WorldPtr<T>& p) {
  return p ? Json(*p) : Json(nullptr);
}

// A null entry is written as null to keep the list's positions in the text, but ReadPtrList drops
// it on loading.
template <typename T>
Json PtrList(const std::vector<WorldPtr<T>>& list) {
  Json a = Json::array();
  for (auto& p : list) a.push_back(Ptr(p));
  return a;
}

// The member, or null when it is absent or null.
const Json* Find(const Json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

// Throws the library's own type error, so that the catch in ProfileJson::Read handles these checks
// and the library's conversion failures alike.
[[noreturn]] void Bad(const Json& v, const std::string& what) {
  throw nlohmann::json::type_error::create(302, what, &v);
}

int AsInt(const Json& v, const char* key) {
  if (!v.is_number_integer()) Bad(v, std::string(key) + " must be an integer");
  if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                             : (v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                v.get<std::int64_t>() > std::numeric_limits<int>::max()))
    Bad(v, std::string(key) + " is outside 32 bits");
  return static_cast<int>(v.get<std::int64_t>());
}

// This overload and the two below are chosen over the general template for their exact types,
// which is what gives integers the range check.
void Read(const Json& j, const char* key, int& out) {
  if (auto* v = Find(j, key)) out = AsInt(*v, key);
}

void Read(const Json& j, const char* key, std::vector<int>& out) {
  auto* v = Find(j, key);
  if (!v) return;
  if (!v->is_array()) Bad(*v, std::string(key) + " must be a list");
  // Cleared only once the member is known to be a list, so the saved values replace the defaults
  // instead of following them. An empty list therefore empties the vector, while a missing one
  // leaves it alone.
  out.clear();
  for (auto& e : *v) out.push_back(AsInt(e, key));
}

// The saved map replaces the whole current map: attributes missing from the text do not keep their
// earlier values.
void Read(const Json& j, const char* key, AttrMapData& out) {
  auto* v = Find(j, key);
  if (!v) return;
  if (!v->is_object()) Bad(*v, std::string(key) + " must be an object");
  out.clear();
  for (auto& [k, e] : v->items()) out[k] = AsInt(e, key);
}

// For the remaining types: plain values use the library's conversion, and members such as
// RoleInfos and Attr reach their from_json overload below.
template <typename T>
void Read(const Json& j, const char* key, T& out) {
  if (auto* v = Find(j, key)) v->get_to(out);
}

// An object member read into a fresh T; null leaves the pointer empty.
template <typename T>
void ReadPtr(const Json& j, const char* key, WorldPtr<T>& out) {
  // Find is not used here because it treats absent and null alike, whereas an absent key keeps the
  // current object and a null one clears it.
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_null()) {
    out.reset();
    return;
  }
  if (!it->is_object()) Bad(*it, std::string(key) + " must be an object");
  // Filled before it is handed over, so an exception in from_json leaves out as it was.
  auto p = MakeWorldPtr<T>();
  from_json(*it, *p);
  out = std::move(p);
}

// A list of objects, each read into a fresh T; null entries are left out.
template <typename T>
void ReadPtrList(const Json& j, const char* key, std::vector<WorldPtr<T>>& out) {
  auto* v = Find(j, key);
  if (!v) return;
  if (!v->is_array()) Bad(*v, std::string(key) + " must be a list");
  out.clear();
  for (auto& e : *v) {
    if (e.is_null()) continue;
    if (!e.is_object()) Bad(e, std::string(key) + " must hold objects");
    auto p = MakeWorldPtr<T>();
    from_json(e, *p);
    out.push_back(std::move(p));
  }
}

// For values behind a setter: the setter is not called at all when the member is missing or null,
// and it receives an integer already checked for range.
template <typename Setter>
void ReadProp(const Json& j, const char* key, Setter set) {
  if (auto* v = Find(j, key)) set(AsInt(*v, key));
}
// A recording that does not read is left out (logged): the run plays on,
// it only can no longer be checked.
void ReadRecord(const Json& j, WorldPtr<RunRecord>& out) {
  auto* v = Find(j, "Record");
  if (!v) return;
  // Catching here keeps the error from reaching ProfileJson::Read, which would reject the whole
  // profile. The record is assigned only after a full read, so a half-read one is never kept.
  try {
    auto r = MakeWorldPtr<RunRecord>();
    from_json(*v, *r);
    out = std::move(r);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("the run's recording is dropped: ") + e.what());
  }
}
}  // namespace

void to_json(Json& j, const UserInfo& v) {
  j = Json::object();
  j["Player"] = Ptr(v.Player());
}

void to_json(Json& j, const PlayerInfo& v) {
  j = Json::object();
  j["Uid"] = v.Uid;
  j["RoleId"] = v.RoleId;
  // LayerRole, when set, is the role that matches the saved Layer; writing the live role beside an
  // older layer would mix two points of the run.
  j["Role"] = v.LayerRole.is_null() ? Ptr(v.Role) : v.LayerRole;
  j["OpenRoleList"] = v.OpenRoleList;
  j["CardLvUpList"] = v.CardLvUpList;
  j["RoleInfos"] = v.RoleInfos;
  j["GuideList"] = v.GuideList;
  j["PlayerName"] = v.PlayerName();
  j["Money"] = v.Money();
  // Left out when null, and from_json then leaves the Layer it was given unchanged.
  if (!v.Layer.is_null()) j["Layer"] = v.Layer;
}

void to_json(Json& j, const PlayerRoleData& v) {
  j = Json::object();
  j["RoleInfoList"] = Json::array();
  for (auto& r : v.RoleInfoList) j["RoleInfoList"].push_back(r);
}

void to_json(Json& j, const RoleLevelInfo& v) {
  j = Json::object();
  j["RoleId"] = v.RoleId;
  j["LevelLayer"] = v.LevelLayer;
}

void to_json(Json& j, const RoleData& v) {
  j = Json::object();
  j["Exdata"] = Ptr(v.Exdata);
  j["GameLevel"] = v.GameLevel;
  j["GameLayer"] = v.GameLayer;
  j["Attr"] = v.Attr;
  j["BuffList"] = PtrList(v.BuffList);
  j["SkillList"] = PtrList(v.SkillList);
  j["UnitId"] = v.UnitId;
  j["UnitType"] = v.UnitType;
  j["Uid"] = v.Uid;
  j["PosIndex"] = v.PosIndex;
  j["IsShow"] = v.IsShow;
}

void to_json(Json& j, const AttrData& v) {
  j = Json::object();
  j["AttrMap"] = Json::object();
  // Written as an object keyed by attribute, the shape the AttrMapData overload of Read expects.
  for (auto& [k, n] : v.AttrMap.Items()) j["AttrMap"][k] = n;
  j["IsDead"] = v.IsDead;
  j["Uid"] = v.Uid;
}

void to_json(Json& j, const BuffData& v) {
  j = Json::object();
  j["BuffId"] = v.BuffId;
  j["BuffVars"] = v.BuffVars;
  j["AllLong"] = v.AllLong;
  j["BuffUid"] = v.BuffUid;
  j["Times"] = v.Times();
}

void to_json(Json& j, const SkillData& v) {
  j = Json::object();
  j["SkillId"] = v.SkillId;
  j["Source"] = v.Source;
  j["SourceId"] = v.SourceId;
  j["TickCount"] = v.TickCount;
  j["SkillVars"] = v.SkillVars();
  j["IsLvUp"] = v.IsLvUp;
  j["IsRemove"] = v.IsRemove;
}

void to_json(Json& j, const RoleExData& v) {
  j = Json::object();
  j["TreasureList"] = PtrList(v.TreasureList);
  j["AllCardList"] = PtrList(v.AllCardList);
  j["IsMustRemoveCard"] = v.IsMustRemoveCard;
  j["CardGetNum"] = v.CardGetNum;
  j["AnaData"] = Ptr(v.AnaData);
  j["UseCardSoul"] = v.UseCardSoul;
  j["CardIdPool"] = v.CardIdPool;
  j["RebornCount"] = v.RebornCount;
  j["ShopRate"] = v.ShopRate;
  j["ShopRateAdd"] = v.ShopRateAdd;
  j["EndHpNum"] = v.EndHpNum;
  if (v.Seed >= 0) j["Seed"] = v.Seed;  // absent: the run has no seed of its own
  j["Gold"] = v.Gold();
  j["SoulMax"] = v.SoulMax();
  j["Soul"] = v.Soul();
  j["NextKillId"] = v.NextKillId();
  j["Score"] = v.Score();
  if (v.Record) j["Record"] = *v.Record;
}

void to_json(Json& j, const TreasureData& v) {
  j = Json::object();
  j["TreasureId"] = v.TreasureId;
  j["IsRemove"] = v.IsRemove;
}

void to_json(Json& j, const CardData& v) {
  j = Json::object();
  j["CardId"] = v.CardId;
  j["IsMonment"] = v.IsMonment;
  j["IsLvUp"] = v.IsLvUp;
  j["ActNum"] = v.ActNum();
  if (v.SkillCount() != 0) j["SkillCount"] = v.SkillCount();  // absent: the skill has counted nothing
}

void to_json(Json& j, const GameAnaData& v) {
  j = Json::object();
  j["MaxLayer"] = v.MaxLayer;
  j["MonKills"] = v.MonKills;
  j["MoneyGet"] = v.MoneyGet;
  j["TreasureNum"] = v.TreasureNum;
  j["CardNum"] = v.CardNum;
}

void from_json(const Json& j, UserInfo& v) {
  // Starts from the present player so that a text without the member puts the same one back.
  WorldPtr<PlayerInfo> p = v.Player();
  ReadPtr(j, "Player", p);
  v.SetPlayer(std::move(p));
}

void from_json(const Json& j, PlayerInfo& v) {
  Read(j, "Uid", v.Uid);
  Read(j, "RoleId", v.RoleId);
  ReadPtr(j, "Role", v.Role);
  Read(j, "OpenRoleList", v.OpenRoleList);
  Read(j, "CardLvUpList", v.CardLvUpList);
  Read(j, "RoleInfos", v.RoleInfos);
  Read(j, "GuideList", v.GuideList);
  if (auto* name = Find(j, "PlayerName")) v.SetPlayerName(name->get<std::string>());
  // SetMoney also dispatches UpdateMoney, here before Layer has been read.
  ReadProp(j, "Money", [&](int n) { v.SetMoney(n); });
  if (auto* layer = Find(j, "Layer")) {
    if (!layer->is_object()) Bad(*layer, "Layer must be an object");
    // Kept as raw JSON; only its being an object is checked here, not its content.
    v.Layer = *layer;
  }
}

void from_json(const Json& j, PlayerRoleData& v) {
  // Needed because find() on a non-object simply finds nothing: without the check a number or a
  // list would pass as a record with default values. The same holds for the role records and Attr.
  if (!j.is_object()) Bad(j, "RoleInfos must be an object");
  auto* list = Find(j, "RoleInfoList");
  if (!list) return;
  if (!list->is_array()) Bad(*list, "RoleInfoList must be a list");
  v.RoleInfoList.clear();
  for (auto& e : *list) v.RoleInfoList.push_back(e.get<RoleLevelInfo>());
}

void from_json(const Json& j, RoleLevelInfo& v) {
  if (!j.is_object()) Bad(j, "a role record must be an object");
  Read(j, "RoleId", v.RoleId);
  Read(j, "LevelLayer", v.LevelLayer);
  // Shorter lists are padded and longer ones cut: [5, 2] becomes [5, 2, 0, 0], so SetRoleLayer
  // accepts levels 0 to 3 on a loaded record.
  v.LevelLayer.resize(4, 0);  // one entry per difficulty, whatever the file held
}

void from_json(const Json& j, RoleData& v) {
  ReadPtr(j, "Exdata", v.Exdata);
  Read(j, "GameLevel", v.GameLevel);
  Read(j, "GameLayer", v.GameLayer);
  Read(j, "Attr", v.Attr);
  ReadPtrList(j, "BuffList", v.BuffList);
  ReadPtrList(j, "SkillList", v.SkillList);
  Read(j, "UnitId", v.UnitId);
  Read(j, "UnitType", v.UnitType);
  Read(j, "Uid", v.Uid);
  Read(j, "PosIndex", v.PosIndex);
  Read(j, "IsShow", v.IsShow);
}

void from_json(const Json& j, AttrData& v) {
  if (!j.is_object()) Bad(j, "Attr must be an object");
  Read(j, "AttrMap", v.AttrMap);
  Read(j, "IsDead", v.IsDead);
  Read(j, "Uid", v.Uid);
}

void from_json(const Json& j, BuffData& v) {
  Read(j, "BuffId", v.BuffId);
  Read(j, "BuffVars", v.BuffVars);
  Read(j, "AllLong", v.AllLong);
  Read(j, "BuffUid", v.BuffUid);
  ReadProp(j, "Times", [&](int n) { v.SetTimes(n); });
}

// SkillVars comes from the skill's row and has no setter: it is not read.
void from_json(const Json& j, SkillData& v) {
  Read(j, "SkillId", v.SkillId);
  Read(j, "Source", v.Source);
  Read(j, "SourceId", v.SourceId);
  Read(j, "TickCount", v.TickCount);
  Read(j, "IsLvUp", v.IsLvUp);
  Read(j, "IsRemove", v.IsRemove);
}

void from_json(const Json& j, RoleExData& v) {
  ReadPtrList(j, "TreasureList", v.TreasureList);
  ReadPtrList(j, "AllCardList", v.AllCardList);
  Read(j, "IsMustRemoveCard", v.IsMustRemoveCard);
  Read(j, "CardGetNum", v.CardGetNum);
  ReadPtr(j, "AnaData", v.AnaData);
  Read(j, "UseCardSoul", v.UseCardSoul);
  Read(j, "CardIdPool", v.CardIdPool);
  Read(j, "RebornCount", v.RebornCount);
  Read(j, "ShopRate", v.ShopRate);
  Read(j, "ShopRateAdd", v.ShopRateAdd);
  Read(j, "EndHpNum", v.EndHpNum);
  // Absent for a run without its own seed, which leaves the constructor's value.
  Read(j, "Seed", v.Seed);
  ReadProp(j, "Gold", [&](int n) { v.SetGold(n); });
  ReadProp(j, "SoulMax", [&](int n) { v.SetSoulMax(n); });
  ReadProp(j, "Soul", [&](int n) { v.SetSoul(n); });
  ReadProp(j, "NextKillId", [&](int n) { v.SetNextKillId(n); });
  ReadProp(j, "Score", [&](int n) { v.SetScore(n); });
  ReadRecord(j, v.Record);
}

void from_json(const Json& j, TreasureData& v) {
  Read(j, "TreasureId", v.TreasureId);
  Read(j, "IsRemove", v.IsRemove);
}

void from_json(const Json& j, CardData& v) {
  Read(j, "CardId", v.CardId);
  Read(j, "IsMonment", v.IsMonment);
  Read(j, "IsLvUp", v.IsLvUp);
  ReadProp(j, "ActNum", [&](int n) { v.SetActNum(n); });
  // Written only when not zero, so for a missing member RestoreSkillCount is not called.
  ReadProp(j, "SkillCount", [&](int n) { v.RestoreSkillCount(n); });
}

void from_json(const Json& j, GameAnaData& v) {
  Read(j, "MaxLayer", v.MaxLayer);
  Read(j, "MonKills", v.MonKills);
  Read(j, "MoneyGet", v.MoneyGet);
  Read(j, "TreasureNum", v.TreasureNum);
  Read(j, "CardNum", v.CardNum);
}

// The indent of -1 gives a single line without extra spaces.
std::string ProfileJson::Write(const UserInfo& user) {
  // Invalid UTF-8 in a name typed by the player is replaced, not fatal.
  return Json(user).dump(-1, ' ', false, Json::error_handler_t::replace);
}

WorldPtr<UserInfo> ProfileJson::Read(const std::string& text, std::string& why) {
  // With exceptions turned off, malformed text gives a discarded value, which is tested next.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "it is not a JSON object";
    return nullptr;
  }
  // Checked beforehand because from_json would accept a missing or null Player without an error.
  auto* player = Find(j, "Player");
  if (!player || !player->is_object()) {
    why = "it holds no Player";
    return nullptr;
  }
  auto user = MakeWorldPtr<UserInfo>();
  // A failure discards the partly filled user, so the caller gets a complete profile or null. Only
  // the library's exceptions are turned into why; others pass on to the caller.
  try {
    from_json(j, *user);
  } catch (const nlohmann::json::exception& e) {
    why = e.what();
    return nullptr;
  }
  return user;
}

}  // namespace pelto
