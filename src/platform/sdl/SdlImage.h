#pragma once
#include <memory>
#include <string>

#include "platform/sdl/SdlHandles.h"

namespace pelto::platform::sdl {

// A decoded picture: the pixels the PictureCache keeps in picture assets
// (platform::Asset::handle). Textures are made from it per renderer
// (ImageCache); the grey copy, for disabled looks, is made on first use.
// Once a GPU renderer holds a large picture's texture, the pixels here may
// be let go (ReleaseSurface); they are decoded again if ever needed.
class SdlImage {
 public:
  // `file` is where the pixels came from ("" for pictures made in memory,
  // which keep their pixels).
  explicit SdlImage(SurfacePtr s, std::string file = "");

  // Decodes a PNG or JPEG with SDL_image; null (and a logged line) when the
  // file cannot be read. Safe on any thread.
  static std::shared_ptr<SdlImage> Decode(const std::string& file);
  // Makes the PictureCache decode pictures through Decode, ahead of their
  // first draw on `loaderThreads` threads (0: when first drawn).
  static void InstallDecoder(int loaderThreads = 0);
  // Pictures of at least `fromPixels` decoded from now on also get a copy
  // scaled by `scale` on the decoding thread: the software renderer draws a
  // screen-sized picture at the window's scale, and scaling it on its first
  // frame costs most of that frame. 0 (the default): no copies.
  static void ScaleAhead(float scale, int fromPixels);

  // The copy scaled ahead, if it is w x h; handed over once.
  SurfacePtr TakeScaledAhead(int w, int h);
  // w x h is the size this picture is scaled to ahead.
  bool IsScaledAheadSize(int w, int h) const;

  // The pixels, decoded again when they were let go (null if that fails).
  SDL_Surface* Surface();
  SDL_Surface* GreySurface();
  // Lets the pixels go if they can be decoded again; the size stays.
  void ReleaseSurface();
  bool HasSurface() const { return static_cast<bool>(surface_); }
  // Every pixel fully opaque: such pictures are copied without blending.
  bool Opaque() const { return opaque_; }
  // Unique for the run: the picture's, and its grey copy's.
  std::uint64_t SourceId(bool grey) const { return id_ + (grey ? 1 : 0); }
  int Width() const { return w_; }
  int Height() const { return h_; }

 private:
  SurfacePtr surface_;
  SurfacePtr grey_;
  SurfacePtr scaledAhead_;
  std::string file_;
  int w_ = 0, h_ = 0;
  bool opaque_ = false;
  std::uint64_t id_;
};

}  // namespace pelto::platform::sdl
