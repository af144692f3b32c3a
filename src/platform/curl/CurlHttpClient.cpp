#include "platform/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <unordered_map>

#include "platform/Log.h"

namespace pelto::platform {
namespace {

struct Transfer {
  HttpDone done;
  std::string request;  // curl reads the POST body from here
  std::string response;
  size_t maxBytes = 0;
  bool tooLarge = false;
  curl_slist* headers = nullptr;
  ~Transfer() { curl_slist_free_all(headers); }
};

// Keeps the body as it arrives, up to the request's cap; one byte more and
// the transfer stops (a short count makes curl abort it).
size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (n > t->maxBytes - t->response.size()) {
    t->tooLarge = true;
    return 0;
  }
  t->response.append(data, n);
  return n;
}

// Why a finished transfer failed; empty when it succeeded. Only a 2xx is a
// success: a redirect is not followed (the game talks to the address it was
// given) and fails naming where it pointed.
std::string Failure(CURL* easy, CURLcode result, long status, const Transfer& t) {
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    return "reply larger than " + std::to_string(t.maxBytes) + " bytes: transfer stopped";
  if (result != CURLE_OK) return curl_easy_strerror(result);
  if (status >= 200 && status < 300) return "";
  std::string why = "HTTP " + std::to_string(status);
  if (status < 300 || status >= 400) return why;
  char* target = nullptr;
  curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &target);
  return why + " redirect" + (target ? " to " + Log::Excerpt(target) : std::string()) + " not followed";
}

class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~CurlHttpClient() override {
    for (auto& [easy, t] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
  }

  void Start(HttpRequest req, HttpDone done) override {
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
      if (easy) curl_easy_cleanup(easy);
      failed_.emplace_back(std::move(done), "cannot start a request to " + req.url);
      return;
    }
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->request = std::move(req.body);
    t->maxBytes = req.maxReplyBytes;
    for (auto& [k, v] : req.headers) t->headers = curl_slist_append(t->headers, (k + ": " + v).c_str());
    t->headers = curl_slist_append(t->headers, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_URL, req.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // A declared length past the cap is refused before any of the body comes.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(req.timeoutMs));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    if (req.method == HttpRequest::Method::Post) {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->request.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request.size()));
    }
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      failed_.emplace_back(std::move(t->done), "cannot start a request to " + req.url);
      return;
    }
    transfers_.emplace(easy, std::move(t));
    int running = 0;
    curl_multi_perform(multi_, &running);  // send at once rather than next frame
  }

  void Poll() override {
    std::vector<std::pair<HttpDone, HttpResponse>> ended;
    for (auto& [done, why] : failed_) ended.emplace_back(std::move(done), HttpResponse{false, 0, {}, why});
    failed_.clear();
    if (!transfers_.empty()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        ended.push_back(Finish(msg->easy_handle, msg->data.result));
      }
    }
    // Callbacks last: they may start new requests.
    for (auto& [done, res] : ended)
      if (done) done(res);
  }

  int InFlight() const override { return static_cast<int>(transfers_.size() + failed_.size()); }

  void Wait(int maxMs) override {
    if (!transfers_.empty()) curl_multi_poll(multi_, nullptr, 0, maxMs, nullptr);
  }

 private:
  std::pair<HttpDone, HttpResponse> Finish(CURL* easy, CURLcode result) {
    auto node = transfers_.extract(easy);
    Transfer& t = *node.mapped();
    HttpResponse res;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    res.status = static_cast<int>(status);
    res.error = Failure(easy, result, status, t);
    res.ok = res.error.empty();
    res.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (!t.tooLarge) res.body = std::move(t.response);  // a cut-off body is no answer
    curl_multi_remove_handle(multi_, easy);
    curl_easy_cleanup(easy);
    return {std::move(t.done), std::move(res)};
  }

  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<HttpDone, std::string>> failed_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace pelto::platform
