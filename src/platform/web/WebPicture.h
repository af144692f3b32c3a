#pragma once
#include <memory>

#include "platform/Assets.h"

namespace pelto::platform::web {

// A picture the browser decodes: the handle the image decoder puts into
// picture assets. The page reads the file from the packed assets and decodes
// it off the main thread (createImageBitmap); until it is ready it draws as
// nothing. The asset's size comes from the file's header, as headless.
class WebPicture {
 public:
  explicit WebPicture(int id) : id_(id) {}
  ~WebPicture();
  WebPicture(const WebPicture&) = delete;
  WebPicture& operator=(const WebPicture&) = delete;

  int Id() const { return id_; }
  // The page's id of a picture asset; 0 for none.
  static int IdOf(const std::shared_ptr<platform::Asset>& picture);
  // Makes the picture cache hand every picture it decodes to the browser.
  static void InstallDecoder();

 private:
  int id_;
};

}  // namespace pelto::platform::web
