// The save loader: the file's bytes through gzip (first byte odd), or the
// profile's JSON text directly (first byte even), then the profile reader, the
// range check on load and the clean-up of a loaded run, as a start does.
#include <cstdint>

#include "FuzzUtils.h"
#include "app/AppMain.h"
#include "app/Util.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileRangeUtils.h"
#include "profile/SaveStore.h"
#include "profile/UserInfo.h"

using namespace pelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = [] {
    fuzz::Quiet();
    AppMain::Inst().StartRules();
    return true;
  }();
  (void)started;
  if (size == 0) return 0;
  std::string text;
  if (data[0] & 1) {
    auto plain = Util::DecompressBytes(Bytes(data + 1, data + size), SaveStore::kMaxBytes);
    if (!plain) return 0;
    text.assign(plain->begin(), plain->end());
  } else {
    text.assign(reinterpret_cast<const char*>(data + 1), size - 1);
  }
  std::string why;
  auto user = ProfileJson::Read(text, why);
  if (!user || !user->Player()) return 0;
  GameData::User() = user;
  GameData::Player() = user->Player();
  ProfileRangeUtils::Mend(*GameData::Player());
  GameData::Player()->ContinueSet();
  (void)ProfileJson::Write(*user);  // what the next save writes
  GameData::Player().reset();
  GameData::User().reset();
  return 0;
}
