/*
 * Keeps the creators that game code registers in function-local statics, built on first use, so
 * bindings can be made during static initialisation.
 */
#include "platform/ui/UIObjectFactory.h"

#include "platform/ui/GLoader.h"

namespace pelto::ui {

std::map<std::string, UIObjectFactory::ComponentCreator>& UIObjectFactory::Extensions() {
  static std::map<std::string, ComponentCreator> ext;
  return ext;
}

UIObjectFactory::LoaderCreator& UIObjectFactory::Loader() {
  static LoaderCreator loader;
  return loader;
}

void UIObjectFactory::SetPackageItemExtension(const std::string& url, ComponentCreator creator) {
  Extensions()[url] = std::move(creator);
}

// The pointer leads into the map and is valid until Clear; null means no class is bound to the
// url. Binding the url again replaces the creator behind it.
const UIObjectFactory::ComponentCreator* UIObjectFactory::FindExtension(const std::string& url) {
  auto& ext = Extensions();
  auto it = ext.find(url);
  return it == ext.end() ? nullptr : &it->second;
}

void UIObjectFactory::SetLoaderExtension(LoaderCreator creator) { Loader() = std::move(creator); }

std::shared_ptr<GLoader> UIObjectFactory::NewLoader() {
  auto& make = Loader();
  // An empty creator, as at the start or after Clear, gives a plain GLoader.
  return make ? make() : std::make_shared<GLoader>();
}

void UIObjectFactory::Clear() {
  Extensions().clear();
  Loader() = nullptr;
}

}  // namespace pelto::ui
