#pragma once
#include <any>

namespace pelto {

// What each ad reward kind (AdConst) grants, and what the player is told when
// a request ends without it.
class AdRewardFuns {
 public:
  // `vars`: the request's payload (the money element for Ele_MoneyGet).
  static void Grant(int type, const std::any& vars);
  // `shown`: the video was on screen and closed before its end; otherwise no
  // video was ready. A tip says which; the rebirth offer comes back under it.
  static void NotGranted(int type, bool shown);
};

}  // namespace pelto
