#pragma once
#include <memory>
#include <vector>

namespace pelto::ui {
class GComponent;
}

namespace pelto {

class EffectItem;

// The battle's flashes, reused for the whole battle like the floating
// numbers; a new item is attached to nothing until it plays.
class EffectPool {
 public:
  static void Init();
  static void Clear();
  static EffectItem* Get();
  // Moves the effects playing on `owner` to `layer` (the owner is about to go).
  static void Rehome(const ui::GComponent& owner, ui::GComponent& layer);

  static const std::vector<std::shared_ptr<EffectItem>>& Pool();

 private:
  static std::vector<std::shared_ptr<EffectItem>>& List();
};

}  // namespace pelto
