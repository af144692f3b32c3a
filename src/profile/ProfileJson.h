#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/WorldPtr.h"

namespace pelto {

class AttrData;
class BuffData;
class CardData;
class GameAnaData;
class PlayerInfo;
class PlayerRoleData;
class RoleData;
class RoleExData;
class RoleLevelInfo;
class SkillData;
class TreasureData;
class UserInfo;

// The save file's JSON form of the profile. Members are written compact, in
// a fixed order per class (own fields, then the bases' fields, then the
// properties); the members not listed are not written. Reading matches
// members by name: unknown ones are ignored, missing or null ones keep the
// constructor's default, properties go through their setters. A member of
// the wrong type, or an integer outside 32 bits, throws nlohmann::json::exception.
using ProfileJsonValue = nlohmann::ordered_json;

void to_json(ProfileJsonValue& j, const UserInfo& v);
void to_json(ProfileJsonValue& j, const PlayerInfo& v);
void to_json(ProfileJsonValue& j, const PlayerRoleData& v);
void to_json(ProfileJsonValue& j, const RoleLevelInfo& v);
void to_json(ProfileJsonValue& j, const RoleData& v);
void to_json(ProfileJsonValue& j, const AttrData& v);
void to_json(ProfileJsonValue& j, const BuffData& v);
void to_json(ProfileJsonValue& j, const SkillData& v);
void to_json(ProfileJsonValue& j, const RoleExData& v);
void to_json(ProfileJsonValue& j, const TreasureData& v);
void to_json(ProfileJsonValue& j, const CardData& v);
void to_json(ProfileJsonValue& j, const GameAnaData& v);

void from_json(const ProfileJsonValue& j, UserInfo& v);
void from_json(const ProfileJsonValue& j, PlayerInfo& v);
void from_json(const ProfileJsonValue& j, PlayerRoleData& v);
void from_json(const ProfileJsonValue& j, RoleLevelInfo& v);
void from_json(const ProfileJsonValue& j, RoleData& v);
void from_json(const ProfileJsonValue& j, AttrData& v);
void from_json(const ProfileJsonValue& j, BuffData& v);
void from_json(const ProfileJsonValue& j, SkillData& v);
void from_json(const ProfileJsonValue& j, RoleExData& v);
void from_json(const ProfileJsonValue& j, TreasureData& v);
void from_json(const ProfileJsonValue& j, CardData& v);
void from_json(const ProfileJsonValue& j, GameAnaData& v);

class ProfileJson {
 public:
  // The user as save text.
  static std::string Write(const UserInfo& user);
  // A user read from save text, or null with `why` set when the text is not
  // a profile (not JSON, no Player object, a member of the wrong type).
  static WorldPtr<UserInfo> Read(const std::string& text, std::string& why);
};

}  // namespace pelto
