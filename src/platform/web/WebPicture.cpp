#include "platform/web/WebPicture.h"

#include <emscripten.h>

#include <string>

#include "platform/Log.h"
#include "platform/PictureCache.h"

// clang-format off
EM_JS(int, pelto_js_picture_open, (const char* file), { return Module.host.gfx.openPicture(UTF8ToString(file)); });
EM_JS(void, pelto_js_picture_close, (int id), { Module.host.gfx.closePicture(id); });
// clang-format on

namespace pelto::platform::web {

namespace {
std::shared_ptr<void> Open(const std::string& file) {
  int id = pelto_js_picture_open(file.c_str());
  if (id <= 0) {
    Log::Error("image " + file + ": cannot be read");
    return nullptr;
  }
  return std::make_shared<WebPicture>(id);
}
}  // namespace

WebPicture::~WebPicture() { pelto_js_picture_close(id_); }

int WebPicture::IdOf(const std::shared_ptr<platform::Asset>& picture) {
  if (!picture || picture->kind != platform::Asset::Kind::Texture) return 0;
  auto* p = static_cast<WebPicture*>(PictureCache::Inst().Pixels(picture).get());
  return p ? p->Id() : 0;
}

// Opening only starts the browser's decode (off its main thread): no loader
// threads, each picture opened as it loads so it is ready by its first draw.
void WebPicture::InstallDecoder() { PictureCache::Inst().SetDecoder(Open, 0, true); }

}  // namespace pelto::platform::web
