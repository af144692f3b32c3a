#pragma once
#include "platform/ui/GComponent.h"
#include "platform/ui/GLoader.h"

namespace pelto {

class ComponentBinding;

// A unit's picture with its grade frame (page = grade).
class UnitHead : public ui::GComponent {
 public:
  static const ComponentBinding& Binding();
  void OnConstruct() override;
  void SetHead(const std::string& path, int type);

 private:
  ui::GLoader* headloader = nullptr;
  ui::Controller* c1 = nullptr;
};

}  // namespace pelto
