/*
 * Gathers the string names under which panels are cached and looked up, so that the code that
 * opens a view and the panel itself share one spelling. A name that a screen request already
 * carries is taken from that request's View constant, so the two can't drift apart; the remaining
 * names are literals here. ViewManager keys its cache by std::string, so names match by their
 * characters, not by pointer.
 */
#pragma once

#include "battle/ScreenRequest.h"

namespace pelto {

// The registered view names: the keys of ViewManager::GetView and each
// panel's PanelName. A view the rules ask for takes its name from its request.
struct ViewName {
  static constexpr const char* Main = screen::Main::View;
  // Each name must stay distinct: the cache holds one panel per name, and a GetView for another
  // panel class under a cached name logs an error and returns null.
  static constexpr const char* RoleSelect = "RoleSelect";
  static constexpr const char* Set = "Set";
  static constexpr const char* GameMenu = "GameMenu";
  static constexpr const char* History = "History";
  static constexpr const char* Battle = screen::Battle::View;
  static constexpr const char* LayerEnd = screen::LayerEnd::View;
  static constexpr const char* Shop = screen::Shop::View;
  static constexpr const char* AddCard = screen::AddCard::View;
  static constexpr const char* AddTreasure = screen::AddTreasure::View;
  static constexpr const char* CardGet = screen::CardGet::View;
  static constexpr const char* CardShow = screen::CardShow::View;
  static constexpr const char* CardTempShow = "CardTempShow";
  static constexpr const char* Dead = screen::Dead::View;
  static constexpr const char* Reborn = screen::Reborn::View;
  static constexpr const char* GameEnd = screen::GameEnd::View;
  static constexpr const char* HandBook = screen::HandBook::View;
  static constexpr const char* Rank = screen::Rank::View;
  static constexpr const char* RankRoleInfo = "RankRoleInfo";
  static constexpr const char* MonTip = screen::MonTip::View;
  static constexpr const char* EleTip = screen::EleTip::View;
  static constexpr const char* MoneyTip = screen::MoneyTip::View;
  static constexpr const char* TreasureTip = screen::TreasureTip::View;
  static constexpr const char* KillTip = screen::KillTip::View;
  static constexpr const char* MapSkillTip = screen::MapSkillTip::View;
  static constexpr const char* RoundTip = "RoundTip";
};

}  // namespace pelto
