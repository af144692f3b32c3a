#include "app/ResourcesManager.h"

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
  packages_[name] = 1;
}

void ResourcesManager::RemoveUIPackage(const std::string& name) {
  auto it = packages_.find(name);
  if (it == packages_.end()) return;
  if (--it->second > 0) return;
  packages_.erase(it);
}

int ResourcesManager::PackageCount(const std::string& name) const {
  auto it = packages_.find(name);
  return it == packages_.end() ? 0 : it->second;
}

}  // namespace pelto
