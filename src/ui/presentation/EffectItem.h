#pragma once
#include <memory>
#include <string>

#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "ui/presentation/PooledItem.h"

namespace pelto {

class ComponentBinding;

// A pooled flash (hit, defend, heal, defence cleared, death, an element's
// picture) or a skill's name, played as a child of the view it belongs to
// and detached again when its transition ends.
class EffectItem : public PooledItem {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;

  ui::GComponent* Owner() const;
  const std::string& Url() const { return url; }
  const std::string& Playing() const { return transName; }

  // The picture eftvar ("Image/EftImg/" + eftvar when custom) with transition transname.
  void Play(ui::GComponent& ow, const std::string& eftvar, const std::string& transname, bool custom);
  // The text t at (x, y) of ow with "playtext".
  void PlayText(ui::GComponent& ow, float x, float y, const std::string& t);
  // Moves a playing item from its owner to `layer`, at the same place on the
  // screen, so a view disposed meanwhile does not take the effect with it.
  void MoveTo(ui::GComponent& layer);

  void PlayHit(ui::GComponent& ow) { Play(ow, "hit", "hit", true); }
  void PlayDefend(ui::GComponent& ow) { Play(ow, "defend", "defend", true); }
  void PlayRecv(ui::GComponent& ow) { Play(ow, "recv", "recv", true); }
  void PlayDefendClear(ui::GComponent& ow) { Play(ow, "defclear", "defclear", true); }
  void PlayDead(ui::GComponent& ow) { Play(ow, "dead", "dead", true); }
  void PlayEquipEffect(ui::GComponent& ow, const std::string& eleUrl) { Play(ow, eleUrl, "defclear", false); }

 private:
  void Attach(ui::GComponent& ow, float x, float y);
  void Start(const std::string& name);
  void onComplete();

  ui::GLoader* effectloader = nullptr;
  ui::GTextField* text = nullptr;
  std::weak_ptr<ui::GObject> curOw;
  std::string url;
  std::string transName;
};

}  // namespace pelto
