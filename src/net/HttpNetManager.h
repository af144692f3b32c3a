#pragma once
#include <functional>
#include <string>

#include "app/Manager.h"
#include "platform/Http.h"

namespace pelto {

// The game's HTTP client: asynchronous GET and POST with the JSON content
// type. Completions run on the main thread, from the frame loop. A failure (no
// answer, a status other than 2xx, a reply past `maxReplyBytes`) is logged and
// its callback never runs; there is no retry.
class HttpNetManager : public Manager {
 public:
  using Callback = std::function<void(const std::string&)>;
  // Told why a request failed (after the failure is logged), for callers
  // that show it; the answer callback does not run then.
  using FailCallback = std::function<void(const platform::HttpResponse&)>;
  static constexpr int kTimeoutMs = 10000;

  void OnCreate() override;
  ~HttpNetManager() override;

  void HttpGet(const std::string& url, Callback callback, size_t maxReplyBytes = platform::HttpRequest::kMaxReplyBytes,
               FailCallback onFail = nullptr);
  void HttpPost(const std::string& url, const std::string& body, Callback callback,
                size_t maxReplyBytes = platform::HttpRequest::kMaxReplyBytes);

  // Runs the callbacks of the requests that ended (the frame hook calls it).
  static void Poll();

 private:
  int frameHook_ = 0;
};

// Where the answers of posts are noted (an excerpt of each).
class HttpRecv {
 public:
  static void RecvMsg(const std::string& text);
};

}  // namespace pelto
