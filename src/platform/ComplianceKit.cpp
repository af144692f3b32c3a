/*
 * Answers the start-up request inside Init itself, through one of the two handlers, either of
 * which may be empty.
 */
#include "platform/ComplianceKit.h"

#include "platform/GameWorld.h"

namespace pelto::platform {

LocalComplianceKit& LocalComplianceKit::Inst() { return WorldLocal<LocalComplianceKit>(); }

void LocalComplianceKit::Init(const Settings& settings, ResultHandler onResult, ErrorHandler onError) {
  // Kept before the check, so Started() shows refused settings too.
  settings_ = settings;
  if (settings.clientId.empty()) {
    if (onError) onError("no client id");
    return;
  }
  if (onResult) onResult(kLoginSuccess, "local kit: the player may play");
}

}  // namespace pelto::platform
