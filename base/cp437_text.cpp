#include "base/cp437_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/utf8_decoder.h"

namespace nutra {
namespace {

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
  // Printable ASCII, most of every table, is the same bytes in the code page.
  bool plain = true;
  for (char c : utf8) plain = plain && c >= 0x20 && c < 0x7F;
  if (plain) {
    out.ok = true;
    out.bytes.assign(utf8);
    return out;
  }
  std::string nearest;  // UTF-8
  bool allNear = true;
  // The terminal's decoder drops a byte that is no UTF-8 and reads on; here such a byte, or a
  // character cut short, makes the whole text unusable.
  Utf8Decoder decoder;
  size_t start = 0;  // where the character being read starts
  for (size_t at = 0; at < utf8.size(); ++at) {
    const uint8_t byte = static_cast<uint8_t>(utf8[at]);
    const bool cutShort = decoder.pending() && (byte & 0xC0) != 0x80;
    if (!decoder.pending()) start = at;
    char32_t cp = 0;
    const bool complete = decoder.Feed(byte, cp);
    if (cutShort || (!complete && !decoder.pending())) {
      out.fault = "is not UTF-8 text";
      return out;
    }
    if (!complete) continue;
    const size_t pos = at + 1;  // where it ends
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
  if (decoder.pending()) {
    out.fault = "is not UTF-8 text";
    return out;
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
