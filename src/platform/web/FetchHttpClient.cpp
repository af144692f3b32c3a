/*
 * Sends HTTP requests through the browser's fetch and holds each outcome until the game asks for
 * it. Start puts everything a request needs into one heap Transfer and hands it over as user data.
 * When the fetch ends, Ended turns it into an HttpResponse, queues that and frees both the fetch
 * and the Transfer. Poll later runs the done callbacks, so they run from its caller and not inside
 * a browser callback.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <vector>

#include "platform/Log.h"

namespace pelto::platform::web {
namespace {

class FetchHttpClient;

// One request while the browser has it: what it sends must outlive the call.
struct Transfer {
  FetchHttpClient* client;
  HttpRequest req;
  HttpDone done;
  std::vector<const char*> headers;  // name, value, ..., null
  double started = 0;
};

struct Finished {
  HttpDone done;
  HttpResponse res;
};

class FetchHttpClient : public HttpClient {
 public:
  void Start(HttpRequest req, HttpDone done) override {
    auto* t = new Transfer{this, std::move(req), std::move(done), {}, emscripten_get_now()};
    // These pointers lead into the strings held by the Transfer, so they are taken after the move,
    // and the headers must stay unchanged until Ended deletes it.
    for (auto& [name, value] : t->req.headers) {
      t->headers.push_back(name.c_str());
      t->headers.push_back(value.c_str());
    }
    t->headers.push_back(nullptr);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, t->req.method == HttpRequest::Method::Post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // A zero or negative timeout is sent as 0, which sets no limit; the cast alone would turn -1
    // into a huge number.
    attr.timeoutMSecs = static_cast<unsigned long>(t->req.timeoutMs > 0 ? t->req.timeoutMs : 0);
    attr.requestHeaders = t->headers.data();
    if (t->req.method == HttpRequest::Method::Post) {
      attr.requestData = t->req.body.data();
      attr.requestDataSize = t->req.body.size();
    }
    attr.userData = t;
    attr.onsuccess = Ended;
    attr.onerror = Ended;
    ++inFlight_;
    emscripten_fetch(&attr, t->req.url.c_str());
  }

  void Poll() override {
    // Callbacks may start new requests; those end in a later Poll.
    std::deque<Finished> now;
    // After the swap InFlight no longer counts this batch, even while its callbacks are still
    // running.
    now.swap(finished_);
    for (Finished& f : now) f.done(f.res);
  }

  // A request counts until Poll takes its reply: two in the browser and one queued give 3.
  int InFlight() const override { return inFlight_ + static_cast<int>(finished_.size()); }

  // The browser moves transfers only between frames: nothing to wait for here.
  void Wait(int) override {}

 private:
  static void Ended(emscripten_fetch_t* f) {
    auto* t = static_cast<Transfer*>(f->userData);
    t->client->Finish(*t, Outcome(*t, f));
    emscripten_fetch_close(f);
    delete t;
  }

  static HttpResponse Outcome(const Transfer& t, const emscripten_fetch_t* f) {
    HttpResponse res;
    res.status = f->status;
    if (f->status == 0) {
      // No answer: refused, unreachable, blocked by CORS, or out of time.
      res.timedOut = t.req.timeoutMs > 0 && emscripten_get_now() - t.started >= t.req.timeoutMs;
      res.error = res.timedOut ? "no answer within " + std::to_string(t.req.timeoutMs) + " ms"
                               : "no answer (unreachable, refused, or not allowed for this page's origin)";
      return res;
    }
    if (static_cast<size_t>(f->numBytes) > t.req.maxReplyBytes) {
      res.error = "reply larger than " + std::to_string(t.req.maxReplyBytes) + " bytes: transfer stopped";
      return res;
    }
    // Copied, because Ended closes the fetch and its data goes with it. A 404 keeps its body too,
    // with ok false and the error "HTTP 404".
    res.body.assign(f->data, static_cast<size_t>(f->numBytes));
    res.ok = f->status >= 200 && f->status < 300;
    if (!res.ok) res.error = "HTTP " + std::to_string(f->status);
    return res;
  }

  void Finish(const Transfer& t, HttpResponse res) {
    --inFlight_;
    finished_.push_back({t.done, std::move(res)});
  }

  int inFlight_ = 0;
  std::deque<Finished> finished_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeFetchHttpClient() { return std::make_unique<FetchHttpClient>(); }

}  // namespace pelto::platform::web
