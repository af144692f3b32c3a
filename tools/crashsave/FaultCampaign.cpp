// The game saving while the machine refuses: a full disk, a read-only folder
// and a rename that fails, each made real by the kernel on a small tmpfs in a
// mount namespace of this process. For each: the save reports failure, a new
// start loads the previous good profile, the game goes on and saves again
// once the fault is gone.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "CrashCampaign.h"
#include "app/AppConst.h"
#include "app/AppMain.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "profile/GameData.h"
#include "profile/PlayerInfo.h"
#include "profile/SaveManager.h"

namespace pelto::crashsave {
namespace fs = std::filesystem;
namespace {

constexpr int kSkipped = 77;  // CTest's skip code

struct Fault {
  const char* name;
  std::function<bool(const std::string& dataDir)> inject;  // false when it could not be set up
  std::function<void(const std::string& dataDir)> clear;
};

std::string SaveFile(const std::string& dataDir) { return dataDir + "/Save/" + AppConst::UserSaveName; }

bool FillDisk(const std::string& dataDir) {
  int fd = ::open((dataDir + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::vector<char> block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  bool full = errno == ENOSPC;
  ::close(fd);
  return full;
}

bool Remount(const std::string& dataDir, unsigned long flags) {
  return ::mount(nullptr, dataDir.c_str(), nullptr, MS_REMOUNT | flags, nullptr) == 0;
}

const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults = {
      {"full disk", FillDisk, [](const std::string& d) { fs::remove(d + "/filler"); }},
      {"read-only folder", [](const std::string& d) { return Remount(d, MS_RDONLY); },
       [](const std::string& d) { Remount(d, 0); }},
      // The save is a mount point of itself: renaming over it fails (EBUSY).
      {"failed rename",
       [](const std::string& d) {
         return ::mount(SaveFile(d).c_str(), SaveFile(d).c_str(), nullptr, MS_BIND, nullptr) == 0;
       },
       [](const std::string& d) { ::umount2(SaveFile(d).c_str(), 0); }},
  };
  return faults;
}

std::string Errors() {
  std::string all;
  for (auto& l : platform::Log::TakeCaptured())
    if (l.level == platform::Log::Level::Error) all += (all.empty() ? "" : " | ") + l.text;
  return all;
}

bool SaveAt(int money) {
  GameData::Player()->SetMoney(money);
  return AppMain::Inst().SaveMgr()->SaveUser();
}

// One fault on a fresh tmpfs; false with the broken rule printed.
bool RunFault(const Fault& f, const std::string& dataDir) {
  fs::create_directories(dataDir);
  if (::mount("tmpfs", dataDir.c_str(), "tmpfs", 0, "size=256k") != 0) {
    std::cout << f.name << ": cannot mount a tmpfs: " << std::strerror(errno) << "\n";
    return false;
  }
  platform::DataFolder::Set(dataDir);
  GameData::LoaderUser();  // a first start: a new profile
  bool ok = SaveAt(1) && SaveAt(2);
  if (!ok) std::cout << f.name << ": the saves before the fault failed: " << Errors() << "\n";
  if (ok && !f.inject(dataDir)) {
    std::cout << f.name << ": cannot set the fault up: " << std::strerror(errno) << "\n";
    ok = false;
  }
  if (!ok) {
    ::umount2(dataDir.c_str(), MNT_DETACH);
    return false;
  }
  Errors();
  bool saved = SaveAt(3);
  std::string why = Errors();
  bool savedAgain = SaveAt(4);  // the game goes on and tries again at its next save
  auto afterFault = LoadCounter(dataDir);
  f.clear(dataDir);
  bool savedAfter = SaveAt(5);
  auto afterClear = LoadCounter(dataDir);
  ::umount2(dataDir.c_str(), MNT_DETACH);

  std::cout << f.name << ": save " << (saved ? "REPORTED SUCCESS" : "reported failure") << " (" << why
            << "); a new start loads " << (afterFault ? std::to_string(*afterFault) : std::string("nothing"))
            << " (the previous good profile is 2); once cleared the next save " << (savedAfter ? "succeeds" : "FAILS")
            << " and loads " << (afterClear ? std::to_string(*afterClear) : std::string("nothing")) << "\n";
  return !saved && !savedAgain && !why.empty() && afterFault == 2 && savedAfter && afterClear == 5;
}

}  // namespace

int FaultMain() {
  // Mounts made here vanish with the process.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    std::cout << "faults skipped: no mount namespace here (" << std::strerror(errno) << "; needs root)\n";
    return kSkipped;
  }
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(true);
  AppMain::Inst().StartRules();
  AppMain::Inst().RunStartPhase();
  std::string tmpl = (fs::temp_directory_path() / "pelto-faults-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) return 2;
  bool ok = true;
  int n = 0;
  for (auto& f : Faults()) ok = RunFault(f, tmpl + "/" + std::to_string(n++)) && ok;
  fs::remove_all(tmpl);
  std::cout << (ok ? "faults: every save under a fault reported failure and lost nothing\n" : "faults: a rule broke\n");
  return ok ? 0 : 1;
}

}  // namespace pelto::crashsave
