#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/AnalyticsSdk.h"

namespace pelto::platform {

// The desktop's analytics: each event one JSON line ({"name","value","params"},
// the parameters in the order sent) appended to a file by a writer thread, so
// a frame only queues it. Each line goes out in one write; a line torn by a
// crash is cut off when the file is next opened, and the reader skips it, so
// the lines before it always read back. Where no thread can be started (the
// browser build) each line is written at once instead.
class AnalyticsFile : public AnalyticsSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsFile(std::string path);
  ~AnalyticsFile() override;  // writes what is queued, then stops the thread
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  void SetBackgroundSession(bool on) override {}
  // Events sent before Init are dropped, as a service does.
  void Init(const std::string& appId, const std::string& channel, const std::string& custom) override;
  void OnEvent(const std::string& name, int value, const Params& params) override;

  // Waits until every queued line is written (tests and the driver).
  void Flush();
  // Why the last write failed, once: empty when none failed since the last call.
  std::string TakeError();

  // The events of a file in order; a torn or unreadable line is skipped and
  // counted in `skipped`. A missing file has none.
  static std::vector<nlohmann::ordered_json> Read(const std::string& path, int* skipped = nullptr);

 private:
  void Loop();
  bool Open();
  void WriteLine(const std::string& line);

  std::string path_;
  bool started_ = false;
  int fd_ = -1;
  std::mutex mu_;
  std::condition_variable wake_, written_;
  std::deque<std::string> queue_;
  std::uint64_t queued_ = 0, done_ = 0;
  bool stop_ = false;
  std::string error_;
  std::thread writer_;
};

}  // namespace pelto::platform
