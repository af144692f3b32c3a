#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace pelto::platform {

// A packaged resource. Pictures and audio clips carry an opaque handle that a
// backend fills (the SDL renderer, the mixer); without a backend the handle is
// empty but the asset still exists, so the headless game sees the same content.
struct Asset {
  enum class Kind { Text, Texture, Sprite, Audio };
  Kind kind = Kind::Text;
  std::string resPath;        // as asked for, without extension
  std::string filePath;       // the file it came from
  std::string text;           // Kind::Text
  int width = 0, height = 0;  // pictures
  std::shared_ptr<void> handle;
};

// Resources by path under the asset root. A path has no extension
// ("Config/card", "Image/Map/mapa", "Sound/click"); the file found first among
// the known extensions serves it. Tables may come from an override folder.
// Each path is looked up on the disk once (misses too) until the root or the
// override changes. A picture is one asset per path while anything holds it,
// its size read once from the file's header; its pixels come from the
// PictureCache, which the load asks to decode ahead.
class Assets {
 public:
  using Decoder = std::function<std::shared_ptr<void>(const std::string& file)>;

  static Assets& Inst();
  // The assets the build ships (the source tree's assets folder).
  static std::string DefaultRoot();

  void SetRoot(const std::string& dir);
  const std::string& Root() const { return root_; }
  // Table files found here replace those under "<root>/Config/".
  void SetConfigOverride(const std::string& dir);
  const std::string& ConfigOverride() const { return configOverride_; }

  // The file serving resPath, or nothing.
  std::optional<std::string> FindFile(const std::string& resPath) const;
  // Loads a resource, or null when there is none.
  std::shared_ptr<Asset> Load(const std::string& resPath) const;
  // Whole text of a resource, or nothing.
  std::optional<std::string> ReadText(const std::string& resPath) const;

  // Bytes of the pictures now decoded (4 a pixel), for measuring.
  std::size_t DecodedPictureBytes() const;

  // A backend fills audio handles through this (pictures: PictureCache).
  void SetAudioDecoder(Decoder d) { audioDecoder_ = std::move(d); }

 private:
  struct Found {
    std::optional<std::string> file;
    int width = 0, height = 0;  // pictures
  };
  const Found& Lookup(const std::string& resPath) const;
  std::optional<std::string> Probe(const std::string& resPath) const;
  std::shared_ptr<Asset> LoadPicture(const std::string& resPath, const Found& found) const;
  void Forget();

  std::string root_ = DefaultRoot();
  std::string configOverride_;
  Decoder audioDecoder_;
  mutable std::mutex mu_;
  mutable std::map<std::string, Found> found_;
  mutable std::map<std::string, std::weak_ptr<Asset>> pictures_;
};

}  // namespace pelto::platform
