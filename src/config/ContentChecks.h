#pragma once
#include <string>
#include <vector>

#include "config/TemplateTraits.h"

namespace pelto {

class ConfigManager;

// The promises the game's rules make about its tables, checked all at once:
// every id one table names in another exists, every template number is one the
// game registers, and every assumption the rules put on the data holds (a
// candidate monster for every grade a layer asks for, at most 16 units on a
// layer, upgrade parameters as long as the normal ones, the words the game
// shows ...). Each broken promise is one line "table id field: problem".
class ContentChecks {
 public:
  // templates: which template numbers the game can build and what each reads
  // and does, as the skill and buff factories register them. A run with an
  // empty lookup skips every template check.
  static void Run(const ConfigManager& cfg, const TemplateLookup& templates, std::vector<std::string>& problems);
};

}  // namespace pelto
