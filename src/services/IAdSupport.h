#pragma once

namespace pelto {

// Where the adapter's ad is: the ad manager's state for the driver.
enum class AdState { None, Loading, Loaded, Showing };
const char* AdStateName(AdState s);  // "none", "loading", "loaded", "showing"

// An ad network as the ad manager sees it.
class IAdSupport {
 public:
  virtual ~IAdSupport() = default;
  virtual void Init() = 0;
  virtual void LoadRewardAd() = 0;
  virtual void ShowRewardAd() = 0;
  virtual bool IsRewardLoaded() = 0;
  virtual AdState State() const = 0;
};

}  // namespace pelto
