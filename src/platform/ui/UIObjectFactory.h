#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pelto::ui {

class GComponent;
class GLoader;

// Which class the packages build: game classes bound to a component's url
// (the item extension) and the loader extension class that resolves urls
// outside the packages. Bindings made after a component was built affect only
// what is built later.
class UIObjectFactory {
 public:
  using ComponentCreator = std::function<std::shared_ptr<GComponent>()>;
  using LoaderCreator = std::function<std::shared_ptr<GLoader>()>;

  static void SetPackageItemExtension(const std::string& url, ComponentCreator creator);
  template <class T>
  static void SetPackageItemExtension(const std::string& url) {
    SetPackageItemExtension(url, [] { return std::make_shared<T>(); });
  }
  static const ComponentCreator* FindExtension(const std::string& url);
  static void SetLoaderExtension(LoaderCreator creator);
  template <class T>
  static void SetLoaderExtension() {
    SetLoaderExtension([] { return std::make_shared<T>(); });
  }
  static std::shared_ptr<GLoader> NewLoader();
  static void Clear();  // tests

 private:
  static std::map<std::string, ComponentCreator>& Extensions();
  static LoaderCreator& Loader();
};

}  // namespace pelto::ui
