#pragma once
#include <functional>
#include <string>
#include <vector>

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
  // Which template numbers the game can build. The skill and buff factories
  // answer these; a check run without them skips the template test.
  struct Registry {
    std::function<bool(int)> skillTemplate;
    std::function<bool(int)> buffBehaviour;
  };

  static void Run(const ConfigManager& cfg, const Registry& registry, std::vector<std::string>& problems);
};

}  // namespace pelto
