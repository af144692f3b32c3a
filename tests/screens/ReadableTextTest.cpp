// Every text the packages author is readable at the smallest window, 540 x
// 960 points (half the 1080 x 1920 design): at least 12 points once the
// scales of the components it sits in are applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Assets.h"

namespace pelto::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// The width ratio, 0.5: a design size of 30 is 15 points on the smallest window.
constexpr double kSmallestWindowScale = 540.0 / 1080.0;
constexpr double kReadablePoints = 12;

// Loads the package files of a folder, then walks their component trees with the scale multiplied
// along the way down.
class TextSizes {
 public:
  explicit TextSizes(const std::string& dir) {
    // The file name without its extension becomes the package name, the key by which references
    // between packages are looked up.
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json") packages_[e.path().stem().string()] = Json::parse(std::ifstream(e.path()));
  }
  // Texts below the readable size, as "Pkg:Component/child/...: points".
  std::vector<std::string> TooSmall() {
    // A component is walked as a root at scale 1 and again wherever another one places it, so a
    // text can pass alone and still be reported under a parent that shrinks it. The results add up
    // in small_, so a second call would list them twice.
    for (auto& [pkg, file] : packages_)
      for (auto& [name, comp] : file["components"].items()) Walk(pkg, name, 1.0, pkg + ":" + name, 0);
    return small_;
  }

 private:
  // Gives null for an unknown package or component, which makes Walk end that branch quietly.
  const Json* Component(const std::string& pkg, const std::string& name) const {
    auto p = packages_.find(pkg);
    if (p == packages_.end() || !p->second["components"].contains(name)) return nullptr;
    return &p->second["components"][name];
  }
  void Walk(const std::string& pkg, const std::string& name, double scale, const std::string& path, int depth) {
    const Json* comp = Component(pkg, name);
    // The depth limit ends the recursion if components contain each other; the root is depth 0, so
    // levels 0 to 8 are read.
    if (!comp || depth > 8 || !comp->contains("children")) return;
    for (const Json& ch : (*comp)["children"]) {
      double s = scale;
      // With unequal axes the smaller one counts: a scale of 0.8 by 1 makes a text 0.8 as large
      // here.
      if (ch.contains("scale")) s *= std::min(ch["scale"][0].get<double>(), ch["scale"][1].get<double>());
      const std::string type = ch.value("type", "");
      const std::string at = path + "/" + ch.value("name", "");
      if (type == "text" || type == "input") {
        // A text without a size counts as 24, which at scale 1 gives 24 * 1 * 0.5 = 12 and just
        // passes; at scale 0.9 it gives 10.8 and is reported.
        double points = ch.value("fontSize", 24) * s * kSmallestWindowScale;
        if (points < kReadablePoints) small_.push_back(at + ": " + std::to_string(points));
      } else if (type == "component") {
        Walk(ch.value("pkg", pkg), ch.value("src", ""), s, at, depth + 1);
      } else if (type == "list") {
        std::string item = ch.value("defaultItem", "");
        if (item.rfind("ui://", 0) == 0) {
          size_t slash = item.find('/', 5);
          Walk(item.substr(5, slash - 5), item.substr(slash + 1), s, at + "[]", depth + 1);
        } else if (!item.empty()) {
          Walk(pkg, item, s, at + "[]", depth + 1);
        }
      }
    }
  }

  std::map<std::string, Json> packages_;
  std::vector<std::string> small_;
};

TEST(ReadableTextTest, NoAuthoredTextIsSmallerThanTwelvePointsAtTheSmallestWindow) {
  std::vector<std::string> small = TextSizes(platform::Assets::Inst().Root() + "/GameUI").TooSmall();
  std::string all;
  for (auto& s : small) all += s + "\n";
  EXPECT_TRUE(small.empty()) << all;
}

}  // namespace
}  // namespace pelto::test
