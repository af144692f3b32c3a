#pragma once
// A simple player of the shipped game: opens cells, plays its hand onto the
// weakest revealed monster, picks up what lies open, strikes with a full soul
// gauge, ends its turn, walks through the door and on to the next layer, and
// gives up on the rebirth and confirms the run's end by clicks. After every
// move it checks what must always hold.
#include <string>
#include <vector>

#include "DriverSession.h"

namespace pelto::test {

struct RunReport {
  int exitCode = -1;
  std::vector<nlohmann::ordered_json> errors;  // the driver's error lines
  std::vector<std::string> violations;         // broken rules, with where
  std::string outcome;                         // "dead", "gameend", "turns", "budget", "stopped", "layer"
  int maxLayer = 0;
  int turns = 0;                // end-turn presses
  int doorsChecked = 0;         // layers seen cleared with the door open
  int layersEntered = 0;        // layer changes seen through the next button
  std::string out;              // the driver's standard output
  nlohmann::ordered_json last;  // the last state line seen
  std::vector<std::string> commands;
  std::string Describe() const;  // the figures and the first problems
};

struct RunPlan {
  int seed = 1;
  int role = 1;
  int level = 0;
  int maxTurns = 40;       // end-turn presses before the player stops
  int maxCommands = 4000;  // every command counts
  int stopAtLayer = 0;     // quit as soon as this layer is entered (0: never)
  std::string data;        // the driver's --data folder (empty: a fresh one)
};

RunReport PlayRun(const RunPlan& plan);

}  // namespace pelto::test
