/*
 * Remembers each logged text in a set that lives until the program ends.
 */
#include "platform/ui/LogOnce.h"

#include <set>

#include "platform/Log.h"

namespace pelto::ui {

void LogErrorOnce(const std::string& text) {
  static std::set<std::string> logged;
  if (logged.insert(text).second) platform::Log::Error(text);
}

}  // namespace pelto::ui
