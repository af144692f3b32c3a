/*
 * Sends JSON requests through the shared platform client and hands the replies to callbacks.
 * HttpGet and HttpPost only start a request; the lambda given to Start runs later and either logs
 * the failure or passes the body on. Poll brings those completions in, called by the frame hook
 * that OnCreate adds and the destructor removes, so OnCreate has to run before replies can arrive
 * that way.
 */
#include "net/HttpNetManager.h"

#include "platform/FrameClock.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace pelto {
namespace {
platform::HttpRequest JsonRequest(platform::HttpRequest::Method method, const std::string& url, size_t maxReplyBytes) {
  platform::HttpRequest req;
  req.method = method;
  req.url = url;
  req.headers = {{"Content-Type", "application/json"}};
  req.timeoutMs = HttpNetManager::kTimeoutMs;
  req.maxReplyBytes = maxReplyBytes;
  return req;
}
}  // namespace

// Polled on every frame while a request is in flight; idle frames otherwise.
void HttpNetManager::OnCreate() {
  // The second function names the next frame that needs the hook: with a request in flight at
  // frame 100 it answers 101, with none it answers kNever.
  frameHook_ = platform::FrameClock::Inst().AddFrameCallback(&HttpNetManager::Poll, [] {
    return platform::Http::Client().InFlight() > 0 ? platform::FrameClock::Inst().FrameCount() + 1
                                                   : platform::FrameClock::kNever;
  });
}

HttpNetManager::~HttpNetManager() { platform::FrameClock::Inst().RemoveFrameCallback(frameHook_); }

void HttpNetManager::Poll() { platform::Http::Client().Poll(); }

void HttpNetManager::HttpGet(const std::string& url, Callback callback, size_t maxReplyBytes, FailCallback onFail) {
  // The lambda holds its own url and callbacks, because the caller's references may be gone when
  // the reply comes.
  platform::Http::Client().Start(JsonRequest(platform::HttpRequest::Method::Get, url, maxReplyBytes),
                                 [url, callback = std::move(callback),
                                  onFail = std::move(onFail)](const platform::HttpResponse& res) {
                                   if (!res.ok) {
                                     platform::Log::Error("HttpGet " + url + " failed: " + res.error);
                                     // Gets the whole response, so the caller can tell a time-out
                                     // from an error status; an empty function would throw if
                                     // called, hence the test.
                                     if (onFail) onFail(res);
                                     return;
                                   }
                                   if (callback) callback(res.body);
                                 });
}

void HttpNetManager::HttpPost(const std::string& url, const std::string& body, Callback callback,
                              size_t maxReplyBytes) {
  auto req = JsonRequest(platform::HttpRequest::Method::Post, url, maxReplyBytes);
  req.body = body;
  platform::Http::Client().Start(std::move(req),
                                 [url, callback = std::move(callback)](const platform::HttpResponse& res) {
                                   // A post has no failure callback: its caller sees a failure
                                   // only as an answer that never comes.
                                   if (!res.ok) {
                                     platform::Log::Error("HttpPost " + url + " failed: " + res.error);
                                     return;
                                   }
                                   if (callback) callback(res.body);
                                   HttpRecv::RecvMsg(res.body);
                                 });
}

void HttpRecv::RecvMsg(const std::string& text) { platform::Log::Info("recvmsg:" + platform::Log::Excerpt(text)); }

}  // namespace pelto
