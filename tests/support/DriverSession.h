#pragma once
// pelto-headless driven interactively through pipes: each command is followed
// by `state`, and the answer is read before the next command is chosen, as a
// player looks at the screen before the next move.
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DriverRun.h"

namespace pelto::test {

class DriverSession {
 public:
  // Starts the driver with `args`; a fresh --data folder unless args name one.
  explicit DriverSession(const std::vector<std::string>& args);
  ~DriverSession();
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  // Sends `command` and `state`; returns the state line, or null once the
  // driver has stopped (an error line ends the script).
  nlohmann::ordered_json Do(const std::string& command);
  // Sends `quit`, waits for the driver and returns its exit status.
  int Finish();

  std::vector<nlohmann::ordered_json> errors;   // the error lines, in order
  std::string out;                              // standard output as it was
  std::vector<std::string> commands;            // what was sent, in order
  std::vector<nlohmann::ordered_json> printed;  // the last command's lines before its state

 private:
  bool ReadLine(std::string& line);
  TempDir data_;
  pid_t pid_ = -1;
  FILE* in_ = nullptr;   // the driver's standard input
  FILE* out_ = nullptr;  // the driver's standard output
  bool stopped_ = false;
  int status_ = -1;
};

}  // namespace pelto::test
