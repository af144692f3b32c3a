#pragma once
#include <map>
#include <memory>
#include <string>

#include "app/Manager.h"
#include "platform/Assets.h"

namespace pelto {

class ResourcesManager : public Manager {
 public:
  // A packaged asset by resource path (no extension), or null. loadType is ignored.
  std::shared_ptr<platform::Asset> Load(const std::string& path, int loadType = 0);
  // Reference-counted UI packages, loaded from "GameUI/<name>".
  void AddUIPackage(const std::string& name);
  void RemoveUIPackage(const std::string& name);
  int PackageCount(const std::string& name) const;

 private:
  std::map<std::string, int> packages_;
};

}  // namespace pelto
