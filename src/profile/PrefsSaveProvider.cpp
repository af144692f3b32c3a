/*
 * Forwards each settings call to the one shared preference store, keeping no state of its own.
 */
#include "profile/PrefsSaveProvider.h"

#include "platform/Prefs.h"

namespace pelto {
namespace {
platform::Prefs& P() { return platform::Prefs::Inst(); }
}  // namespace

void PrefsSaveProvider::SetString(const std::string& key, const std::string& value) { P().SetString(key, value); }
void PrefsSaveProvider::SetInt(const std::string& key, int value) { P().SetInt(key, value); }
void PrefsSaveProvider::SetFloat(const std::string& key, float value) { P().SetFloat(key, value); }
std::string PrefsSaveProvider::GetString(const std::string& key) { return P().GetString(key, ""); }
// The fallback is passed to the store, so a stored -1 and a missing key look the same to the
// caller; GetFloat shares this, and GetString does so with an empty string.
int PrefsSaveProvider::GetInt(const std::string& key) { return P().GetInt(key, -1); }
float PrefsSaveProvider::GetFloat(const std::string& key) { return P().GetFloat(key, -1.f); }
void PrefsSaveProvider::DeleteAll() { P().DeleteAll(); }
void PrefsSaveProvider::DeleteByKey(const std::string& key) { P().DeleteKey(key); }

}  // namespace pelto
