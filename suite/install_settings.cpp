#include "suite/install_settings.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "common/console.h"
#include "common/line_input.h"
#include "records/category_file.h"
#include "records/fixed_text.h"
#include "records/personnel_file.h"

namespace nutra::suite {
namespace {

constexpr int kConfigSlot = 1;
constexpr int kPersonSlot = 2;
constexpr int kMessageRow = 17;
constexpr int kValueColumn = 35;
constexpr int kPersonsPerPage = 14;  // rows 10 to 23
using records::ConfigRecord;
using records::FixedWidth;
using records::kConfigFileName;
using records::kConfigRecordLength;
using records::kPersonnelFileName;

constexpr size_t kRowWidth = 79;  // column 80 is never written

// The 45 characters allowed from column 35 end at column 79.
std::string Shown(const std::string& dir) {
  return dir.empty() ? "(the current directory)" : ShortenedPath(dir, 80 - kValueColumn);
}

// A red message under the settings, a beep and a key; the screen is drawn again afterwards. A
// message longer than a row goes on in the next one, broken at a blank where there is one.
void Warn(CommonRunState& s, std::string_view text) {
  for (int r = kMessageRow; r <= kMessageRow + 2; ++r) Blanks(s, r, 1, kRowWidth);
  int row = kMessageRow;
  // The text gets rows 17 and 18 at most and anything beyond is dropped, which leaves row 19 for
  // the key prompt.
  for (; !text.empty() && row < kMessageRow + 2; ++row) {
    size_t len = std::min(text.size(), kRowWidth);
    if (len < text.size()) {
      // The search begins at the character just past the row, so a word that ends exactly in
      // column 79 stays whole. A text without a blank, such as a long path, is cut at 79.
      size_t blank = text.rfind(' ', len);
      if (blank != std::string_view::npos && blank > 0) len = blank;
    }
    PrintAt(s, row, 1, text.substr(0, len), kWarning);
    text.remove_prefix(len);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  Beep(s);
  Locate(s, row, 1);
  PressAnyKey(s);
}

// Writes one whole record of DIETFIG.DAT, after making sure the file still is of this version.
bool WriteConfigRecord(CommonRunState& s, const records::ConfigFile& config, ConfigRecord record) {
  FileSystem& f = s.files();
  Status r =
      Status::Fault(f.Open(kConfigSlot, kConfigFileName, kConfigRecordLength, OpenMode::kExisting));
  if (r.ok()) r = records::RewriteConfigRecord(f, kConfigSlot, config, record);
  f.Close(kConfigSlot);
  if (r.is(Status::Code::kOtherVersion)) {
    Warn(s, "DIETFIG.DAT now belongs to another version; nothing changed");
    return false;
  }
  if (!r.ok()) {
    Warn(s, std::string("DIETFIG.DAT could not be written: ") + FileErrorWords(r.fault()));
    return false;
  }
  return true;
}

// The personnel file of the person data directory, open in its slot, and its last record.
struct Personnel {
  bool open = false;
  // Persons start at record 2, after the header, so 1 means that there are none and loops from 2
  // do nothing.
  long last = 1;
  std::string problem;
};

// The slot is left open only when the result's open is true, and the caller must then close it;
// otherwise problem holds the text to show. The file name is appended directly, so dir must be
// empty or end in a backslash, as ChangeDirectory stores it.
Personnel OpenPersonnel(CommonRunState& s, const std::string& dir) {
  Personnel p;
  FileSystem& f = s.files();
  std::string path = dir + kPersonnelFileName;
  if (!f.Exists(path)) {
    p.problem = "There is no " + path + ": NEEDCALC's persons are kept there";
    return p;
  }
  if (FileError e = f.Open(kPersonSlot, path, records::kPersonnelRecordLength, OpenMode::kExisting);
      e != FileError::kNone) {
    p.problem = path + " cannot be opened: " + FileErrorWords(e);
    return p;
  }
  records::PersonnelHeader header;
  bool headerRead = false;
  if (!records::ReadPersonnelHeader(f, kPersonSlot, header, headerRead).ok() || !headerRead ||
      !header.compatible()) {
    f.Close(kPersonSlot);
    p.problem = path + " is damaged or of another version";
    return p;
  }
  // Never beyond the records the file holds, whatever its header says.
  p.last = records::PersonnelBounds(header.claimedLast, f.RecordCount(kPersonSlot)).usable;
  p.open = true;
  return p;
}

struct PersonLine {
  std::string firstName, lastName, fileId;
};

PersonLine ReadPerson(CommonRunState& s, long record) {
  records::Person p;
  if (!records::ReadPerson(s.files(), kPersonSlot, static_cast<int>(record), p).ok()) return {};
  return PersonLine{TrimRight(p.firstName), TrimRight(p.lastName), p.fileId};
}

// The default person as the settings show it: the identifier and, when the personnel file
// knows it, the name (the last matching record, as NEEDCALC finds it).
std::string DefaultPersonText(CommonRunState& s, const InstallConfig& c) {
  std::string id = c.defaultPersonId();
  if (TrimRight(id).empty()) return "(none)";
  std::string name = "  (not in the personnel file)";
  Personnel p = OpenPersonnel(s, c.personDir());
  if (p.open) {
    for (long r = 2; r <= p.last; ++r) {
      PersonLine person = ReadPerson(s, r);
      if (person.fileId == id) name = "  " + person.firstName + " " + person.lastName;
    }
    s.files().Close(kPersonSlot);
  }
  return TrimRight(id) + name;
}

// The form of short dates the programs show, as the settings screen names it.
std::string DateFormText(bool monthFirst) {
  const CalendarDate example{2027, 1, 31};
  return monthFirst ? ShortDate(example, DateForm::kMonthFirst) + " (month first)"
                    : ShortDate(example, DateForm::kIso) + " (ISO)";
}

// Choice 4: the other form of short dates; every form is read whichever is shown.
void SwitchDateForm(CommonRunState& s, const InstallConfig& c) {
  records::ConfigFile changed = c.file;
  changed.setMonthFirstDates(!c.file.monthFirstDates());
  WriteConfigRecord(s, changed, ConfigRecord::kSetup);
}

void DrawSettings(CommonRunState& s, const InstallConfig& c) {
  Cls(s);
  ShowBanner(s, 15);
  PrintAt(s, 4, 14, "INSTALLATION SETTINGS", kBanner);
  PrintAt(s, 6, 1, "Kept in DIETFIG.DAT in this directory:");
  PrintAt(s, 8, 1, "  1 - Food data directory");
  PrintAt(s, 9, 1, "  2 - Person data directory");
  PrintAt(s, 10, 1, "  3 - Default person");
  PrintAt(s, 11, 1, "  4 - Dates shown as");
  PrintAt(s, 12, 1, "  5 - Printer file LPT1.TXT");
  PrintAt(s, 13, 1, "  6 - Return to Central Menu");
  if (c.current) {
    PrintAt(s, 8, kValueColumn, Shown(c.foodDir()));
    PrintAt(s, 9, kValueColumn, Shown(c.personDir()));
    PrintAt(s, 10, kValueColumn, DefaultPersonText(s, c).substr(0, 80 - kValueColumn));
    PrintAt(s, 11, kValueColumn, DateFormText(c.file.monthFirstDates()));
    PrintAt(s, 12, kValueColumn,
            c.file.printerCodePage437() ? "code page 437 (an old printer)" : "UTF-8 text");
  } else if (!c.present) {
    PrintAt(s, 15, 1, "DIETFIG.DAT is not in this directory: make an installation with", kWarning);
    PrintAt(s, 16, 1, "nutralog-install, then start the Central Menu in it.", kWarning);
  } else {
    PrintAt(s, 15, 1, "DIETFIG.DAT here is damaged or of another version; it is not changed.",
            kWarning);
  }
  ShowHotKeyDigits(s, 8, 6);
  ShowLegend(s);
  StatusLine(s, "Press the number of a setting to change it");
  Locate(s, 23, 1);
}

// Reads a text entry in the reverse box at row 16; false when it is empty or ended by Escape.
bool EnterText(CommonRunState& s, std::string_view prompt, int width, std::string& text) {
  for (int r = 15; r <= 19; ++r) Blanks(s, r, 1, 79);
  PrintAt(s, 15, 1, prompt);
  s.lineInput.hotKeys.clear();
  text = BoxedEntry(s, 16, 1, width);
  return !text.empty() && KeyCode(s.lineInput.endingKey) != code::kEscape;
}

// Choices 1 and 2: record 3 or 4 gets a new directory text; the directory must be there, and
// a directory without the file the programs look for in it is taken only when confirmed.
void ChangeDirectory(CommonRunState& s, const InstallConfig& c, ConfigRecord record,
                     std::string_view what, std::string_view keyFile) {
  std::string dir;
  if (!EnterText(s, "New " + std::string(what) + " directory (Enter keeps it, Escape too):",
                 static_cast<int>(records::kConfigDirWidth) - 1, dir))
    return;
  std::replace(dir.begin(), dir.end(), '/', '\\');
  if (dir.find(' ') != std::string::npos) {
    Warn(s, "No spaces in a directory name; nothing changed");
    return;
  }
  if (dir.back() != '\\') dir.push_back('\\');
  if (!s.files().IsDirectory(dir + ".")) {
    const std::string_view rest = " is not a directory; nothing changed";
    Warn(s, ShortenedPath(dir, kRowWidth - rest.size()) + std::string(rest));
    return;
  }
  if (!s.files().Exists(dir + std::string(keyFile))) {
    const std::string head = "There is no " + std::string(keyFile) + " in ";
    const std::string tail = ". Use it all the same? <Y/N>";
    PrintAt(s, 18, 1, head + ShortenedPath(dir, kRowWidth - head.size() - tail.size()) + tail);
    if (WaitKey(s) != "Y") return;
  }
  records::ConfigFile changed = c.file;
  (record == ConfigRecord::kFoodDirectory ? changed.foodDir : changed.personDir).directory =
      FixedWidth(dir, records::kConfigDirWidth);
  WriteConfigRecord(s, changed, record);
}

void DrawPersonPage(CommonRunState& s, const Personnel& p, long first) {
  for (int i = 0; i < kPersonsPerPage; ++i) {
    long r = first + i;
    Blanks(s, 10 + i, 1, 79);
    if (r > p.last) continue;
    PersonLine person = ReadPerson(s, r);
    PrintAt(s, 10 + i, 1,
            MaskedNumber(static_cast<double>(r), "###") + " " +
                FixedWidth(person.firstName + " " + person.lastName, 52) + " " +
                TrimRight(person.fileId));
  }
  if (p.last < 2)
    PrintAt(s, 10, 1, "No persons yet: NEEDCALC's choice 2 introduces the first one.");
}

// Choice 3: the default person is picked by number from the personnel file; 0 leaves none.
void ChooseDefaultPerson(CommonRunState& s, const InstallConfig& c) {
  Personnel p = OpenPersonnel(s, c.personDir());
  if (!p.open) {
    Warn(s, p.problem);
    return;
  }
  long first = 2;
  std::string id;
  Cls(s);
  for (bool chosen = false; !chosen;) {
    // Keeps the page within the list and full where possible. With 20 as the last record, N from 2
    // asks for 16 and gets 7, showing 7 to 20; P from there asks for -7 and gets 2. With 5 as the
    // last record the page stays at 2.
    first = std::max(2L, std::min(first, p.last - kPersonsPerPage + 1));
    DrawPersonPage(s, p, first);
    PrintAt(s, 1, 25, "Choose the default person", kBanner);
    PrintAt(s, 2, 1, " <A>bort entry, or show <N>ext/<P>revious page of persons");
    PrintAt(s, 2, 3, "A", kHotKey);
    PrintAt(s, 2, 26, "N", kHotKey);
    PrintAt(s, 2, 33, "P", kHotKey);
    PrintAt(s, 3, 1, " 0 leaves the installation without a default person");
    for (;;) {
      PrintAt(s, 5, 1, "Enter person number:  ");
      Blanks(s, 5, 24, 56);
      Locate(s, 5, 24);
      s.lineInput.numeric = true;
      s.lineInput.endWhenFull = false;
      s.lineInput.maxLength = 3;
      s.lineInput.hotKeys = "ANP";
      LineInput(s);
      const std::string& t = s.lineInput.text;
      if (t == "N" || t == "P") {
        first += t == "N" ? kPersonsPerPage : -kPersonsPerPage;
        // Leaves only the inner loop; chosen is still false, so the outer one limits first and
        // draws the new page.
        break;
      }
      if (t == "A" || t.empty()) {
        s.files().Close(kPersonSlot);
        return;
      }
      // Apart from 0, only whole numbers from 2 to the last record are taken: 1 is the header, and
      // 2.5 differs from its cast. The range is tested before the cast, which thus sees only
      // values that fit.
      double v = ReadNumber(t);
      if (v == 0) {
        // A blank identifier stands for no default person, which DefaultPersonText shows as
        // "(none)".
        id = std::string(records::kConfigCodeWidth, ' ');
      } else if (v >= 2 && v <= static_cast<double>(p.last) && v == static_cast<long>(v)) {
        // Needs the personnel file still open, so the slot is closed only after the loop.
        id = ReadPerson(s, static_cast<long>(v)).fileId;
      } else {
        continue;  // not a person of the list: asked again
      }
      chosen = true;
      break;
    }
  }
  s.files().Close(kPersonSlot);
  records::ConfigFile changed = c.file;
  changed.names.codeD = FixedWidth(id, records::kConfigCodeWidth);
  WriteConfigRecord(s, changed, ConfigRecord::kNames);
}

}  // namespace

std::string ShortenedPath(std::string_view path, size_t width) {
  constexpr std::string_view kDots = "...";
  if (path.size() <= width) return std::string(path);
  // Too narrow for the dots and two characters of the path, so the path is simply cut.
  if (width <= kDots.size() + 1) return std::string(path.substr(0, width));
  // The end names the directory itself, the start where it lies: the end gets two thirds.
  const size_t keep = width - kDots.size();
  // At a width of 45, 42 characters are kept: 14 from the start and 28 from the end, 45 with the
  // dots.
  const size_t head = keep / 3;
  return std::string(path.substr(0, head)) + std::string(kDots) +
         std::string(path.substr(path.size() - (keep - head)));
}

std::string InstallConfig::foodDir() const {
  return TrimRight(file.foodDir.directory);
}

// Reading stops at the first blank, while foodDir drops only trailing ones. ChangeDirectory
// refuses blanks within a name, so what it stores reads alike under both rules.
std::string InstallConfig::personDir() const {
  return records::UpToFirstBlank(file.personDir.directory);
}

std::string InstallConfig::defaultPersonId() const {
  return file.defaultPersonId();
}

InstallConfig ReadInstallConfig(CommonRunState& s) {
  InstallConfig c;
  FileSystem& f = s.files();
  c.present = f.Exists(kConfigFileName);
  if (!c.present) return c;
  if (f.Open(kConfigSlot, kConfigFileName, kConfigRecordLength, OpenMode::kExisting) !=
      FileError::kNone)
    return c;
  // The left side of && is evaluated first, so the second c.whole is the value ReadConfig has just
  // set. Both a clean result and a whole file are required.
  c.whole = records::ReadConfig(f, kConfigSlot, c.file, c.whole).ok() && c.whole;
  f.Close(kConfigSlot);
  // The version counts only when the file was read whole; the changes depend on this flag.
  c.current = c.whole && c.file.current();
  return c;
}

void InstallationSettings(CommonRunState& s) {
  for (;;) {
    InstallConfig c = ReadInstallConfig(s);
    DrawSettings(s, c);
    for (bool redraw = false; !redraw;) {
      int key = KeyCode(ReadKeyOrBreak(s));
      if (key == '6') return;
      if (key == code::kEnter) redraw = true;
      if (key < '1' || key > '5') continue;
      if (!c.current) {
        Beep(s);
        continue;
      }
      if (key == '1')
        ChangeDirectory(s, c, ConfigRecord::kFoodDirectory, "food data",
                        records::kCategoryFileName);
      if (key == '2')
        ChangeDirectory(s, c, ConfigRecord::kPersonDirectory, "person data", kPersonnelFileName);
      if (key == '3') ChooseDefaultPerson(s, c);
      if (key == '4') SwitchDateForm(s, c);
      if (key == '5') {  // the other of the two character sets
        records::ConfigFile changed = c.file;
        changed.SetPrinterCodePage437(!c.file.printerCodePage437());
        WriteConfigRecord(s, changed, ConfigRecord::kFoodDirectory);
      }
      redraw = true;
    }
  }
}

}  // namespace nutra::suite
