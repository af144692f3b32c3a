#pragma once
#include <memory>
#include "platform/WorldPtr.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GLoader.h"

namespace pelto {

class ComponentBinding;
class Damage;

// A role's portrait ("Base"/"RoleHead"): the picture, a frame page per role
// (c1 = id - 1) and the locked look (c2: 0 unlocked, 1 locked). A button, so
// a role list shows its selection.
class RoleHeadItem : public ui::GButton {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  int RoleId = 0;
  bool IsOpen = false;

  // The open argument is not used: the profile's unlocked roles say whether
  // it is open.
  void SetData(int id, bool open = true);
  void refresh();
  // The role's portrait whether or not it is unlocked here: a run played
  // with it (the battle's own, a leaderboard entry) never shows it locked.
  void ShowPortrait(int id);
  // The hit display on the portrait: armour changes flash the defence, other
  // hits float their number and flash a heal or a wound.
  void OnHit(const WorldPtr<Damage>& dmg);
  // A floating attribute change for keys below 100.
  void OnChangeAttrs(int key, int value);

 private:
  ui::GLoader* headloader = nullptr;
  ui::Controller* c1 = nullptr;
  ui::Controller* c2 = nullptr;
};

}  // namespace pelto
