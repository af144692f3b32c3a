#pragma once
#include <string>
#include <string_view>

namespace pelto::test {

// A plain TCP connection to a loopback port, for requests curl does not send:
// hand-made framing, a request that drips in, a chosen source address
// (any of 127.0.0.0/8 works on Linux, so tests can play several clients).
class RawConn {
 public:
  explicit RawConn(int port, const std::string& from = "127.0.0.1");
  ~RawConn();
  RawConn(const RawConn&) = delete;
  RawConn& operator=(const RawConn&) = delete;

  bool Connected() const { return fd_ >= 0; }
  // False once the server no longer takes bytes.
  bool Send(std::string_view bytes);
  // What the server sends within `ms`, reading until it closes the connection.
  std::string Read(int ms);
  bool Closed() const { return closed_; }

 private:
  int fd_ = -1;
  bool closed_ = false;
};

// The status of an HTTP answer ("HTTP/1.1 413 ..." gives 413); 0 without one.
int StatusOf(const std::string& answer);
// How many answers a text holds (pipelined requests get one each); counts
// header ends, so it suits answers whose bodies hold no blank line.
int AnswerCount(const std::string& text);

}  // namespace pelto::test
