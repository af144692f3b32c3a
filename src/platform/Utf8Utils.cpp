#include "platform/Utf8Utils.h"

namespace pelto::platform {
namespace {
struct Step {
  char32_t cp;
  size_t len;  // bytes used: the whole character, or the malformed piece
};

// Bytes a lead byte starts (0: never a lead) and the range of the byte after
// it, which rules out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
  int len;
  unsigned char lo, hi;
};
Lead LeadOf(unsigned char c) {
  if (c < 0x80) return {1, 0, 0};
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

Step Next(const std::string& s, size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  Lead lead = LeadOf(c);
  if (lead.len == 0) return {Utf8Utils::kReplacement, 1};
  if (lead.len == 1) return {c, 1};
  char32_t cp = c & (0x7F >> lead.len);
  for (int k = 1; k < lead.len; ++k) {
    if (i + k >= s.size()) return {Utf8Utils::kReplacement, static_cast<size_t>(k)};
    auto cc = static_cast<unsigned char>(s[i + k]);
    unsigned char lo = k == 1 ? lead.lo : 0x80, hi = k == 1 ? lead.hi : 0xBF;
    if (cc < lo || cc > hi) return {Utf8Utils::kReplacement, static_cast<size_t>(k)};
    cp = (cp << 6) | (cc & 0x3F);
  }
  return {cp, static_cast<size_t>(lead.len)};
}
}  // namespace

std::u32string Utf8Utils::Decode(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Step st = Next(text, i);
    out.push_back(st.cp);
    i += st.len;
  }
  return out;
}

void Utf8Utils::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8Utils::Repair(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    Step st = Next(text, i);
    if (st.cp == kReplacement) Append(out, kReplacement);
    else out.append(text, i, st.len);  // valid: copied as it was
    i += st.len;
  }
  return out;
}

size_t Utf8Utils::CutPoint(const std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  size_t cut = maxBytes;
  // Back to the start of a character cut in two (a character has at most
  // three bytes after its first; a longer run is junk, cut anywhere).
  for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++k) --cut;
  return cut;
}

}  // namespace pelto::platform
