/*
 * Builds buffs from table rows by way of a map from tickfun to maker and traits. BuffReg objects
 * fill the map during start-up; later CreateBuff finds the row, then its entry, and calls the
 * maker. Readers go through Entries(), while Register uses Table() directly.
 */
#include "abilities/BuffCreater.h"

#include <string>

#include "abilities/AbilityLinks.h"
#include "abilities/BuffData.h"
#include "config/BuffTemp.h"
#include "platform/Log.h"

namespace pelto {

// A symbol of BuffTicks.cpp: naming it keeps the linker from dropping the
// file whose classes register themselves at start-up.
void BuffTicksFamily();

BuffCreater& BuffCreater::Inst() {
  static BuffCreater creater;
  return creater;
}

std::map<int, BuffCreater::Entry>& BuffCreater::Table() {
  // Built on first use, because BuffReg objects in another source file may register before this
  // file's own globals would be constructed.
  static std::map<int, Entry> table;
  return table;
}

const std::map<int, BuffCreater::Entry>& BuffCreater::Entries() {
  BuffTicksFamily();
  return Table();
}

void BuffCreater::Register(int tickfun, Maker make, const BuffTraits& traits) {
  // emplace leaves an existing entry untouched, which is how the first class is kept.
  if (!Table().emplace(tickfun, Entry{std::move(make), traits}).second)
    platform::Log::Error("Buff behaviour " + std::to_string(tickfun) + " registered twice");
}

WorldPtr<BuffData> BuffCreater::CreateBuff(int id) {
  const BuffTemp* t = AbilityLinks::Buff(id);
  // A missing row is mapped to end(), so it shares the error path of an unknown tickfun.
  auto it = t ? Entries().find(t->tickfun) : Entries().end();
  if (it == Entries().end()) {
    platform::Log::Error("Buff " + std::to_string(id) + " 没有对应buff");
    return nullptr;
  }
  auto buff = it->second.make();
  buff->BuffId = id;
  return buff;
}

bool BuffCreater::IsRegistered(int tickfun) { return Entries().count(tickfun) > 0; }

std::vector<int> BuffCreater::RegisteredIds() {
  std::vector<int> ids;
  for (const auto& [id, entry] : Entries()) ids.push_back(id);
  return ids;
}

const BuffTraits* BuffCreater::Traits(int tickfun) {
  auto it = Entries().find(tickfun);
  return it == Entries().end() ? nullptr : &it->second.traits;
}

}  // namespace pelto
