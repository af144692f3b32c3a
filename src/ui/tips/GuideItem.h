#pragma once
#include <memory>
#include <vector>

#include "platform/ui/GComponent.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GTextField.h"

namespace pelto {

class ComponentBinding;

// A first-time hint ("Guide"/"GuideItem"): a bubble with a pointer on one of
// four sides (page of "c1" = rot), on top of the UI root until it is tapped.
// Showing it takes its id off the profile's pending list, so it comes once.
class GuideItem : public ui::GComponent {
 public:
  static constexpr int TextBase = 3000;  // hint id + TextBase is its word

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // The hint on top of the UI root (null when the package lacks its component).
  static GuideItem* Create(int id, int rot, float pos_x, float pos_y);
  // The hint `id` at `anchor`'s origin moved by (dx, dy), when it is still due.
  static void Offer(int id, int rot, const ui::GObject& anchor, float dx, float dy);
  // The hint's position for direction rot, pointing at (x, y).
  static ui::Vec2 PlaceFor(int rot, float x, float y);
  // Hints offered while their screen was being built go above it once it shows.
  static void BringAllToFront();
  // Every hint on screen built again from its package and word (after a
  // language switch), where it stood, at its place among the root's children.
  static void RebuildAll();
  // Every hint on screen closes: they point at the battle's controls and go
  // with it when it is cleared (shown once, they do not come back in the next).
  static void CloseAll();

  void SetData(int id, int rot, float pos_x, float pos_y);
  int Id() const { return id_; }

 private:
  static std::vector<std::shared_ptr<ui::GObject>> Shown();
  void clickSelf();
  void dropThrough(ui::EventContext& ctx);
  void keepOnScreen();
  int id_ = 0;
  int rot_ = 0;
  ui::Vec2 aim_{};  // the point the hint was asked to point at
  ui::GTextField* desctext = nullptr;
  ui::Controller* rotcon = nullptr;
  ui::GImage* arrowimg = nullptr;
  ui::Transition* t0 = nullptr;
};

}  // namespace pelto
