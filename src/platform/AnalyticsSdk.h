#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace pelto::platform {

// What an analytics service offers the game: start-up and named events with
// a value and parameters in order. The desktop has AnalyticsFile; a phone
// build installs an adapter of its analytics SDK.
class AnalyticsSdk {
 public:
  using Value = std::variant<int, std::string>;
  using Params = std::vector<std::pair<std::string, Value>>;

  virtual ~AnalyticsSdk() = default;
  virtual void SetBackgroundSession(bool on) = 0;
  virtual void Init(const std::string& appId, const std::string& channel, const std::string& custom) = 0;
  // Never blocks: the service sends (or writes) on its own.
  virtual void OnEvent(const std::string& name, int value, const Params& params) = 0;
};

}  // namespace pelto::platform
