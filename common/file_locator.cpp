/*
 * Runs file operations so that the user can mend some failures and try again. FileLocator,
 * OpenRecordFile and ReadUnderRecovery hand their operation to RunFileOperation, which repeats it
 * until it succeeds, the user gives up in a dialogue, or FailureReport ends the program. The
 * dialogues depend on s.locator.handlerInstalled, which FileLocator sets, so it has to run before
 * the others can recover. TryReadRecord and WriteRecordOrFail go round the loop and offer no
 * dialogue.
 */
#include "common/file_locator.h"

#include <vector>

#include "base/numbers.h"
#include "common/console.h"
#include "platform/program_end.h"

namespace nutra {
namespace {

enum class Choice { kRetry, kGiveUp };

// The outcome a failure leads to when the user gives up its dialogue; kDone for the failures
// that have no dialogue.
FileOutcome RecoverableOutcome(FileError e) {
  if (e == FileError::kNotFound) return FileOutcome::kFileMissing;
  if (e == FileError::kTooManyFiles) return FileOutcome::kTooManyFiles;
  if (e == FileError::kPathNotFound) return FileOutcome::kDirectoryMissing;
  return FileOutcome::kDone;
}

// Writes the text and moves on to the start of the next print zone: the zones are 14 columns
// wide and start at columns 1, 15, 29, ... of the screen, wherever the text began.
void PrintInZone(CommonRunState& s, const std::string& text) {
  Print(s, text);
  int col = s.screen().col();
  // With the cursor at column 5 this gives 14 - 4 = 10 blanks, up to column 15. A text that ends
  // just before a zone start, cursor at 15, gets a whole zone of 14 blanks.
  int blanks = 14 - (col - 1) % 14;
  // The last zone of a row ends at column 80 (row 25 does not wrap, so the count is bounded).
  if (col + blanks > kScreenCols + 1) blanks = kScreenCols + 1 - col;
  // From column 75 the zone would take 10 blanks; the limit above cuts them to 6, which fill
  // columns 75 to 80.
  Print(s, std::string(static_cast<size_t>(blanks), ' '));
}

Choice MissingFileDialogue(CommonRunState& s, const FileContext& where) {
  Cls(s);
  PrintLine(s);
  if (s.settings.recovery.missingFileNamesPurpose) {
    // The title is the one FileLocator stored under the same setting, so it belongs to the latest
    // search even when a later open brought up this dialogue.
    PrintLine(s, where.fileName + ", the program to " + s.locator.operationTitle +
                     " is not on this disk");
  } else {
    PrintLine(s, where.fileName + " is not on this disk");
  }
  PrintLine(s);
  PrintLine(s, "Please put in the disk with " + where.fileName + " and press RETURN");
  for (;;) {
    PrintLine(s, "                OR");
    PrintLine(s, "Press   F   to see the files on the disk");
    PrintLine(s, "Press       any other key to exit this segment ");
    Key k = WaitKey(s);
    if (k == "F") {
      Cls(s);
      ListDirectory(s, where.prefix);
      PrintLine(s);
      PrintLine(s, "You are looking for " + where.fileName + ".  If it is here press RETURN");
      // Goes back to the choices below the listing; the opening text is not shown again.
      continue;
    }
    return k == CharKey(code::kEnter) ? Choice::kRetry : Choice::kGiveUp;
  }
}

// Serves a missing directory and a lack of file handles alike; the error number, where the wording
// shows it, tells them apart.
Choice MissingDirectoryDialogue(CommonRunState& s, FileError e, const FileContext& where) {
  const RecoveryDialogues& wording = s.settings.recovery;
  Cls(s);
  PrefixSplit split = SplitPrefix(where.prefix);
  std::string named = wording.directoryByLastPart ? split.subdirectory : where.prefix;
  for (;;) {
    PrintLine(s);
    PrintLine(s, "According to the configuration data, you are looking for");
    PrintLine(s, "a file on subdirectory " + named + "  <DIR>, which I can't find.");
    PrintLine(s, "Please press  F  to see the files and the subdirectories.");
    for (const std::string& line : wording.directoryInstructions) PrintLine(s, line);
    if (wording.directoryShowsErrorNumber)
      PrintLine(s, PrintedNumber(FileErrorNumber(e)) + "error");
    Key k = WaitKey(s);
    if (k == "F") {
      Cls(s);
      ListDirectory(s, wording.directoryByLastPart ? split.parent : "");
      continue;
    }
    return k == CharKey(code::kEnter) ? Choice::kRetry : Choice::kGiveUp;
  }
}

}  // namespace

PrefixSplit SplitPrefix(std::string_view prefix) {
  // back() below needs at least one character.
  if (prefix.empty()) return {};
  // The second-to-last "\" counted from the right, ignoring the final one.
  std::string_view body = prefix.back() == '\\' ? prefix.substr(0, prefix.size() - 1) : prefix;
  size_t cut = body.find_last_of('\\');
  if (cut == std::string_view::npos) return PrefixSplit{"", std::string(body)};
  return PrefixSplit{std::string(prefix.substr(0, cut + 1)), std::string(body.substr(cut + 1))};
}

void ListDirectory(CommonRunState& s, std::string_view dosDir) {
  std::vector<DirEntry> entries;
  FileError e = s.files().List(dosDir, entries);
  if (e != FileError::kNone) {
    // A failed listing is just printed, without the recovery: the dialogues call this function
    // themselves, and the user comes back to their choices.
    PrintLine(
        s, " Directory " + std::string(dosDir.empty() ? "." : dosDir) + ": " + FileErrorWords(e));
    return;
  }
  constexpr size_t kWidth = 16;
  std::string line;
  for (const DirEntry& d : entries) {
    // A directory name is cut to 9 characters to make room for the 6 of " <DIR>". Either kind of
    // item thus has at most 15 characters, and the padding to 16 leaves a blank between
    // neighbours.
    std::string item = d.name.substr(0, d.isDirectory ? 9 : 15);
    if (d.isDirectory) item += " <DIR>";
    item.resize(kWidth, ' ');
    line += item;
    if (line.size() >= kWidth * 5) {
      PrintLine(s, line);
      line.clear();
    }
  }
  // Prints the last row when it has fewer than five items.
  if (!line.empty()) PrintLine(s, line);
}

void FailureReport(CommonRunState& s, FileError e, const FileContext& where) {
  // With the flag down, a further failure in RunFileOperation would come here rather than open a
  // dialogue.
  s.locator.handlerInstalled = false;
  SetColor(s, kNormal);
  PrintInZone(s, PrintedNumber(FileErrorNumber(e)));
  PrintInZone(s, PrintedNumber(static_cast<double>(where.record)));
  PrintLine(s, "error");
  std::string report = "error " + std::to_string(FileErrorNumber(e)) + " (" + FileErrorWords(e) +
                       ") in " + where.routine + " on " + where.prefix + where.fileName;
  if (where.record > 0) report += ", record " + std::to_string(where.record);
  EndProgram(ProgramEnd{kExitFailure, report, "", true});
}

FileOutcome RunFileOperation(CommonRunState& s, const std::function<FileError()>& op,
                             const FileContext& where) {
  // The number of rounds has no limit, so the operation must be fit to run again from its start
  // after a failure.
  for (;;) {
    FileError e = op();
    if (e == FileError::kNone) return FileOutcome::kDone;
    FileOutcome giveUp = RecoverableOutcome(e);
    // Without the recovery installed, even a missing file ends the program here. FailureReport
    // does not return, so past this line the failure is one that has a dialogue.
    if (giveUp == FileOutcome::kDone || !s.locator.handlerInstalled) FailureReport(s, e, where);
    Choice c = giveUp == FileOutcome::kFileMissing ? MissingFileDialogue(s, where)
                                                   : MissingDirectoryDialogue(s, e, where);
    if (c == Choice::kGiveUp) return giveUp;
    // Enter: the operation is repeated.
  }
}

FileOutcome FileLocator(CommonRunState& s, std::string_view prefix, std::string_view fileName,
                        std::string_view operationTitle) {
  // The prefix may be a view of s.locator.prefix itself, as in ConfigCheck. It is copied before
  // the old text is replaced, and the lines below read the stored string, since the view may no
  // longer be valid.
  s.locator.prefix = std::string(prefix);
  s.locator.fileName = std::string(fileName);
  if (s.settings.recovery.missingFileNamesPurpose)
    s.locator.operationTitle = std::string(operationTitle);
  s.locator.handlerInstalled = true;
  std::string path = s.locator.prefix + s.locator.fileName;
  FileContext where{s.locator.prefix, s.locator.fileName, "FileLocator", 0};
  // A file that the caller still has open in slot 1 is closed here, even if the search then fails.
  s.files().Close(1);
  return RunFileOperation(
      s, [&] { return s.files().Probe(path); }, where);
}

FileOutcome OpenRecordFile(CommonRunState& s, int slot, std::string_view prefix,
                           std::string_view fileName, int recordLength, OpenMode mode,
                           std::string_view routine) {
  std::string path = std::string(prefix) + std::string(fileName);
  FileContext where{std::string(prefix), std::string(fileName), std::string(routine), 0};
  // The path is captured by reference, which holds because the loop finishes before this function
  // returns.
  return RunFileOperation(
      s, [&] { return s.files().Open(slot, path, recordLength, mode); }, where);
}

records::RecordFile OpenUnderRecovery(CommonRunState& s, int slot, std::string_view prefix,
                                      std::string_view fileName, int recordLength, OpenMode mode,
                                      std::string_view routine, FileOutcome* outcome) {
  const FileOutcome o = OpenRecordFile(s, slot, prefix, fileName, recordLength, mode, routine);
  if (outcome != nullptr) *outcome = o;
  // kNotFound stands here for every way of giving up, so a caller that needs the real cause must
  // pass outcome.
  return records::RecordFile::Adopt(
      s.files(), slot, o == FileOutcome::kDone ? FileError::kNone : FileError::kNotFound);
}

records::RecordFile LocateAndOpen(CommonRunState& s, int slot, std::string_view prefix,
                                  std::string_view fileName, int recordLength, OpenMode mode,
                                  std::string_view operationTitle, std::string_view routine) {
  // The open that follows can bring up a dialogue of its own. An empty handle may come from either
  // step, and the caller is not told which.
  if (FileLocator(s, prefix, fileName, operationTitle) != FileOutcome::kDone) return {};
  return OpenUnderRecovery(s, slot, prefix, fileName, recordLength, mode, routine);
}

FileOutcome ReadUnderRecovery(CommonRunState& s, const std::function<FileError()>& read,
                              std::string_view prefix, std::string_view fileName,
                              std::string_view routine) {
  return RunFileOperation(
      s, read, FileContext{std::string(prefix), std::string(fileName), std::string(routine), 0});
}

bool TryReadRecord(CommonRunState& s, int slot, long record, std::string& out) {
  FileError e = s.files().Read(slot, record, out);
  if (e == FileError::kNone) return true;
  // The one failure left to the caller; the others end the program in FailureReport, so no return
  // follows it.
  if (e == FileError::kPastEnd) return false;
  FailureReport(s, e, FileContext{"", s.files().SlotPath(slot), "reading", record});
}

void WriteRecordOrFail(CommonRunState& s, int slot, long record, std::string_view bytes,
                       std::string_view routine) {
  // Written directly, not through RunFileOperation, so a failure that has a dialogue elsewhere
  // ends the program too.
  FileError e = s.files().Write(slot, record, bytes);
  if (e != FileError::kNone)
    FailureReport(s, e, FileContext{"", s.files().SlotPath(slot), std::string(routine), record});
}

}  // namespace nutra
