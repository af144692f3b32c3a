#pragma once
#include <optional>
#include <string>

namespace pelto::crashsave {

// The saving game: loads the profile of `dataDir` the way the game starts,
// prints "start <counter>", then saves without pause, printing "saved <n>"
// after each save that returned. The counter is the profile's money.
int SaverMain(const std::string& dataDir);

// Kills land up to this long after the saver reports its start: a save
// takes about a millisecond, so most land inside one.
constexpr int kMaxDelayUs = 20000;

// Kills a saver `kills` times at random moments, each up to `maxDelayUs`
// after its start, and checks every load.
int KillMain(int kills, unsigned seed, int maxDelayUs, const std::string& dataDir);

// Full disk, read-only folder and failed rename under a saving game.
int FaultMain();

// The counter of the profile saved under `dataDir`, read as a start of the
// game reads it (unusable saves moved aside, the backup put back); nothing
// when no profile loads.
std::optional<int> LoadCounter(const std::string& dataDir);

}  // namespace pelto::crashsave
