/*
 * Turns an image loader's url into an asset, through the resource manager when there is one and
 * straight from the asset store otherwise, and reports null for whatever is not a picture.
 */
#include "app/GameLoader.h"

#include "app/AppMain.h"
#include "app/ResourcesManager.h"
#include "platform/ui/UIObjectFactory.h"

namespace pelto {

void GameLoader::Install() { ui::UIObjectFactory::SetLoaderExtension<GameLoader>(); }

void GameLoader::LoadExternal() {
  ResourcesManager* res = AppMain::Inst().ResMgr();
  auto asset = res ? res->Load(Url()) : platform::Assets::Inst().Load(Url());
  bool picture =
      asset && (asset->kind == platform::Asset::Kind::Texture || asset->kind == platform::Asset::Kind::Sprite);
  OnExternalLoaded(picture ? asset : nullptr);
}

}  // namespace pelto
