#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace pelto::ui {

class GComponent;
class GObject;
class PackageReader;
class Transition;
class UIPackage;

// Builds the components of one package from its JSON. In checking mode it
// builds every component once with the toolkit's own classes and without
// resolving urls or nested components of other packages, so a bad field is
// found when the package loads.
class PackageBuilder {
 public:
  PackageBuilder(UIPackage& pkg, nlohmann::json components) : pkg_(pkg), components_(std::move(components)) {}

  bool HasComponent(const std::string& name) const { return components_.contains(name); }
  // Throws platform::ContentError for the first problem found.
  void CheckAll();
  std::shared_ptr<GObject> Build(const std::string& name, int depth);

 private:
  std::shared_ptr<GObject> BuildChild(GComponent& owner, const PackageReader& r, int depth);
  std::shared_ptr<GObject> MakeNested(const PackageReader& r, int depth);
  void SetCommon(GObject& o, const PackageReader& r);
  void SetGears(GObject& o, GComponent& owner, const PackageReader& r);
  std::unique_ptr<Transition> ReadTransition(GComponent& owner, const PackageReader& r);

  UIPackage& pkg_;
  nlohmann::json components_;
  bool validating_ = false;
  std::map<std::string, int> building_;  // components being built (loop guard)
};

}  // namespace pelto::ui
