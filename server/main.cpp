// pelto-rankd: the reference leaderboard server.
//   pelto-rankd [--db FILE|postgresql://...] [--host ADDR] [--port N] [--top N] [--rate N] [--threads N]
//               [--request-time S] [--idle S] [--keep-alive N] [--per-address N]
//               [--cors-origin ORIGIN] [--db-connections N] [--list-ttl S]
// --cors-origin lets pages of that one web origin (the browser build's
// address, "http://host:port") call the board; without it none may.
//               [--verified-only] [--replay-threads N] [--replay-ms MS] [--replay-moves N] [--tables DIR]
// Prints "listening on HOST:PORT" once it accepts requests (with --port 0, the
// port it was given). SIGINT and SIGTERM stop it cleanly.
#include <pthread.h>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "DbAddress.h"
#include "RankServer.h"
#include "platform/Log.h"

namespace {
[[noreturn]] void Usage(const std::string& why) {
  std::cerr << "pelto-rankd: " << why << "\n"
            << "usage: pelto-rankd [--db FILE|postgresql://...] [--host ADDR] [--port N] [--top N] [--rate N]\n"
            << "                   [--threads N] [--request-time S] [--idle S] [--keep-alive N] [--per-address N]\n"
            << "                   [--cors-origin ORIGIN] [--db-connections N] [--list-ttl S]\n"
            << "                   [--verified-only] [--replay-threads N] [--replay-ms MS] [--replay-moves N]\n"
            << "                   [--tables DIR]\n";
  std::exit(2);
}

int Number(const std::string& flag, const std::string& s, int lo, int hi) {
  try {
    size_t used = 0;
    long v = std::stol(s, &used);
    if (used == s.size() && v >= lo && v <= hi) return static_cast<int>(v);
  } catch (const std::exception&) {
  }
  Usage(flag + " must be a number from " + std::to_string(lo) + " to " + std::to_string(hi));
}

// "scheme://host[:port]" and nothing more: a browser compares it byte for byte.
std::string Origin(const std::string& v) {
  const auto scheme = v.find("://");
  const bool ok = scheme != std::string::npos && scheme > 0 && v.size() > scheme + 3 &&
                  v.find('/', scheme + 3) == std::string::npos && v.find_first_of(" \r\n,*") == std::string::npos;
  if (!ok) Usage("--cors-origin must be an origin such as http://192.168.1.5:8080, not " + v);
  return v;
}

pelto::rankd::ServerOptions Parse(int argc, char** argv) {
  pelto::rankd::ServerOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--verified-only") {
      o.verifiedOnly = true;
      continue;
    }
    if (i + 1 >= argc) Usage("missing value after " + a);
    std::string v = argv[++i];
    if (a == "--db") o.store.db = v;
    else if (a == "--host") o.host = v;
    else if (a == "--port") o.port = Number(a, v, 0, 65535);
    else if (a == "--top") o.store.top = Number(a, v, 1, 10000);
    else if (a == "--rate") o.rate = Number(a, v, 0, 1000000000);
    else if (a == "--threads") o.threads = Number(a, v, 1, 1024);
    else if (a == "--request-time") o.conn.requestSeconds = Number(a, v, 1, 3600);
    else if (a == "--idle") o.conn.idleSeconds = Number(a, v, 1, 3600);
    else if (a == "--keep-alive") o.conn.keepAliveRequests = Number(a, v, 1, 1000000);
    else if (a == "--per-address") o.perAddress = Number(a, v, 0, 1024);
    else if (a == "--cors-origin") o.corsOrigin = Origin(v);
    else if (a == "--db-connections") o.store.connections = Number(a, v, 1, 256);
    else if (a == "--list-ttl") o.store.listTtlSeconds = Number(a, v, 1, 3600);
    else if (a == "--replay-threads") o.replay.threads = Number(a, v, 1, 1024);
    else if (a == "--replay-ms") o.replay.limits.seconds = Number(a, v, 1, 3600000) / 1000.0;
    else if (a == "--replay-moves") o.replay.limits.maxMoves = static_cast<size_t>(Number(a, v, 1, 1000000));
    else if (a == "--tables") o.tables = v;
    else Usage("unknown argument " + a);
  }
  return o;
}
}  // namespace

int main(int argc, char** argv) {
  auto opt = Parse(argc, argv);
  // The replays' game log would drown the server's own lines.
  pelto::platform::Log::SetEcho(false);
  // Block the stop signals in every thread; one thread waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    pelto::rankd::RankServer server(opt);
    int port = server.Bind();
    if (port < 0) {
      std::cerr << "pelto-rankd: cannot listen on " << opt.host << ":" << opt.port << std::endl;
      return 1;
    }
    std::thread([&server, stopSignals] {
      int sig = 0;
      sigwait(&stopSignals, &sig);
      server.Stop();
    }).detach();
    std::cout << "listening on " << opt.host << ":" << port << std::endl;
    return server.Listen() ? 0 : 1;
  } catch (const pelto::rankd::StoreError& e) {
    std::cerr << "pelto-rankd: database " << pelto::rankd::RedactAddress(opt.store.db) << ": " << e.what() << std::endl;
    return 1;
  }
}
