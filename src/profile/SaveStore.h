#pragma once
#include <functional>
#include <string>

namespace pelto {

// The save file on disk: one gzip member of the profile's JSON text.
//
// Writing never puts the only good save at risk: the text goes to "<name>.tmp"
// in the same folder and is synced, the current save is kept as "<name>.bak",
// the temporary file is renamed over the save, and the folder is synced.
// Reading falls back the same way: a save that is empty, does not decompress
// or is refused by the caller is moved aside as "<name>.corrupt-<time>" (never
// deleted) and the backup is read instead; so is a missing save. A backup
// that loads is at once written back as the save.
class SaveStore {
 public:
  // Larger files, compressed or not, are not profiles.
  static constexpr size_t kMaxBytes = 4u << 20;
  // Judges a decompressed text; on refusal sets the reason.
  using Accept = std::function<bool(const std::string& text, std::string& why)>;

  SaveStore(std::string dir, std::string name);

  // False, with the reason logged, when the save could not be replaced; the
  // previous save is then untouched.
  bool Write(const std::string& text);
  // The text of the newest usable save, or empty when there is none.
  std::string Read(const Accept& accept);

  const std::string& Dir() const { return dir_; }
  std::string Path() const { return dir_ + "/" + name_; }
  std::string BackupPath() const { return Path() + ".bak"; }
  std::string TempPath() const { return Path() + ".tmp"; }

  // Tests (per world): called at each stage of Write ("written", "backed-up"); returning
  // false makes the write stop there as if the machine had failed.
  static void SetStageHook(std::function<bool(const char* stage)> hook);

 private:
  // The text of one file, or empty with `why` set.
  std::string Decode(const std::string& path, const Accept& accept, std::string& why) const;
  bool MoveAside(const std::string& path);
  // The backup's text, written back as the save; empty when it is missing or
  // unusable. `hadSave`: a save file was there (and was unusable).
  std::string RestoreBackup(const Accept& accept, bool hadSave);
  void KeepBackup();

  std::string dir_;
  std::string name_;
  // False while the file at Path() is known bad and could not be moved aside:
  // it must not replace the backup.
  bool primaryTrusted_ = true;
};

}  // namespace pelto
