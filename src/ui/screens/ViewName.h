#pragma once

namespace pelto {

// The registered view names: the keys of ViewManager::GetView and each
// panel's PanelName.
struct ViewName {
  static constexpr const char* Main = "Main";
  static constexpr const char* RoleSelect = "RoleSelect";
  static constexpr const char* Set = "Set";
  static constexpr const char* Battle = "Battle";
  static constexpr const char* LayerEnd = "LayerEnd";
  static constexpr const char* Shop = "Shop";
  static constexpr const char* AddCard = "AddCard";
  static constexpr const char* AddTreasure = "AddTreasure";
  static constexpr const char* CardGet = "CardGet";
  static constexpr const char* CardShow = "CardShow";
  static constexpr const char* CardTempShow = "CardTempShow";
  static constexpr const char* Dead = "Dead";
  static constexpr const char* Reborn = "Reborn";
  static constexpr const char* GameEnd = "GameEnd";
  static constexpr const char* HandBook = "HandBook";
  static constexpr const char* Rank = "Rank";
  static constexpr const char* RankRoleInfo = "RankRoleInfo";
  static constexpr const char* MonTip = "MonTip";
  static constexpr const char* EleTip = "EleTip";
  static constexpr const char* MoneyTip = "MoneyTip";
  static constexpr const char* TreasureTip = "TreasureTip";
  static constexpr const char* KillTip = "KillTip";
  static constexpr const char* MapSkillTip = "MapSkillTip";
};

}  // namespace pelto
