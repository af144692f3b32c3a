#include <gtest/gtest.h>

#include "DriverRun.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"

namespace pelto::test {
namespace {

// A value with bytes that are not UTF-8 is written with U+FFFD in their
// place; writing it neither throws nor loses the other values.
TEST(PrefsTest, AStringWithBadBytesIsStoredWithMarksAndTheRestSurvives) {
  TempDir dir;
  platform::DataFolder::Set(dir.Path());
  auto& prefs = platform::Prefs::Inst();
  prefs.Reload();
  prefs.SetInt("kept", 7);
  ASSERT_NO_THROW(prefs.SetString("name", "caf\xe9!"));
  prefs.Reload();  // as after a restart
  EXPECT_EQ(prefs.GetString("name"), "caf\uFFFD!");
  EXPECT_EQ(prefs.GetInt("kept"), 7);
}

}  // namespace
}  // namespace pelto::test
