/*
 * Builds a card's text from the card, skill and word tables; the text is empty when the card or
 * its skill has no record.
 */
#include "config/CardTemp.h"

#include "config/ConfigManager.h"
#include "config/DescUtils.h"

namespace pelto {

std::string CardTemp::Desc(int id, bool lvup) {
  auto& cfg = ConfigManager::Registered();
  const CardTemp* card = cfg.CardConfig.Get(id);
  if (!card) return {};
  const SkillTemp* skill = cfg.SkillConfig.Get(card->skillid);
  if (!skill) return {};
  const std::vector<int>& p = lvup ? skill->lvparm : skill->parm;
  // Both placeholders show the raw configured number, with no unit's bonuses added.
  auto value = [&](std::size_t i) { return p[i]; };
  std::string text = DescUtils::Fill(skill->desc, p.size(), {{"$atk", value}, {"$", value}});
  if (card->usedtype == 1) text += LangTemp::Get(UsedUpWord);
  return text;
}

}  // namespace pelto
