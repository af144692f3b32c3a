/*
 * Keeps one driver process alive between two pipes, so a test can choose each command from the
 * previous answer. The constructor spawns the driver, Do writes a command and reads up to the next
 * state line, and Finish ends the process and reaps it. Once stopped_ is set, Do sends nothing
 * more.
 */
#include "DriverSession.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

extern char** environ;

namespace pelto::test {

DriverSession::DriverSession(const std::vector<std::string>& args) {
  // A driver that stopped after an error must not kill the test on write.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> argv{HeadlessBin()};
  argv.insert(argv.end(), args.begin(), args.end());
  if (std::find(args.begin(), args.end(), "--data") == args.end()) {
    argv.push_back("--data");
    argv.push_back(data_.Path());
  }
  std::vector<char*> cargv;
  // These pointers lead into argv's strings, so argv must not change from here until the spawn.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0) return;
  if (pipe(fromChild) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return;
  }
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&fa, fromChild[1], 1);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  // If the child kept the write end of its own input, it would never see end of file there.
  posix_spawn_file_actions_addclose(&fa, toChild[1]);
  posix_spawn_file_actions_addclose(&fa, fromChild[0]);
  if (posix_spawn(&pid_, cargv[0], &fa, nullptr, cargv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&fa);
  // The parent drops the child's ends too: with fromChild[1] still open here, reading would not
  // end when the driver exits.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = fdopen(toChild[1], "w");
  out_ = fdopen(fromChild[0], "r");
  stopped_ = pid_ < 0;
}

DriverSession::~DriverSession() { Finish(); }

bool DriverSession::ReadLine(std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(out_)) != EOF) {
    if (c == '\n') return true;
    line += static_cast<char>(c);
  }
  // A last line without a newline still counts; false means end of output with nothing read.
  return !line.empty();
}

nlohmann::ordered_json DriverSession::Do(const std::string& command) {
  if (stopped_) return nullptr;
  commands.push_back(command);
  std::fputs((command + "\nstate\n").c_str(), in_);
  // The stream to the pipe is buffered; unflushed, the driver would wait for the command while the
  // test waits for its answer.
  std::fflush(in_);
  printed.clear();
  std::string line;
  while (ReadLine(line)) {
    out += line + "\n";
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    if (j.is_object() && j.contains("error")) errors.push_back(j);
    if (j.is_object() && j.contains("screen")) return j;
    printed.push_back(j);
  }
  // Output ended before a state line came, so later calls return null without writing.
  stopped_ = true;
  return nullptr;
}

int DriverSession::Finish() {
  // A second call, such as the destructor's after an explicit one, gets the kept status.
  if (pid_ < 0) return status_;
  if (in_) {
    if (!stopped_) std::fputs("quit\n", in_);
    std::fclose(in_);
    in_ = nullptr;
  }
  std::string line;
  while (out_ && ReadLine(line)) out += line + "\n";
  if (out_) std::fclose(out_);
  out_ = nullptr;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  stopped_ = true;
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return status_;
}

}  // namespace pelto::test
