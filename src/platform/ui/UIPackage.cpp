/*
 * Loads UI packages from JSON and hands out their components and images by name or url. AddPackage
 * reads a file, has Parse fill the image table and the component builder, and stores the result in
 * a registry that the static lookups share. Component requests pass through CreateObject and
 * CreateComponent to the builder, image requests through LoadImage and its cache. Faults in a
 * package file throw while it loads; a failed lookup later on is logged and returns null.
 */
#include "platform/ui/UIPackage.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/ui/LogOnce.h"
#include "platform/ui/PackageBuilder.h"
#include "platform/ui/PackageReader.h"

namespace pelto::ui {

using nlohmann::json;

namespace {

const std::string kUrlPrefix = "ui://";

std::map<std::string, std::unique_ptr<UIPackage>>& Registry() {
  static std::map<std::string, std::unique_ptr<UIPackage>> packages;
  return packages;
}

}  // namespace

UIPackage::UIPackage(std::string name, std::string file) : name_(std::move(name)), file_(std::move(file)) {}
UIPackage::~UIPackage() = default;

UIPackage* UIPackage::AddPackage(const std::string& resPath) {
  // The last part of the path is the package name: "ui/Main" gives "Main", and a path without a
  // slash is used whole. A second path ending in the same name returns the package already loaded.
  std::string name = resPath.substr(resPath.find_last_of('/') + 1);
  if (auto* p = GetByName(name)) return p;
  auto file = platform::Assets::Inst().FindFile(resPath);
  if (!file) throw platform::ContentError(resPath + ".json: UI package file not found");
  auto text = platform::Assets::Inst().ReadText(resPath);
  if (!text) throw platform::ContentError(*file + ": cannot read the UI package file");
  auto pkg = std::make_unique<UIPackage>(name, *file);
  pkg->Parse(*text);
  UIPackage* raw = pkg.get();
  // Registered only after Parse has succeeded, so a file that throws leaves no half-read package
  // behind. The registry owns the object; `raw` stays valid until the package is removed.
  Registry()[name] = std::move(pkg);
  return raw;
}

void UIPackage::RemovePackage(const std::string& name) {
  // Erasing destroys the package, so pointers to it from AddPackage or GetByName must not be used
  // afterwards.
  if (Registry().erase(name) == 0) platform::Log::Info("UI: package \"" + name + "\" was not loaded");
}

void UIPackage::RemoveAllPackages() { Registry().clear(); }

UIPackage* UIPackage::GetByName(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

std::string UIPackage::GetItemURL(const std::string& pkg, const std::string& name) {
  return kUrlPrefix + pkg + "/" + name;
}

bool UIPackage::IsURL(const std::string& s) { return s.rfind(kUrlPrefix, 0) == 0; }

bool UIPackage::ParseURL(const std::string& url, std::string& pkg, std::string& name) {
  if (url.rfind(kUrlPrefix, 0) != 0) return false;
  size_t slash = url.find('/', kUrlPrefix.size());
  if (slash == std::string::npos) return false;
  pkg = url.substr(kUrlPrefix.size(), slash - kUrlPrefix.size());
  name = url.substr(slash + 1);
  return !pkg.empty() && !name.empty();
}

std::shared_ptr<GObject> UIPackage::CreateObject(const std::string& pkg, const std::string& name) {
  UIPackage* p = GetByName(pkg);
  if (!p) {
    LogErrorOnce("UI: package \"" + pkg + "\" is not loaded (asked for component \"" + name + "\")");
    return nullptr;
  }
  return p->CreateComponent(name);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(const std::string& url) {
  std::string pkg, name;
  if (!ParseURL(url, pkg, name)) {
    LogErrorOnce("UI: \"" + url + "\" is not a package url");
    return nullptr;
  }
  return CreateObject(pkg, name);
}

std::shared_ptr<platform::Asset> UIPackage::GetImageByURL(const std::string& url) {
  std::string pkg, name;
  if (!ParseURL(url, pkg, name)) {
    LogErrorOnce("UI: \"" + url + "\" is not a package url");
    return nullptr;
  }
  UIPackage* p = GetByName(pkg);
  if (!p) {
    LogErrorOnce("UI: package \"" + pkg + "\" is not loaded (asked for image \"" + name + "\")");
    return nullptr;
  }
  // Checked here so that an undeclared name is logged. A declared image whose picture is missing
  // still gets an asset from LoadImage.
  if (!p->GetImage(name)) {
    LogErrorOnce("UI: package \"" + pkg + "\" has no image \"" + name + "\"");
    return nullptr;
  }
  return p->LoadImage(name);
}

// There is no builder until Parse has read the components, hence the null test.
bool UIPackage::HasComponent(const std::string& name) const { return builder_ && builder_->HasComponent(name); }

const PackageImage* UIPackage::GetImage(const std::string& name) const {
  auto it = images_.find(name);
  return it == images_.end() ? nullptr : &it->second;
}

std::shared_ptr<platform::Asset> UIPackage::LoadImage(const std::string& name) {
  // The cache holds weak references: an image is shared while someone uses it, and once the last
  // user lets go the next request loads it again.
  if (auto it = loadedImages_.find(name); it != loadedImages_.end())
    if (auto live = it->second.lock()) return live;
  const PackageImage* img = GetImage(name);
  if (!img) return nullptr;
  auto asset = platform::Assets::Inst().Load(img->resPath);
  if (!asset) {
    // The layout still holds: a picture of the declared size with nothing to draw.
    LogErrorOnce("UI: package \"" + name_ + "\" image \"" + name + "\": no picture at " + img->resPath);
    asset = std::make_shared<platform::Asset>();
    asset->kind = platform::Asset::Kind::Texture;
    asset->resPath = img->resPath;
  }
  // An asset without a size takes the one declared in the package, so layout has numbers to work
  // with; a size the asset already has is kept.
  if (asset->width == 0 && asset->height == 0) {
    asset->width = img->width;
    asset->height = img->height;
  }
  loadedImages_[name] = asset;
  return asset;
}

// The caller must hold the returned list to keep the images loaded, since the package's own cache
// does not.
std::vector<std::shared_ptr<platform::Asset>> UIPackage::LoadAllImages() {
  std::vector<std::shared_ptr<platform::Asset>> all;
  for (const auto& [name, img] : images_)
    if (auto a = LoadImage(name)) all.push_back(std::move(a));
  return all;
}

// The check also guarantees that Build has a builder to call; depth 0 marks the outermost
// component.
std::shared_ptr<GObject> UIPackage::CreateComponent(const std::string& name) {
  if (!HasComponent(name)) {
    LogErrorOnce("UI: package \"" + name_ + "\" has no component \"" + name + "\"");
    return nullptr;
  }
  return Build(name, 0);
}

std::shared_ptr<GObject> UIPackage::Build(const std::string& componentName, int depth) {
  return builder_->Build(componentName, depth);
}

void UIPackage::Parse(const std::string& text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // a number beyond a double is out_of_range, not parse_error
    throw platform::ContentError(file_ + ": not valid JSON: " + e.what());
  }
  PackageReader r(file_, "", doc);
  // The name inside the file is optional, but when given it must match the one taken from the
  // path, under which the package is registered.
  if (r.Has("package") && r.Str("package") != name_)
    r.Fail("package", "names \"" + r.Str("package") + "\" but the file is \"" + name_ + "\"");
  if (r.Has("images")) {
    if (!doc["images"].is_object()) r.Fail("images", "must be an object");
    for (auto& [name, v] : doc["images"].items()) {
      PackageReader ir = r.Sub(v, "image \"" + name + "\"");
      // The picture file is required; a width or height left out becomes 0.
      images_[name] = {name, ir.ReqStr("file"), ir.Int("width", 0), ir.Int("height", 0)};
    }
  }
  // Unlike "images", this section is required, even if it is an empty object.
  if (!r.Has("components") || !doc["components"].is_object()) r.Fail("components", "must be an object");
  builder_ = std::make_unique<PackageBuilder>(*this, doc["components"]);
  // A bad field is found now, naming the file, rather than when a screen opens.
  builder_->CheckAll();
}

}  // namespace pelto::ui
