/*
 * Passes asset loads to the asset store and counts the users of each UI package, so that the first
 * add loads a package and the last matching remove unloads it.
 */
#include "app/ResourcesManager.h"

#include "platform/ui/UIPackage.h"

namespace pelto {

std::shared_ptr<platform::Asset> ResourcesManager::Load(const std::string& path, int /*loadType*/) {
  return platform::Assets::Inst().Load(path);
}

void ResourcesManager::AddUIPackage(const std::string& name) {
  auto it = packages_.find(name);
  if (it != packages_.end()) {
    ++it->second;
    return;
  }
  // Counted only once loaded: a bad package file throws and leaves no count.
  ui::UIPackage::AddPackage("GameUI/" + name);
  packages_[name] = 1;
}

void ResourcesManager::RemoveUIPackage(const std::string& name) {
  auto it = packages_.find(name);
  // A remove with no matching add is ignored, so no count falls below zero.
  if (it == packages_.end()) return;
  if (--it->second > 0) return;
  packages_.erase(it);
  ui::UIPackage::RemovePackage(name);
}

int ResourcesManager::PackageCount(const std::string& name) const {
  auto it = packages_.find(name);
  return it == packages_.end() ? 0 : it->second;
}

}  // namespace pelto
