/*
 * Runs the rank server as a child process and talks to it over HTTP with blocking calls. The
 * constructor spawns the server on port 0 and learns the real port from its first output line;
 * port_ stays -1 when that fails. Stop and Kill both signal the child, reap it and clear pid_ and
 * port_, so the destructor's own Stop does nothing after either. The HTTP helpers pump a callback
 * client until its answer is in.
 */
#include "RankServerProcess.h"

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/curl/CurlHttpClient.h"

extern char** environ;

namespace pelto::test {

bool RankServerProcess::Built() {
#ifdef PELTO_RANKD_BIN
  return true;
#else
  return false;
#endif
}

// dir_ is declared before db_, so the folder exists when the default path is built from it.
RankServerProcess::RankServerProcess(const std::vector<std::string>& args, const std::string& db)
    : db_(db.empty() ? dir_.Path() + "/rank.db" : db) {
#ifdef PELTO_RANKD_BIN
  int fds[2];
  if (pipe(fds) != 0) return;
  std::vector<std::string> argv = {PELTO_RANKD_BIN, "--db", db_, "--port", "0"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers lead into argv's strings, so argv must stay unchanged until the spawn; the null
  // after them ends the list.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[1], STDOUT_FILENO);
  std::string errors = dir_.Path() + "/rankd.err";
  posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  int rc = posix_spawn(&pid_, PELTO_RANKD_BIN, &fa, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  // The parent has to drop its write end: a read reports end of file only once no writer is left,
  // which is how a server that exits early ends the loop below.
  close(fds[1]);
  if (rc != 0) {
    // A failed spawn leaves the pid unspecified, and Stop would act on a positive one.
    pid_ = -1;
    close(fds[0]);
    return;
  }
  // The first line is "listening on HOST:PORT".
  std::string line;
  pollfd p{fds[0], POLLIN, 0};
  // The line may come in pieces. The 10 seconds apply to each wait, not to the whole line.
  while (line.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
    char buf[256];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    line.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  auto colon = line.rfind(':');
  if (line.rfind("listening on ", 0) == 0 && colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
#endif
}

int RankServerProcess::Stop() {
  // Without this guard kill would get -1, which signals every process the user may signal.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  port_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RankServerProcess::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
  port_ = -1;
}

RankServerProcess::~RankServerProcess() {
  // Stopping first means the error file is complete when it is copied out.
  Stop();
  std::cerr << Errors();
}

std::string RankServerProcess::Errors() const {
  std::ifstream in(dir_.Path() + "/rankd.err");
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

void RankServerProcess::ResetPeakRss() const { std::ofstream("/proc/" + std::to_string(pid_) + "/clear_refs") << "5"; }

long RankServerProcess::PeakRssKiB() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  // Reached when the process has no status file or no VmHWM line.
  return -1;
}

platform::HttpResponse HttpSync(platform::HttpRequest req) {
  auto client = platform::MakeCurlHttpClient();
  platform::HttpResponse out;
  bool ended = false;
  client->Start(std::move(req), [&](const platform::HttpResponse& r) {
    out = r;
    ended = true;
  });
  // The callback writes to locals by reference, so the function must not return before it has run.
  while (!ended) {
    client->Wait(50);
    client->Poll();
  }
  return out;
}

platform::HttpResponse HttpPostSync(const std::string& url, const std::string& body) {
  platform::HttpRequest req;
  req.method = platform::HttpRequest::Method::Post;
  req.url = url;
  req.body = body;
  req.headers = {{"Content-Type", "application/json"}};
  return HttpSync(std::move(req));
}

platform::HttpResponse HttpGetSync(const std::string& url) {
  platform::HttpRequest req;
  req.url = url;
  return HttpSync(std::move(req));
}

int ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = 0;
  socklen_t len = sizeof a;
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // Binding to port 0 lets the system choose; this call reads back its choice.
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  close(s);
  return ntohs(a.sin_port);
}

}  // namespace pelto::test
