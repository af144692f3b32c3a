/*
 * Writes a save so that a failure at any step leaves a usable file, and reads it back with a
 * fallback to the backup. Write goes through the temporary file, the backup and the rename in that
 * order; Read decodes the save, moves a bad one aside and hands over to RestoreBackup, which
 * writes a good backup back through Write. The two sides share primaryTrusted_, which keeps a bad
 * save from replacing the backup. Failures are logged and returned as false or empty text.
 */
#include "profile/SaveStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/Util.h"
#include "platform/GameWorld.h"
#include "platform/Log.h"

namespace pelto {
namespace fs = std::filesystem;
namespace {

// The current world's hook.
struct StageHookSlot {
  std::function<bool(const char*)> hook;
};
std::function<bool(const char*)>& StageHook() { return WorldLocal<StageHookSlot>().hook; }

// With no hook set, each stage passes.
bool Stage(const char* stage) { return !StageHook() || StageHook()(stage); }

// Reads errno, so it has to be called right after the failed call, before another one overwrites
// the value.
std::string Why() { return std::strerror(errno); }

bool WriteAll(int fd, const std::uint8_t* data, size_t size) {
  while (size > 0) {
    // The system may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the
    // remaining 6. A call interrupted by a signal is simply repeated.
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, since the loop would otherwise never end.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Writes `bytes` to `path` and syncs it; false with `why` set.
bool WriteSynced(const std::string& path, const Bytes& bytes, std::string& why) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot create " + path + ": " + Why();
    return false;
  }
  bool ok = WriteAll(fd, bytes.data(), bytes.size());
  if (!ok) why = "cannot write " + path + ": " + Why();
  // The data must reach the disk before the rename in Write, or a crash could leave the save's
  // name on a file without its contents.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    why = "cannot sync " + path + ": " + Why();
  }
  // Closed after a failure as well, so the descriptor does not leak; the ok test keeps the earlier
  // reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = "cannot close " + path + ": " + Why();
  }
  return ok;
}

void SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only logged, because by now the new save is in place; what is uncertain is whether the rename
  // would outlast a power loss.
  if (fd < 0 || ::fsync(fd) != 0) platform::Log::Error("cannot sync the save folder " + dir + ": " + Why());
  if (fd >= 0) ::close(fd);
}

// In UTC and without colons, so the names sort by time and do not jump with daylight saving.
std::string Stamp() {
  std::time_t t = static_cast<std::time_t>(Util::GetTime() / 1000);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

void SaveStore::SetStageHook(std::function<bool(const char*)> hook) { StageHook() = std::move(hook); }

SaveStore::SaveStore(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}

bool SaveStore::Write(const std::string& text) {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    platform::Log::Error("save failed, the previous save is kept: cannot create " + dir_ + ": " + ec.message());
    return false;
  }
  Bytes bytes = Util::CompressBytes(Bytes(text.begin(), text.end()));
  std::string why;
  if (!WriteSynced(TempPath(), bytes, why) || !Stage("written")) {
    // An empty reason means the file was written and the stage hook stopped the write.
    if (why.empty()) why = "interrupted before the save was replaced";
    platform::Log::Error("save failed, the previous save is kept: " + why);
    ::unlink(TempPath().c_str());
    return false;
  }
  // Done only once the new text is synced, so a failure before this point leaves both the save and
  // its backup as they were.
  KeepBackup();
  // Stopping here loses nothing: the save still has its name, and the rename below swaps the new
  // file in as one step.
  if (!Stage("backed-up")) why = "interrupted before the rename";
  else if (::rename(TempPath().c_str(), Path().c_str()) != 0)
    why = "cannot rename " + TempPath() + " to " + Path() + ": " + Why();
  if (!why.empty()) {
    platform::Log::Error("save failed, the previous save is kept: " + why);
    ::unlink(TempPath().c_str());
    return false;
  }
  // The file under the save's name is now the one just written, so the next write may keep it as
  // the backup.
  primaryTrusted_ = true;
  SyncDir(dir_);
  return true;
}

// The current save becomes the backup: a second name for the same file, so
// nothing is copied and the save itself is never absent.
void SaveStore::KeepBackup() {
  if (!primaryTrusted_ || ::access(Path().c_str(), F_OK) != 0) return;
  // The new backup is prepared under a name of its own because link fails on an existing target,
  // and deleting the old backup first would leave a moment without one. A leftover from an
  // interrupted write is removed for the same reason.
  std::string next = BackupPath() + ".new";
  ::unlink(next.c_str());
  if (::link(Path().c_str(), next.c_str()) != 0) {
    // Folders without hard links get a copy.
    std::error_code ec;
    fs::copy_file(Path(), next, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      platform::Log::Error("cannot keep the previous save as " + BackupPath() + ": " + ec.message());
      return;
    }
  }
  if (::rename(next.c_str(), BackupPath().c_str()) != 0) {
    platform::Log::Error("cannot keep the previous save as " + BackupPath() + ": " + Why());
    ::unlink(next.c_str());
  }
}

std::string SaveStore::Decode(const std::string& path, const Accept& accept, std::string& why) const {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) {
    why = "cannot read it: " + ec.message();
    return {};
  }
  if (size == 0) {
    why = "the file is empty";
    return {};
  }
  // Checked before loading, so an oversized file is never read into memory; the decompressor below
  // gets the same limit for the unpacked text.
  if (size > kMaxBytes) {
    why = "the file is larger than " + std::to_string(kMaxBytes) + " bytes";
    return {};
  }
  Bytes raw = FileUtils::LoadFile2Bytes(path);
  // Catches a failed or partial read, and a file that changed after its size was taken.
  if (raw.size() != size) {
    why = "cannot read it whole";
    return {};
  }
  auto plain = Util::DecompressBytes(raw, kMaxBytes);
  if (!plain) {
    why = "it is not gzip data, is cut short or unpacks to more than " + std::to_string(kMaxBytes) + " bytes";
    return {};
  }
  std::string text(plain->begin(), plain->end());
  // Callers take an empty result as failure, so a file that unpacks to nothing needs a reason of
  // its own.
  if (text.empty()) {
    why = "it holds no text";
    return {};
  }
  if (accept && !accept(text, why)) return {};
  return text;
}

bool SaveStore::MoveAside(const std::string& path) {
  std::string base = Path() + ".corrupt-" + Stamp();
  std::string target = base;
  // A rename would silently replace a file of the same name, so a second one in the same second
  // gets "-2", the next "-3".
  for (int n = 2; ::access(target.c_str(), F_OK) == 0; ++n) target = base + "-" + std::to_string(n);
  if (::rename(path.c_str(), target.c_str()) != 0) {
    platform::Log::Error("cannot move " + path + " aside: " + Why());
    return false;
  }
  platform::Log::Error("the unusable save " + path + " was moved to " + target);
  return true;
}

std::string SaveStore::Read(const Accept& accept) {
  // lstat, not access: a dangling link is a save that cannot be read, not a first start.
  struct stat st {};
  bool hadSave = ::lstat(Path().c_str(), &st) == 0;
  if (hadSave) {
    std::string why;
    std::string text = Decode(Path(), accept, why);
    if (!text.empty()) return text;
    platform::Log::Error("the save " + Path() + " cannot be loaded: " + why);
    // If the move fails, the bad file still holds the save's name, and the false flag stops
    // KeepBackup from putting it over the backup until a write succeeds.
    primaryTrusted_ = MoveAside(Path());
  }
  return RestoreBackup(accept, hadSave);
}

// hadSave only selects the messages: with neither file there it is a first start, and nothing is
// logged.
std::string SaveStore::RestoreBackup(const Accept& accept, bool hadSave) {
  struct stat st {};
  if (::lstat(BackupPath().c_str(), &st) != 0) {
    if (hadSave) platform::Log::Error("no backup save; starting a new profile");
    return {};
  }
  if (!hadSave) platform::Log::Error("the save " + Path() + " is missing; trying the backup");
  std::string why;
  std::string text = Decode(BackupPath(), accept, why);
  if (text.empty()) {
    platform::Log::Error("the backup save " + BackupPath() + " cannot be loaded either: " + why +
                         "; starting a new profile");
    // Moved out of the way because later writes would rename a new backup over it.
    MoveAside(BackupPath());
    return {};
  }
  platform::Log::Error("loaded the backup save " + BackupPath() + "; the last step before it is lost");
  // Put back at once: left missing, the next start would not find the good
  // profile under the save's name, and two saves of a fresh one would push
  // the backup out. A failed write is logged; the backup then stays as it is.
  if (Write(text)) platform::Log::Info("the backup save was put back as " + Path());
  return text;
}

}  // namespace pelto
