#pragma once
#include <functional>
#include <string>

#include "app/Manager.h"

namespace pelto {

// The game's HTTP client: asynchronous GET and POST with the JSON content
// type. Completions run on the main thread, from the frame loop. A failure is
// logged and its callback never runs; there is no retry.
class HttpNetManager : public Manager {
 public:
  using Callback = std::function<void(const std::string&)>;
  static constexpr int kTimeoutMs = 10000;

  void OnCreate() override;
  ~HttpNetManager() override;

  void HttpGet(const std::string& url, Callback callback);
  void HttpPost(const std::string& url, const std::string& body, Callback callback);

  // Runs the callbacks of the requests that ended (the frame hook calls it).
  static void Poll();

 private:
  int frameHook_ = 0;
};

// Where the answers of posts are noted.
class HttpRecv {
 public:
  static void RecvMsg(const std::string& text);
};

}  // namespace pelto
