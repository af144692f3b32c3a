#pragma once
#include <string>

#include "platform/ui/Geom.h"

namespace pelto::ui {
class GObject;
}

namespace pelto {

class Damage;

// The battle's passing effects: hit, heal, defence and death flashes, floating
// numbers and names, and the coins and souls that fly to their counters. They
// live on the root above the screen, at the global position of the view they
// belong to, and remove themselves when they end, so a view disposed meanwhile
// (a dying monster) never cuts its own effect short.
class BattleEffects {
 public:
  static constexpr float FlashTime = 0.5f;
  static constexpr float FloatTime = 0.8f;
  static constexpr float FlyTime = 0.5f;

  static void PlayHit(const ui::GObject& owner);
  static void PlayDefend(const ui::GObject& owner);
  static void PlayRecv(const ui::GObject& owner);
  static void PlayDefendClear(const ui::GObject& owner);
  static void PlayDead(const ui::GObject& owner);
  // The equipment flash with the element's own picture.
  static void PlayEquip(const ui::GObject& owner, const std::string& url);
  // A damage or heal number rising from the view.
  static void FloatDamage(const ui::GObject& owner, const Damage& dmg);
  // An attribute change ("+2 Attack") rising from the view.
  static void AttrChange(const ui::GObject& owner, int key, int value);
  // A floating text at a global point (a skill's name over its cell).
  static void FloatText(ui::Vec2 global, const std::string& text, const std::string& colour);
  // A coin (kind 0) or a soul (kind 1) flying between two global points.
  static void Fly(int kind, ui::Vec2 from, ui::Vec2 to);

 private:
  static void Flash(const ui::GObject& owner, const std::string& url);
};

}  // namespace pelto
