#pragma once
#include <cstddef>

namespace pelto::rankd {

// What one client connection may cost the server. A worker thread serves one
// connection at a time, so every wait here is bounded: a slow or hostile
// client holds its worker for a bounded time and only a bounded share of them.
struct ConnLimits {
  int requestSeconds = 10;  // a whole request, from its first byte to its last
  int idleSeconds = 2;      // waiting for the next request on an open connection
  int keepAliveRequests = 100;
  int perAddress = 0;          // connections served at once from one address; 0: no limit
  int writeSeconds = 5;        // one write of the answer
  size_t maxHead = 16 * 1024;  // request line, headers and chunk framing
  size_t maxBody = 64 * 1024;  // the body as the handler sees it (after any Content-Encoding)
};

}  // namespace pelto::rankd
