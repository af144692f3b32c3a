#include "actions/NoneAction.h"

#include "platform/Log.h"

namespace pelto {

std::shared_ptr<NoneAction> NoneAction::Create() {
  platform::Log::Info("NoneAction Create");
  return Start(std::make_shared<NoneAction>());
}

void NoneAction::Init() {
  Setup("NoneAction", true, 0.2, 0.2);
  Add();
}

}  // namespace pelto
