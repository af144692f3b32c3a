#include "battle/GameManager.h"

#include "platform/Log.h"

namespace pelto {

void GameManager::OnCreate() { platform::Log::Info("GameManager started"); }

}  // namespace pelto
