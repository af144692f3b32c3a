/*
 * Builds a treasure's text from the skill its row points to, adding the attack supplied by a
 * callback installed from outside. An unknown treasure or skill gives an empty text.
 */
#include "config/TreasureTemp.h"

#include "config/ConfigManager.h"
#include "config/DescUtils.h"

namespace pelto {
namespace {
TreasureTemp::RunAtkSource& AtkSource() {
  // Constructed on first use, so it can be set at any point of start-up.
  static TreasureTemp::RunAtkSource source;
  return source;
}
}  // namespace

void TreasureTemp::SetRunAtkSource(RunAtkSource source) { AtkSource() = std::move(source); }

std::string TreasureTemp::GetDesc(int id) {
  auto& cfg = ConfigManager::Registered();
  const TreasureTemp* treasure = cfg.TreasureConfig.Get(id);
  if (!treasure) return {};
  const SkillTemp* skill = cfg.SkillConfig.Get(treasure->skillid);
  if (!skill) return {};
  const std::vector<int>& p = skill->parm;
  // No source, or one returning nullopt, counts as 0. With parameter 4 and attack 3, $atk shows 7
  // and $ shows 4.
  const int atk = AtkSource() ? AtkSource()().value_or(0) : 0;
  return DescUtils::Fill(skill->desc, p.size(),
                         {{"$atk", [&](std::size_t i) { return p[i] + atk; }},
                          {"$", [&](std::size_t i) { return p[i]; }}});
}

}  // namespace pelto
