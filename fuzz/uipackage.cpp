// The UI package loader: the input is a package file; it is loaded and each
// of its first components built. A bad package may only throw ContentError.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "FuzzUtils.h"
#include "platform/Assets.h"
#include "platform/Errors.h"
#include "platform/ui/GObject.h"
#include "platform/ui/UIPackage.h"

using namespace pelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string root = [] {
    fuzz::Quiet();
    std::filesystem::create_directories(fuzz::ScratchDir() + "/GameUI");
    platform::Assets::Inst().SetRoot(fuzz::ScratchDir());
    return fuzz::ScratchDir();
  }();
  fuzz::WriteFile(root + "/GameUI/Fuzz.json", data, size);
  ui::UIPackage::RemoveAllPackages();
  try {
    ui::UIPackage* pkg = ui::UIPackage::AddPackage("GameUI/Fuzz");
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    int built = 0;
    for (auto& [name, v] : doc["components"].items()) {
      if (++built > 8) break;
      (void)pkg->CreateComponent(name);
    }
  } catch (const platform::ContentError&) {
  }
  ui::UIPackage::RemoveAllPackages();
  return 0;
}
