#include "abilities/BuffCreater.h"

#include <string>

#include "abilities/AbilityLinks.h"
#include "abilities/BuffTick_101.h"
#include "abilities/BuffTick_102.h"
#include "abilities/BuffTick_103.h"
#include "abilities/BuffTick_104.h"
#include "abilities/BuffTick_105.h"
#include "abilities/BuffTick_106.h"
#include "abilities/BuffTick_107.h"
#include "config/BuffTemp.h"
#include "platform/Log.h"

namespace pelto {

namespace {
template <typename T>
std::shared_ptr<BuffData> Make() {
  return std::make_shared<T>();
}
}  // namespace

BuffCreater& BuffCreater::Inst() {
  static BuffCreater creater;
  return creater;
}

// The one table of buff behaviours.
const std::map<int, BuffCreater::Maker>& BuffCreater::Table() {
  static const std::map<int, Maker> table = {
      {101, Make<BuffTick_101>}, {102, Make<BuffTick_102>}, {103, Make<BuffTick_103>}, {104, Make<BuffTick_104>},
      {105, Make<BuffTick_105>}, {106, Make<BuffTick_106>}, {107, Make<BuffTick_107>},
  };
  return table;
}

std::shared_ptr<BuffData> BuffCreater::CreateBuff(int id) {
  const BuffTemp* t = AbilityLinks::Buff(id);
  auto it = t ? Table().find(t->tickfun) : Table().end();
  if (it == Table().end()) {
    platform::Log::Error("Buff " + std::to_string(id) + " 没有对应buff");
    return nullptr;
  }
  auto buff = it->second();
  buff->BuffId = id;
  return buff;
}

bool BuffCreater::IsRegistered(int tickfun) { return Table().count(tickfun) > 0; }

std::vector<int> BuffCreater::RegisteredIds() {
  std::vector<int> ids;
  for (const auto& [id, make] : Table()) ids.push_back(id);
  return ids;
}

}  // namespace pelto
