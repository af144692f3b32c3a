/*
 * Looks up a skill's row in the registered skill table and returns its description raw or filled
 * from parm; an unknown id yields an empty string.
 */
#include "config/SkillTemp.h"

#include "config/ConfigManager.h"
#include "config/DescUtils.h"

namespace pelto {

std::string SkillTemp::GetTempDesc(int id) {
  const SkillTemp* t = ConfigManager::Registered().SkillConfig.Get(id);
  return t ? t->desc : std::string();
}

std::string SkillTemp::GetDesc(int id) {
  const SkillTemp* t = ConfigManager::Registered().SkillConfig.Get(id);
  return t ? DescUtils::Fill(t->desc, t->parm) : std::string();
}

}  // namespace pelto
