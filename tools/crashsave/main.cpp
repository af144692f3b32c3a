// pelto-crashsave: the save file under kills and injected faults.
//   pelto-crashsave kills N [--seed S] [--dir D] [--max-delay-us U]
//                                                  N kills of a saving game
//   pelto-crashsave faults                         full disk, read-only, failed rename
//   pelto-crashsave saver DIR                      the saving game itself
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "CrashCampaign.h"

namespace {

int Usage() {
  std::cerr << "usage: pelto-crashsave kills N [--seed S] [--dir D] [--max-delay-us U] | faults | saver DIR\n";
  return 2;
}

int Kills(int argc, char** argv) {
  if (argc < 3) return Usage();
  int kills = std::atoi(argv[2]);
  unsigned seed = std::random_device{}();
  std::string dir;
  int maxDelayUs = pelto::crashsave::kMaxDelayUs;
  for (int i = 3; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--seed") seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    else if (a == "--dir") dir = argv[i + 1];
    else if (a == "--max-delay-us") maxDelayUs = std::atoi(argv[i + 1]);
    else return Usage();
  }
  if (kills <= 0 || maxDelayUs < 0) return Usage();
  return pelto::crashsave::KillMain(kills, seed, maxDelayUs, dir);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string mode = argv[1];
  if (mode == "kills") return Kills(argc, argv);
  if (mode == "faults") return pelto::crashsave::FaultMain();
  if (mode == "saver" && argc == 3) return pelto::crashsave::SaverMain(argv[2]);
  return Usage();
}
