#include "actions/NoneAction.h"

#include "platform/Log.h"

namespace pelto {

WorldPtr<NoneAction> NoneAction::Create() {
  platform::Log::Info("NoneAction Create");
  return Start(MakeWorldPtr<NoneAction>());
}

void NoneAction::Init() {
  Setup("NoneAction", true, 0.2, 0.2);
  Add();
}

}  // namespace pelto
