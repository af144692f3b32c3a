/*
 * Finds the passwords inside a database address as start and length pairs, which RedactAddress
 * masks in the address itself and RedactIn uses to mask copies of them in other text.
 */
#include "DbAddress.h"

#include <utility>
#include <vector>

namespace pelto::rankd {
namespace {
using Span = std::pair<size_t, size_t>;  // start, length

// Where the passwords of `a` are: between the user's ':' and the last '@'
// before the query, and the value of each password= in the query.
std::vector<Span> PasswordSpans(const std::string& a) {
  std::vector<Span> out;
  size_t scheme = a.find("://");
  size_t query = a.find('?');
  if (scheme != std::string::npos) {
    size_t start = scheme + 3;
    size_t at = a.rfind('@', query == std::string::npos ? std::string::npos : query);
    size_t colon = a.find(':', start);
    if (at != std::string::npos && at > start && colon < at) out.emplace_back(colon + 1, at - colon - 1);
  }
  if (query == std::string::npos) return out;
  for (size_t p = a.find("password=", query); p != std::string::npos; p = a.find("password=", p + 1)) {
    if (a[p - 1] != '?' && a[p - 1] != '&') continue;
    size_t v = p + 9;
    size_t end = a.find('&', v);
    out.emplace_back(v, (end == std::string::npos ? a.size() : end) - v);
  }
  return out;
}
}  // namespace

bool IsPostgresAddress(const std::string& db) {
  return db.rfind("postgresql://", 0) == 0 || db.rfind("postgres://", 0) == 0;
}

std::string RedactAddress(const std::string& address) {
  std::string out = address;
  auto spans = PasswordSpans(address);
  // Back to front, since the mask can change the length and would shift the offsets of later
  // spans.
  for (auto it = spans.rbegin(); it != spans.rend(); ++it) out.replace(it->first, it->second, "***");
  return out;
}

std::string RedactIn(std::string text, const std::string& address) {
  for (auto [start, len] : PasswordSpans(address)) {
    if (len == 0) continue;
    std::string secret = address.substr(start, len);
    // Resuming 3 on skips the mask just written, so a password of asterisks cannot match it
    // forever.
    for (size_t p = text.find(secret); p != std::string::npos; p = text.find(secret, p + 3))
      text.replace(p, len, "***");
  }
  return text;
}

}  // namespace pelto::rankd
