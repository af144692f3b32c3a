#pragma once
#include <vector>

#include "app/AppMain.h"
#include "app/Manager.h"
#include "config/BattleTemp.h"
#include "config/BookTemp.h"
#include "config/BoxTemp.h"
#include "config/BuffTemp.h"
#include "config/CardTemp.h"
#include "config/ConfigMap.h"
#include "config/ElementTemp.h"
#include "config/EquipTemp.h"
#include "config/GameTemp.h"
#include "config/ItemTemp.h"
#include "config/KillSkillTemp.h"
#include "config/LangTemp.h"
#include "config/LeveTemp.h"
#include "config/LvSkillTemp.h"
#include "config/MonsterTemp.h"
#include "config/MusicTemp.h"
#include "config/RoleTemp.h"
#include "config/SkillTemp.h"
#include "config/TreasureTemp.h"

namespace pelto {

// Owns the eighteen configuration tables. They are created with the manager
// and each is read from its file the first time something asks for it.
class ConfigManager : public Manager {
 public:
  ConfigMap<SkillTemp> SkillConfig{"Skill"};
  ConfigMap<LangTemp> LangConfig{"lang"};
  ConfigMap<MonsterTemp> MonsterConfig{"monster"};
  ConfigMap<BattleTemp> BattleConfig{"battle"};
  ConfigMap<RoleTemp> RoleConfig{"role"};
  ConfigMap<ElementTemp> ElementConfig{"element"};
  ConfigMap<EquipTemp> EquipConfig{"equip"};
  ConfigMap<ItemTemp> ItemConfig{"item"};
  ConfigMap<CardTemp> CardConfig{"card"};
  ConfigMap<BuffTemp> BuffConfig{"buff"};
  ConfigMap<LvSkillTemp> LvSkillConfig{"lvskill"};
  ConfigMap<LeveTemp> LevelConfig{"level"};
  ConfigMap<BookTemp> BookConfig{"book"};
  ConfigMap<TreasureTemp> TreasureConfig{"treasure"};
  ConfigMap<KillSkillTemp> KillSkillConfig{"killskill"};
  ConfigMap<GameTemp> GameConfig{"game"};
  ConfigMap<BoxTemp> BoxConfig{"box"};
  ConfigMap<MusicTemp> MusicConfig{"music"};

  void OnCreate() override;

  // The eighteen tables in the order above.
  std::vector<ConfigMapBase*> AllTables();
  // Every table's texts in `lang` from now on, built or not.
  void SetLanguage(TextLang lang);
  TextLang Language() const { return LangConfig.Language(); }
  // Drops every built table (tests that swap table files between cases).
  void ResetForTests();

  // The registered manager; throws std::logic_error before start-up, which is
  // a programming error rather than content. Inline: the tables are read
  // hundreds of times a run.
  static ConfigManager& Registered() {
    if (ConfigManager* m = AppMain::Inst().ConfigMgr()) [[likely]]
      return *m;
    NotRegistered();
  }

 private:
  // Defined with the registry (app/AppMain.cpp), which the tables do not see.
  [[noreturn]] static void NotRegistered();
};

}  // namespace pelto
