/*
 * Gives each world one HTTP client and hands it out. Until a backend is installed, or after null
 * is installed, a client with no network queues requests and fails them at the next Poll, so
 * callers keep the usual asynchronous order.
 */
#include "platform/Http.h"

#include "platform/GameWorld.h"

namespace pelto::platform {
namespace {
// Fails every request: the build that runs has no network backend.
class NullHttpClient : public HttpClient {
 public:
  void Start(HttpRequest req, HttpDone done) override { pending_.emplace_back(std::move(req.url), std::move(done)); }
  void Poll() override {
    // Taken out first: a callback may start another request, which then waits for the next Poll.
    auto ended = std::move(pending_);
    pending_.clear();
    for (auto& [url, done] : ended) {
      HttpResponse res;
      res.error = "no HTTP backend in this build: " + url;
      if (done) done(res);
    }
  }
  int InFlight() const override { return static_cast<int>(pending_.size()); }
  void Wait(int) override {}

 private:
  std::vector<std::pair<std::string, HttpDone>> pending_;
};

// The current world's client.
struct ClientSlot {
  std::unique_ptr<HttpClient> client = std::make_unique<NullHttpClient>();
};
std::unique_ptr<HttpClient>& Slot() { return WorldLocal<ClientSlot>().client; }
}  // namespace

HttpClient& Http::Client() { return *Slot(); }

void Http::Install(std::unique_ptr<HttpClient> client) {
  Slot() = client ? std::move(client) : std::make_unique<NullHttpClient>();
}

}  // namespace pelto::platform
