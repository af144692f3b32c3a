#include "platform/ui/UIConfig.h"

namespace pelto::ui {

UIConfig& UIConfig::Inst() {
  static UIConfig config;
  return config;
}

}  // namespace pelto::ui
