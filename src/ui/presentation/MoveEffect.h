#pragma once
#include <memory>
#include <string>

#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"

namespace pelto {

class ComponentBinding;

// A gold (type 0) or soul (type 1) icon flying from where it was won to its
// counter on a bent path, shrinking and fading, then gone.
class MoveEffect : public ui::GComponent {
 public:
  static constexpr float FlyTime = 0.6f;
  static constexpr float EndLook = 0.3f;  // scale and alpha at the end

  static const ComponentBinding& Binding();
  void OnConstruct() override;

  // From the screen-root point (sx, sy) to the root position of target's origin.
  static std::shared_ptr<MoveEffect> Create_2(float sx, float sy, int type, const ui::GObject& target);
  // From the root position of source's origin.
  static std::shared_ptr<MoveEffect> Create(const ui::GObject& source, int type, const ui::GObject& target);

  // The corner the path bends toward: (ex, sy) for a soul, (sx, ey) for gold.
  static ui::Vec2 Corner(int type, ui::Vec2 s, ui::Vec2 e);
  const std::string& IconUrl() const { return iconUrl; }

 private:
  static const std::string& IconOf(int type);
  void Fly(ui::Vec2 s, ui::Vec2 e, int type);

  ui::GLoader* itemloader = nullptr;
  std::string iconUrl;
};

}  // namespace pelto
