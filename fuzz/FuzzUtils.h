#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace pelto::fuzz {

// A folder of this process under $TMPDIR, else /dev/shm, made once.
const std::string& ScratchDir();
// Replaces the file's content with the bytes.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
// Logging silenced: a fuzzer runs the loaders millions of times.
void Quiet();

}  // namespace pelto::fuzz
