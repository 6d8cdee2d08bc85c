#include "base/cp437_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"

namespace nutra {
namespace {

// Decodes one character at pos (advancing pos); -1 for a byte sequence that is not UTF-8.
long NextCodePoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  uint8_t b = byte(pos++);
  if (b < 0x80) return b;
  int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) > s.size()) return -1;
  long cp = b & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    uint8_t c = byte(pos++);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr long kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  return cp;
}

// The base letter of each Latin letter from U+00C0 to U+024F ("." for none): the letter
// without its accents, hooks or strokes, as Unicode's decompositions give it, with the
// stroked letters (Ł, Ø, Đ, Ħ ...) added by hand.
constexpr std::string_view kLatinBase =
    "AAAAAA.CEEEEIIII.NOOOOO.OUUUUY..aaaaaa.ceeeeiiii.nooooo.ouuuuy.y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi..JjKkkLlLlLl."
    ".LlNnNnNnn..OoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"
    "bB.....Cc.D......FfG...IKkl..Nn.Oo..Pp.....tTtTUu.VYyZz........."
    ".............AaIiOoUuUuUuUuUu.AaAa....GgKkOoOo..j...Gg..NnAa...."
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt..Hh.d....AaEeOoOoOoOoYylntj..ACcLTs"
    "z..BU.EeJjQqRrYy";

struct Nearest {
  char32_t cp;
  const char* text;
};

// Letters written with two, and the punctuation of word processors.
constexpr Nearest kNearest[] = {
    {0xC6, "AE"},   {0xD0, "D"},     {0xD7, "x"},     {0xDE, "TH"},    {0xE6, "ae"},
    {0xF0, "d"},    {0xFE, "th"},    {0x132, "IJ"},   {0x133, "ij"},   {0x13F, "L"},
    {0x140, "l"},   {0x14A, "N"},    {0x14B, "n"},    {0x152, "OE"},   {0x153, "oe"},
    {0x2010, "-"},  {0x2011, "-"},   {0x2012, "-"},   {0x2013, "-"},   {0x2014, "-"},
    {0x2018, "'"},  {0x2019, "'"},   {0x201A, "'"},   {0x201B, "'"},   {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""},  {0x2026, "..."}, {0x2032, "'"},   {0x2033, "\""},
    {0x2122, "TM"}, {0x20AC, "EUR"}, {0x2212, "-"},   {0x00A9, "(C)"}, {0x00AE, "(R)"},
};

std::string CodePointName(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

std::string Utf8Of(std::string_view text, size_t from, size_t to) {
  return std::string(text.substr(from, to - from));
}

}  // namespace

std::string NearestCp437(char32_t cp) {
  for (const Nearest& n : kNearest)
    if (n.cp == cp) return n.text;
  if (cp >= 0xC0 && cp < 0xC0 + kLatinBase.size() && kLatinBase[cp - 0xC0] != '.')
    return std::string(1, kLatinBase[cp - 0xC0]);
  return "";
}

Cp437Text Utf8ToCp437(std::string_view utf8, bool takeNearest) {
  Cp437Text out;
  std::string nearest;  // UTF-8
  bool allNear = true;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const size_t start = pos;
    long cp = NextCodePoint(utf8, pos);
    if (cp < 0) {
      out.fault = "is not UTF-8 text";
      return out;
    }
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      out.fault = "holds a control character";
      return out;
    }
    int b = UnicodeToCp437(static_cast<char32_t>(cp));
    if (b >= 0) {
      out.bytes.push_back(static_cast<char>(b));
      nearest += Utf8Of(utf8, start, pos);
      continue;
    }
    const std::string near = NearestCp437(static_cast<char32_t>(cp));
    if (near.empty()) allNear = false;
    if (out.fault.empty() && !(takeNearest && !near.empty()))
      out.fault = "holds \"" + Utf8Of(utf8, start, pos) + "\" (" +
                  CodePointName(static_cast<char32_t>(cp)) +
                  "), which the suite's character set does not have";
    out.bytes += near;
    nearest += near;
  }
  if (allNear && nearest != utf8) out.nearest = nearest;
  if (!out.fault.empty()) {
    out.fault += out.nearest.empty() ? " and has nothing near"
                                     : "; the nearest it holds is \"" + out.nearest + "\"";
    out.bytes.clear();
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace nutra
