#include "platform/web/WebPicture.h"

#include <emscripten.h>

#include <set>
#include <string>

#include "platform/Log.h"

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
  if (!picture->handle && !picture->filePath.empty()) {
    // Loaded before the decoder was installed: handed over on first draw, once.
    static std::set<std::string> unreadable;
    if (unreadable.contains(picture->filePath)) return 0;
    picture->handle = Open(picture->filePath);
    if (!picture->handle) unreadable.insert(picture->filePath);
  }
  auto* p = static_cast<WebPicture*>(picture->handle.get());
  return p ? p->Id() : 0;
}

void WebPicture::InstallDecoder() { Assets::Inst().SetImageDecoder(Open); }

}  // namespace pelto::platform::web
