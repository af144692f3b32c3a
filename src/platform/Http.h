#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelto::platform {

struct HttpRequest {
  enum class Method { Get, Post };
  static constexpr size_t kMaxReplyBytes = 1u << 20;
  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent as is with a POST
  int timeoutMs = 10000;
  // A reply body past this many bytes stops the transfer and fails it: a
  // server never makes the game keep more than it asked for.
  size_t maxReplyBytes = kMaxReplyBytes;
};

struct HttpResponse {
  bool ok = false;  // a whole response came with a 2xx status
  int status = 0;   // 0 when no response came
  std::string body;
  std::string error;      // why it failed; empty when ok
  bool timedOut = false;  // no whole answer within the request's time-out
};

using HttpDone = std::function<void(const HttpResponse&)>;

// Asynchronous HTTP. Requests run in the background; their callbacks run only
// inside Poll, on the thread that polls (the game polls once per frame).
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a request without blocking; `done` runs once, from a later Poll.
  virtual void Start(HttpRequest req, HttpDone done) = 0;
  // Moves the transfers on and runs the callbacks of those that ended.
  virtual void Poll() = 0;
  virtual int InFlight() const = 0;
  // Sleeps until a transfer has something to do or `maxMs` pass (drivers
  // that step frames faster than real time use it to let the network catch up).
  virtual void Wait(int maxMs) = 0;
};

// The current world's client. Until a backend is installed every request fails
// at the next Poll with a logged reason.
class Http {
 public:
  static HttpClient& Client();
  static void Install(std::unique_ptr<HttpClient> client);
};

}  // namespace pelto::platform
