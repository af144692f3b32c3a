// bench_rankd_bare: a plain cpp-httplib server answering pelto-rankd's two
// requests with replies of the same sizes and nothing else (no parsing, no
// store), so a load run shows what the HTTP library alone reaches on this
// machine beside what pelto-rankd reaches.
//   bench_rankd_bare [--port N] [--threads N] [--list-bytes N]
// Prints "listening on 127.0.0.1:PORT" once it accepts requests.
#include <httplib.h>

#include <csignal>
#include <iostream>
#include <string>

namespace {
struct BareOptions {
  int port = 0;
  int threads = 32;
  size_t listBytes = 1836;  // a list of 100 entries as pelto-rankd sends it
  // pelto-rankd's own defaults, so both serve the same requests per connection.
  int keepAliveRequests = 100;
  int idleSeconds = 2;
};

BareOptions Parse(int argc, char** argv) {
  BareOptions o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    long v = std::stol(argv[i + 1]);
    if (a == "--port") o.port = static_cast<int>(v);
    else if (a == "--threads") o.threads = static_cast<int>(v);
    else if (a == "--list-bytes") o.listBytes = static_cast<size_t>(v);
    else throw std::invalid_argument("unknown argument " + a);
  }
  return o;
}
}  // namespace

int main(int argc, char** argv) {
  BareOptions opt;
  try {
    opt = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "bench_rankd_bare: " << e.what()
              << "\nusage: bench_rankd_bare [--port N] [--threads N] [--list-bytes N]\n";
    return 2;
  }
  std::signal(SIGPIPE, SIG_IGN);
  httplib::Server http;
  http.new_task_queue = [n = opt.threads] { return new httplib::ThreadPool(static_cast<size_t>(n)); };
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(static_cast<size_t>(opt.keepAliveRequests));
  http.set_keep_alive_timeout(opt.idleSeconds);
  const std::string list(opt.listBytes, 'A');
  http.Get("/GetRankList", [&list](const httplib::Request&, httplib::Response& res) {
    res.set_content(list, "text/plain; charset=utf-8");
  });
  http.Post("/ReportRankData", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("stored\n", "text/plain; charset=utf-8");
  });
  int port =
      opt.port == 0 ? http.bind_to_any_port("127.0.0.1") : (http.bind_to_port("127.0.0.1", opt.port) ? opt.port : -1);
  if (port < 0) {
    std::cerr << "bench_rankd_bare: cannot listen on 127.0.0.1:" << opt.port << std::endl;
    return 1;
  }
  std::cout << "listening on 127.0.0.1:" << port << std::endl;
  return http.listen_after_bind() ? 0 : 1;
}
