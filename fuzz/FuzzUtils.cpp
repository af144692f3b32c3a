/*
 * Gives the fuzz targets a folder made by the first ScratchDir call and removed at normal exit,
 * plus helpers that write an input to a file and silence the log.
 */
#include "FuzzUtils.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace pelto::fuzz {
namespace fs = std::filesystem;

const std::string& ScratchDir() {
  // Never destroyed: the clean-up at exit still needs it.
  static const std::string& dir = *new std::string([] {
    const char* tmp = std::getenv("TMPDIR");
    fs::path base = tmp && *tmp                    ? fs::path(tmp)
                    : fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                   : fs::temp_directory_path();
    std::string tmpl = (base / "pelto-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place with a unique suffix, so fuzzers running side by side get
    // separate folders; on failure the process aborts.
    if (!::mkdtemp(tmpl.data())) std::abort();
    std::atexit([] { fs::remove_all(ScratchDir()); });
    return tmpl;
  }());
  return dir;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void Quiet() {
  platform::Log::SetEcho(false);
  platform::Log::SetCapture(false);
}

}  // namespace pelto::fuzz
