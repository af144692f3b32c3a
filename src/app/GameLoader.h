#pragma once
#include "platform/ui/GLoader.h"

namespace pelto {

// The game's image loader: the UI toolkit builds one for every image loader
// (it is the toolkit's loader extension). Urls outside the UI packages are
// resource paths ("Image/Map/mapa"), loaded through ResourcesManager::Load;
// a picture is shown, anything else (or nothing) shows nothing.
class GameLoader : public ui::GLoader {
 public:
  // Makes GameLoader the toolkit's loader type (a UI default at start-up).
  static void Install();

 protected:
  void LoadExternal() override;
};

}  // namespace pelto
