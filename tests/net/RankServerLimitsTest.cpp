// pelto-rankd against hostile clients: bodies past the cap in every framing
// and encoding, slow clients, connections that never end.
#include <gtest/gtest.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "RankServerProcess.h"
#include "RawConn.h"
#include "app/Util.h"
#include "net/RankUtils.h"

namespace pelto::test {
namespace {

constexpr int kGzip = 31;  // zlib window bits asking for a gzip wrapper
constexpr int kZlib = 15;  // the zlib wrapper HTTP calls "deflate"

// `mib` MiB of zeros, packed: about a thousandth of that on the wire.
std::string PackedZeros(int mib, int windowBits) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  std::string zeros(1 << 20, '\0');
  std::string out;
  char buf[65536];
  for (int i = 0; i <= mib; ++i) {
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = i < mib ? static_cast<uInt>(zeros.size()) : 0;
    do {
      z.next_out = reinterpret_cast<Bytef*>(buf);
      z.avail_out = sizeof buf;
      deflate(&z, i < mib ? Z_NO_FLUSH : Z_FINISH);
      out.append(buf, sizeof buf - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return out;
}

std::string Gzip(const std::string& text) {
  Bytes packed = Util::CompressBytes(Bytes(text.begin(), text.end()));
  return std::string(packed.begin(), packed.end());
}

// A gzip header, then `n` empty stored blocks: the wire grows, nothing unpacks.
std::string EmptyGzipBlocks(int n) {
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  for (int i = 0; i < n; ++i) out.append("\x00\x00\x00\xff\xff", 5);
  return out;
}

std::string Chunked(const std::string& body) {
  std::string out;
  for (size_t at = 0; at < body.size(); at += 16384) {
    std::string piece = body.substr(at, 16384);
    char size[16];
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    out += size + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}

std::string Report(const std::string& uid) {
  RankData r;
  r.RoleUid = uid;
  r.RoleName = "n";
  r.RoleId = 1;
  r.Score = 5;
  return nlohmann::ordered_json(r).dump();
}

struct BodyCase {
  const char* what;
  const char* path;
  const char* encoding;  // Content-Encoding; empty: none
  bool chunked;          // else a Content-Length
  std::string body;
  int status;
  const char* reason = "";         // part of the answer
  const char* declared = nullptr;  // a Content-Length other than the body's
};

// Sends the head and body from another thread (the server may stop reading
// part way) and returns what the server answered.
std::string Exchange(int port, const BodyCase& c) {
  std::string head = std::string("POST ") + c.path + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n" +
                     "Content-Type: application/json\r\n";
  if (*c.encoding) head += std::string("Content-Encoding: ") + c.encoding + "\r\n";
  if (c.chunked) head += "Transfer-Encoding: chunked\r\n";
  else head += "Content-Length: " + (c.declared ? std::string(c.declared) : std::to_string(c.body.size())) + "\r\n";
  RawConn conn(port);
  if (!conn.Connected()) return "";
  std::string wire = head + "\r\n" + (c.chunked ? Chunked(c.body) : c.body);
  std::thread sender([&] { conn.Send(wire); });
  std::string answer = conn.Read(10000);
  sender.join();
  return answer;
}

TEST(RankServerLimits, BodiesAreCappedOnTheWireAndUnpackedWhateverTheirFramingAndTheServerGoesOn) {
  RankServerProcess s({"--rate", "0"});
  REQUIRE_SERVER(s);
  EXPECT_TRUE(HttpGetSync(s.Url() + "GetRankList").ok);
  const std::string gzipBomb = PackedZeros(64, kGzip);
  const std::string badBlock = EmptyGzipBlocks(0) + "\xff\xff\xff";
  const std::vector<BodyCase> cases = {
      {"declared length over the cap", "/ReportRankData", "", false, std::string(70000, ' '), 413, "larger than 65536"},
      {"10 GB declared, 200 KB sent", "/ReportRankData", "", false, std::string(200000, ' '), 413, "larger than 65536",
       "10000000000"},
      {"chunked over the cap", "/ReportRankData", "", true, std::string(70000, ' '), 413, "larger than 65536"},
      {"chunked gzip bomb", "/ReportRankData", "gzip", true, gzipBomb, 413, "larger than 65536"},
      {"gzip bomb of a declared length under the cap", "/ReportRankData", "gzip", false, PackedZeros(48, kGzip), 413},
      {"chunked deflate bomb", "/ReportRankData", "deflate", true, PackedZeros(64, kZlib), 413},
      {"gzip that never unpacks to anything", "/ReportRankData", "gzip", true, EmptyGzipBlocks(40000), 413},
      {"gzip bomb on a path that takes no body", "/GetRankList", "gzip", true, gzipBomb, 404},
      {"gzip with a block of no known type", "/ReportRankData", "gzip", false, badBlock, 400, "Content-Encoding"},
      {"an encoding the server does not know", "/ReportRankData", "compress", false, Report("lzw"), 415},
      {"gzip report", "/ReportRankData", "gzip", false, Gzip(Report("packed")), 200, "stored"},
      {"chunked report", "/ReportRankData", "", true, Report("chunked"), 200, "stored"},
      {"chunked gzip report", "/ReportRankData", "gzip", true, Gzip(Report("both")), 200, "stored"},
  };
  for (auto& c : cases) {
    s.ResetPeakRss();
    const long baseKiB = s.PeakRssKiB();
    ASSERT_GT(baseKiB, 0);
    std::string answer = Exchange(s.Port(), c);
    EXPECT_EQ(StatusOf(answer), c.status) << c.what << ": " << answer.substr(0, 200);
    EXPECT_NE(answer.find(c.reason), std::string::npos) << c.what << ": " << answer.substr(0, 200);
    // Far below any of the bombs unpacked (48 MiB and more).
    EXPECT_LT(s.PeakRssKiB() - baseKiB, 32 << 10) << c.what << ": the server kept the body";
  }
  auto list = RankUtils::DecodeRankList(HttpGetSync(s.Url() + "GetRankList").body);
  EXPECT_EQ(list.size(), 3u) << "the server serves on and stored exactly the three good reports";
}

TEST(RankServerLimits, SlowClientsFromOneAddressLeaveWorkersForOthers) {
  // Four workers; by default one address is served on at most half of them.
  RankServerProcess s({"--threads", "4"});
  REQUIRE_SERVER(s);
  std::vector<std::unique_ptr<RawConn>> slow;
  for (int i = 0; i < 8; ++i) {
    slow.push_back(std::make_unique<RawConn>(s.Port(), "127.0.0.2"));
    ASSERT_TRUE(slow.back()->Connected());
    slow.back()->Send("POST /ReportRankData HTTP/1.1\r\nHost: x\r\n");
  }
  std::vector<RawConn*> held;
  int refused = 0;
  for (auto& c : slow) {
    int status = StatusOf(c->Read(500));
    refused += status == 429;
    if (!c->Closed()) held.push_back(c.get());
  }
  EXPECT_EQ(refused, 6) << "connections past the second from one address are refused at once";
  EXPECT_EQ(held.size(), 2u);
  // The held ones keep dripping a header byte at a time while a new client asks.
  std::atomic<bool> done{false};
  std::thread drip([&] {
    while (!done) {
      for (auto* c : held) c->Send("X");
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  RawConn fresh(s.Port());
  fresh.Send("GET /GetRankList HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::string answer = fresh.Read(2000);
  done = true;
  drip.join();
  EXPECT_EQ(StatusOf(answer), 200) << "a client from another address got no answer while slow ones dripped";
}

struct ConnCase {
  const char* what;
  std::vector<std::string> args;
  std::function<std::string(RawConn&)> client;  // returns what the server said
  int answers;                                  // how many answers came before the close
};

TEST(RankServerLimits, ConnectionsEndAtTheirBoundsWhileTheClientStillHoldsThem) {
  const std::string get = "GET /GetRankList HTTP/1.1\r\nHost: x\r\n\r\n";
  const std::vector<ConnCase> cases = {
      {"a request dripping in past its deadline",
       {"--request-time", "1"},
       [](RawConn& c) {
         std::string said;
         c.Send("GET /GetRankList HTTP/1.1\r\nHost: x\r\nX-Slow: ");
         for (int i = 0; i < 25 && !c.Closed(); ++i) {  // 5 s of one byte every 200 ms
           c.Send("x");
           said += c.Read(200);
         }
         return said;
       },
       1},
      {"a silent connection past the idle time", {"--idle", "1"}, [](RawConn& c) { return c.Read(4000); }, 0},
      {"a kept-alive connection past its idle time",
       {"--idle", "1"},
       [&](RawConn& c) {
         c.Send(get);
         return c.Read(4000);
       },
       1},
      {"pipelined requests past the keep-alive count",
       {"--keep-alive", "2"},
       [&](RawConn& c) {
         c.Send(get + get + get);
         return c.Read(4000);
       },
       2},
  };
  for (auto& c : cases) {
    RankServerProcess s(c.args);
    REQUIRE_SERVER(s);
    RawConn conn(s.Port());
    ASSERT_TRUE(conn.Connected());
    std::string said = c.client(conn);
    EXPECT_TRUE(conn.Closed()) << c.what << ": the server kept the connection";
    EXPECT_EQ(AnswerCount(said), c.answers) << c.what << ": " << said.substr(0, 300);
  }
}

// The longest queue of pending connections the kernel keeps for the socket
// listening on 127.0.0.1:`port` (asked through sock_diag); -1 when unknown.
long ListenQueue(int port) {
  int nl = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
  if (nl < 0) return -1;
  struct {
    nlmsghdr head;
    inet_diag_req_v2 req;
  } ask{};
  ask.head.nlmsg_len = sizeof ask;
  ask.head.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  ask.head.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  ask.req.sdiag_family = AF_INET;
  ask.req.sdiag_protocol = IPPROTO_TCP;
  ask.req.idiag_states = 1u << 10;  // TCP_LISTEN
  long queue = -1;
  if (send(nl, &ask, sizeof ask, 0) == static_cast<ssize_t>(sizeof ask)) {
    alignas(nlmsghdr) char buf[1 << 16];
    for (bool done = false; !done;) {
      ssize_t n = recv(nl, buf, sizeof buf, 0);
      if (n <= 0) break;
      auto* h = reinterpret_cast<nlmsghdr*>(buf);
      for (; NLMSG_OK(h, static_cast<unsigned>(n)); h = NLMSG_NEXT(h, n)) {
        if (h->nlmsg_type == NLMSG_DONE || h->nlmsg_type == NLMSG_ERROR) done = true;
        if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY) continue;
        auto* m = static_cast<inet_diag_msg*>(NLMSG_DATA(h));
        // For a listening socket the write-queue member holds its queue's bound.
        if (ntohs(m->id.idiag_sport) == port) queue = m->idiag_wqueue;
      }
    }
  }
  close(nl);
  return queue;
}

// Clients that open a connection per request (the game does) come faster
// than cpp-httplib's own queue of 5 takes them; the refused ones wait a
// second or more for the kernel's retry.
TEST(RankServerLimits, ListensWithALongQueueOfPendingConnections) {
  RankServerProcess s;
  REQUIRE_SERVER(s);
  long queue = ListenQueue(s.Port());
  if (queue < 0) GTEST_SKIP() << "sock_diag is not available here";
  EXPECT_GE(queue, 128);
}

}  // namespace
}  // namespace pelto::test
