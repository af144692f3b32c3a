#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"

namespace pelto::ui {

class GObject;
class GComponent;
class PackageBuilder;

// A picture of a package: its resource path and size.
struct PackageImage {
  std::string name;
  std::string resPath;  // under the asset root, without extension
  int width = 0, height = 0;
};

// A package of components and images, read from a JSON file of our own
// format (docs/ui-packages.md) found by resource path, "GameUI/<Package>".
// Loading a missing or malformed file throws platform::ContentError naming
// the file and the reason. Components are built on request; a nested
// component names its package and component, and the game class bound to a
// component's url (UIObjectFactory) is what gets built for it.
class UIPackage {
 public:
  // Loads the package at a resource path ("GameUI/Demo"), or returns the one
  // already loaded under that name.
  static UIPackage* AddPackage(const std::string& resPath);
  static void RemovePackage(const std::string& name);
  static void RemoveAllPackages();
  static UIPackage* GetByName(const std::string& name);

  // Builds a component, or null (logged once) when the package or the
  // component does not exist.
  static std::shared_ptr<GObject> CreateObject(const std::string& pkg, const std::string& name);
  static std::shared_ptr<GObject> CreateObjectFromURL(const std::string& url);
  // "ui://<pkg>/<name>".
  static std::string GetItemURL(const std::string& pkg, const std::string& name);
  // True for "ui://..." (a package url), false for outside paths.
  static bool IsURL(const std::string& s);
  // Splits a package url; false for anything else.
  static bool ParseURL(const std::string& url, std::string& pkg, std::string& name);
  // The picture of a package image url (loaded through platform::Assets and
  // cached), or null (logged once).
  static std::shared_ptr<platform::Asset> GetImageByURL(const std::string& url);

  const std::string& Name() const { return name_; }
  const std::string& File() const { return file_; }
  bool HasComponent(const std::string& name) const;
  const PackageImage* GetImage(const std::string& name) const;
  std::shared_ptr<platform::Asset> LoadImage(const std::string& name);
  // Every picture of the package (a screen about to be shown wants them decoded).
  std::vector<std::shared_ptr<platform::Asset>> LoadAllImages();
  std::shared_ptr<GObject> CreateComponent(const std::string& name);

  ~UIPackage();
  UIPackage(std::string name, std::string file);

 private:
  friend class PackageBuilder;
  std::unique_ptr<PackageBuilder> builder_;
  std::string name_, file_;
  std::map<std::string, PackageImage> images_;
  // Held by the objects showing them: a picture no screen shows is freed.
  std::map<std::string, std::weak_ptr<platform::Asset>> loadedImages_;
  void Parse(const std::string& text);
  std::shared_ptr<GObject> Build(const std::string& componentName, int depth);
};

}  // namespace pelto::ui
