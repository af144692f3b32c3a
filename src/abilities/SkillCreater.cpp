/*
 * Turns a skill row into a live skill object by way of a table from template number to factory.
 * Registration writes to that table directly, while every lookup goes through Entries(), which
 * calls into each family first. A skill leaves here with only its id and upgrade flag set, so Init
 * must follow to bind its owner.
 */
#include "abilities/SkillCreater.h"

#include <string>

#include "abilities/AbilityLinks.h"
#include "abilities/SkillData.h"
#include "config/SkillTemp.h"
#include "platform/Log.h"

namespace pelto {

// One symbol of each family file. The families register their classes at
// start-up; naming them here keeps the linker from dropping a family that
// nothing else refers to.
void CardSkillsFamily();
void RoleSkillsFamily();
void MonsterSkillsFamily();

SkillCreater& SkillCreater::Inst() {
  static SkillCreater creater;
  return creater;
}

// A function-local static is built on first use, so a registration during start-up finds a live
// map whatever order the files initialise in.
std::map<int, SkillCreater::Entry>& SkillCreater::Table() {
  static std::map<int, Entry> table;
  return table;
}

const std::map<int, SkillCreater::Entry>& SkillCreater::Entries() {
  CardSkillsFamily();
  RoleSkillsFamily();
  MonsterSkillsFamily();
  return Table();
}

void SkillCreater::Register(int tempid, Maker make, const SkillTraits& traits) {
  if (!Table().emplace(tempid, Entry{std::move(make), traits}).second)
    platform::Log::Error("Skill template " + std::to_string(tempid) + " registered twice");
}

// The row's tempid, not its id, picks the class, so several rows can share one class with
// different parameters.
WorldPtr<SkillData> SkillCreater::CreateSkill(int id, bool lvup) {
  const SkillTemp* t = AbilityLinks::Skill(id);
  if (!t) return nullptr;
  auto it = Entries().find(t->tempid);
  if (it == Entries().end()) {
    platform::Log::Error("Skill " + std::to_string(id) + " 没有对应模版 " + std::to_string(t->tempid));
    return nullptr;
  }
  auto skill = it->second.make();
  skill->SkillId = id;
  skill->IsLvUp = lvup;
  return skill;
}

bool SkillCreater::IsRegistered(int tempid) { return Entries().count(tempid) > 0; }

std::vector<int> SkillCreater::RegisteredIds() {
  std::vector<int> ids;
  for (const auto& [id, entry] : Entries()) ids.push_back(id);
  return ids;
}

const SkillTraits* SkillCreater::Traits(int tempid) {
  auto it = Entries().find(tempid);
  return it == Entries().end() ? nullptr : &it->second.traits;
}

}  // namespace pelto
