#include "ui/screens/ViewManager.h"

#include "platform/Log.h"

namespace pelto {

void ViewManager::OnCreate() { platform::Log::Info("ViewManager started"); }

}  // namespace pelto
