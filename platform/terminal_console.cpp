#include "platform/terminal_console.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/cp437.h"
#include "platform/handed_screen.h"

namespace nutra {
namespace {

volatile std::sig_atomic_t gPendingSignal = 0;
volatile std::sig_atomic_t gStopAsked = 0;  // SIGTSTP
volatile std::sig_atomic_t gContinued = 0;  // SIGCONT
bool gCursesActive = false;
bool gAnsiFrames = false;  // our frames may have left colours set that endwin does not reset

// Signals only leave a note; the key wait (never a file operation) acts on it: it restores the
// terminal and re-raises a terminating signal, and stops or takes the terminal back for the
// job-control ones. Every record is written whole with one write, so files stay whole.
void NoteSignal(int sig) {
  gPendingSignal = sig;
}
void NoteStop(int) {
  gStopAsked = 1;
}
void NoteContinue(int) {
  gContinued = 1;
}

// Crashes restore the terminal at once and die with the same signal.
void CrashSignal(int sig) {
  if (gAnsiFrames) {
    ssize_t ignored = ::write(STDOUT_FILENO, "\033[0m", 4);
    (void)ignored;
  }
  if (gCursesActive) endwin();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void Handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

// Every signal whose default action ends the process, except the crashes and SIGKILL.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP,  SIGQUIT, SIGINT,    SIGUSR1,
                                  SIGUSR2, SIGPIPE, SIGALRM, SIGVTALRM, SIGPROF,
                                  SIGPOLL, SIGXCPU, SIGPWR,  SIGSTKFLT};

void InstallSignalHandlers() {
  for (int sig : kEndingSignals) Handle(sig, NoteSignal);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Handle(sig, NoteSignal);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP})
    std::signal(sig, CrashSignal);
  // A write past the file size limit then fails with EFBIG and takes the failure path of a
  // full disk, instead of killing the program half-way through a record.
  std::signal(SIGXFSZ, SIG_IGN);
  // In place of ncurses' own handlers, which would bring back only ncurses' (blank) window.
  Handle(SIGTSTP, NoteStop);
  Handle(SIGCONT, NoteContinue);
}

// The terminal is gone (the other end closed it): the input reads as ready, with nothing in it.
bool TerminalGone() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  int n = ::poll(&p, 1, 0);
  if (n <= 0) return false;
  if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return true;
  int waiting = 0;
  if (::ioctl(STDIN_FILENO, FIONREAD, &waiting) != 0) return true;
  return waiting == 0;
}

// The programs decode input and encode glyphs as UTF-8 whatever the locale of the shell says,
// and keep the C conventions for everything else.
void UseOwnLocale() {
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
    if (std::setlocale(LC_ALL, name) != nullptr) return;
  std::setlocale(LC_ALL, "");
}

// A terminal the programs can draw on places the cursor anywhere (dumb, unset or hard-copy
// types cannot).
bool CanAddressCursor() {
  const char* cup = tigetstr(const_cast<char*>("cup"));
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup != '\0' &&
         tigetflag(const_cast<char*>("hc")) <= 0 && tigetflag(const_cast<char*>("gn")) <= 0;
}

void WriteAll(const std::string& bytes) {
  std::fflush(stdout);  // whatever ncurses or stdio holds goes first
  size_t put = 0;
  while (put < bytes.size()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data() + put, bytes.size() - put);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;  // the terminal is gone; the next key read ends the program
    put += static_cast<size_t>(n);
  }
}

bool HasFlag(const char* name) {
  return tigetflag(const_cast<char*>(name)) > 0;
}

// The terminal has the string capability (with exactly that value, when one is given).
bool HasString(const char* name, const char* value = nullptr) {
  const char* cap = tigetstr(const_cast<char*>(name));
  if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return false;
  return value == nullptr || std::strcmp(cap, value) == 0;
}

Key MapFunctionKey(wint_t k) {
  switch (k) {
    case KEY_UP:
      return ExtendedKey(scan::kUp);
    case KEY_DOWN:
      return ExtendedKey(scan::kDown);
    case KEY_LEFT:
      return ExtendedKey(scan::kLeft);
    case KEY_RIGHT:
      return ExtendedKey(scan::kRight);
    case KEY_HOME:
      return ExtendedKey(scan::kHome);
    case KEY_END:
      return ExtendedKey(scan::kEnd);
    case KEY_PPAGE:
      return ExtendedKey(scan::kPgUp);
    case KEY_NPAGE:
      return ExtendedKey(scan::kPgDn);
    case KEY_IC:
      return ExtendedKey(scan::kIns);
    case KEY_DC:
      return ExtendedKey(scan::kDel);
    case KEY_BACKSPACE:
      return CharKey(code::kBackspace);
    case KEY_ENTER:
      return CharKey(code::kEnter);
    default:
      break;
  }
  if (k >= static_cast<wint_t>(KEY_F(1)) && k <= static_cast<wint_t>(KEY_F(10)))
    return ExtendedKey(scan::kF1 + static_cast<int>(k - KEY_F(1)));
  return Key();
}

// The glyphs in the terminal's own encoding (UTF-8 on any current system).
std::array<std::string, 256> TerminalGlyphs() {
  std::array<std::string, 256> glyphs;
  for (int b = 0; b < 256; ++b) {
    char buf[MB_LEN_MAX];
    std::mbstate_t st{};
    size_t n =
        std::wcrtomb(buf, static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(b))), &st);
    glyphs[static_cast<size_t>(b)] =
        n == static_cast<size_t>(-1) ? std::string("?") : std::string(buf, n);
  }
  return glyphs;
}

// The screen the program before this one left on the terminal when it handed off, if any:
// ncurses is then told the terminal is in order, so that its first update clears nothing.
bool TakeHandedScreen(Screen& handed) {
  const char* text = std::getenv(kHandedScreenVariable);
  bool taken = text != nullptr && DecodeHandedScreen(text, termname(), handed);
  ::unsetenv(kHandedScreenVariable);
  if (taken) {
    clearok(curscr, FALSE);
    clearok(newscr, FALSE);
    clearok(stdscr, FALSE);
    untouchwin(stdscr);
    refresh();
  }
  return taken;
}

}  // namespace

bool TerminalConsole::Start(std::string& why) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    why = "standard input and output must be a terminal";
    return false;
  }
  UseOwnLocale();
  const char* term = std::getenv("TERM");
  const std::string unusable = std::string("the terminal type (TERM=") + (term ? term : "") +
                               ") is not known or cannot place the cursor; a full-screen "
                               "terminal such as xterm, linux, screen or tmux is needed";
  if (term == nullptr || *term == '\0') {
    why = unusable;
    return false;
  }
  // The description is looked at before ncurses takes the terminal (newterm would end the
  // process on an unknown type, and would draw on a dumb one).
  int err = 0;
  if (setupterm(term, STDOUT_FILENO, &err) != OK) {
    why = unusable;
    return false;
  }
  const bool usable = CanAddressCursor();
  del_curterm(cur_term);
  if (!usable || newterm(nullptr, stdout, stdin) == nullptr) {
    why = unusable;
    return false;
  }
  started_ = true;
  gCursesActive = true;
  InstallSignalHandlers();
  SetCursesKeyModes();
  cells_.StartColors(false);
  wtimeout(stdscr, 100);
  curs_set(1);
  SetUpAnsiFrames();
  repaintAll_ = !handedIn_;
  return true;
}

// On a terminal that is addressed with ANSI sequences (every xterm, tmux, screen, the Linux
// console) the frames are built by AnsiFrameEncoder: ncurses ends every update by resetting the
// colours and writes colour changes as two sequences, which makes an overtyped character cost
// over 40 bytes instead of about 12. ncurses still sets the terminal up, reads the keys and
// gives the terminal back; its own window is left blank so it never draws over our frames.
void TerminalConsole::SetUpAnsiFrames() {
  const char* cup = tigetstr(const_cast<char*>("cup"));
  bool ansi = cup != nullptr && cup != reinterpret_cast<const char*>(-1) &&
              std::strncmp(cup, "\033[", 2) == 0;
  if (!ansi || !has_colors() || COLORS < 8) return;
  AnsiTerminalTraits traits;
  traits.sixteenColors = COLORS >= 16;
  traits.backColorErase = HasFlag("bce");
  // ncurses takes the default colours only after its first update, which would clear then.
  Screen handed;
  handedIn_ = TakeHandedScreen(handed);
  // Without erasing in colour (screen, tmux) a blank in grey on black would have to be painted
  // cell by cell; in the terminal's default colours a clear leaves it right. ncurses' own first
  // clear then is a plain clear too, instead of 2,000 painted blanks.
  traits.normalIsDefault = !traits.backColorErase && use_default_colors() == OK;
  // Lets ncurses finish its own start (alternate screen, clear) before our first frame.
  if (!handedIn_) refresh();
  traits.scrollRegion = HasString("csr", "\033[%i%p1%d;%p2%dr") && HasString("ri", "\033M");
  traits.scrollCount = HasString("indn", "\033[%p1%dS") && HasString("rin", "\033[%p1%dT");
  traits.lastCellSafe = HasFlag("xenl") || !HasFlag("am");
  traits.rowAbsolute = HasString("vpa");
  traits.saveRestore = HasString("sc", "\0337") && HasString("rc", "\0338");
  struct termios tio {};
  traits.lineFeedIsDown =
      tcgetattr(STDOUT_FILENO, &tio) == 0 && (!(tio.c_oflag & OPOST) || !(tio.c_oflag & ONLCR));
  ansi_.emplace(traits);
  ansi_->SetGlyphs(TerminalGlyphs());
  // The last row was erased when the program before this one gave the terminal back.
  if (handedIn_) ansi_->Assume(handed, kScreenRows);
  gAnsiFrames = true;
}

void TerminalConsole::RestoreForHandOff() {
  if (started_ && ansi_ && ansi_->knowsTerminal() && !repaintAll_ && !TooSmall()) {
    char* rmcup = tigetstr(const_cast<char*>("rmcup"));
    if (rmcup != nullptr && rmcup != reinterpret_cast<char*>(-1)) {
      savedRmcup_ = rmcup;
      rmcup[0] = '\0';  // endwin then stays on the alternate screen, which the next program takes
    }
    ::setenv(kHandedScreenVariable, EncodeHandedScreen(ansi_->LastSent(), termname()).c_str(), 1);
    handedOut_ = true;
  }
  Restore();
}

void TerminalConsole::HandOffFailed() {
  if (!handedOut_) return;
  handedOut_ = false;
  ::unsetenv(kHandedScreenVariable);
  WriteAll(savedRmcup_);
}

void TerminalConsole::Restore() {
  if (!started_) return;
  started_ = false;
  gCursesActive = false;
  if (ansi_) {
    WriteAll(ansi_->Reset());
    gAnsiFrames = false;
  }
  endwin();
  std::fflush(stdout);
}

bool TerminalConsole::TerminationPending() {
  return gPendingSignal != 0;
}

void TerminalConsole::CheckSignals() {
  if (gStopAsked) {
    gStopAsked = 0;
    Suspend();
  }
  if (gContinued) {
    gContinued = 0;
    Resume();
  }
  int sig = gPendingSignal;
  if (sig == 0) return;
  // Every record was written whole with one write, so ending here leaves every file whole.
  Restore();
  std::signal(sig, SIG_DFL);
  sigset_t only;  // a signal held off by whoever started us (a hang-up seen as end of input)
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(sig);
  std::_Exit(128 + sig);
}

// SIGTSTP: the shell gets its terminal back as it was, then the program stops; it goes on here
// when it is continued.
void TerminalConsole::Suspend() {
  if (!started_) return;
  if (ansi_) WriteAll(ansi_->Reset());
  endwin();
  std::fflush(stdout);
  std::signal(SIGTSTP, SIG_DFL);
  std::raise(SIGTSTP);
  Handle(SIGTSTP, NoteStop);
  gContinued = 1;  // the terminal is taken back now, whether SIGCONT was seen yet or not
}

// SIGCONT (after our own stop or a SIGSTOP from outside): whatever the shell did to the terminal
// meanwhile, its modes are set again and the whole screen is painted afresh.
void TerminalConsole::Resume() {
  if (!started_) return;
  reset_prog_mode();
  clearok(curscr, TRUE);
  if (ansi_) erase();  // ncurses' own window stays blank under our frames
  refresh();
  repaintAll_ = true;
  Flush();
}

bool TerminalConsole::TooSmall() const {
  return LINES < kScreenRows || COLS < kScreenCols;
}

void TerminalConsole::ShowSizeNotice() {
  // ncurses does not know what our frames left on the terminal: let it clear everything.
  if (ansi_) clearok(curscr, TRUE);
  erase();
  const std::string notice[] = {
      "This program needs a terminal of 80 x 25;",
      "this one is " + std::to_string(COLS) + " x " + std::to_string(LINES) + ".",
      "Please enlarge it.",
  };
  // One line each, wrapped at blanks to the width there is, so a narrow terminal shows it whole.
  const size_t width = COLS > 0 ? static_cast<size_t>(COLS) : 1;
  int row = 0;
  for (const std::string& msg : notice) {
    size_t pos = 0;
    for (; pos < msg.size() && row < LINES; ++row) {
      size_t len = std::min(msg.size() - pos, width);
      if (pos + len < msg.size()) {
        size_t blank = msg.rfind(' ', pos + len);
        if (blank != std::string::npos && blank > pos) len = blank - pos;
      }
      mvaddnstr(row, 0, msg.c_str() + pos, static_cast<int>(len));
      pos += len;
      while (pos < msg.size() && msg[pos] == ' ') ++pos;
    }
  }
  refresh();
  repaintAll_ = true;
}

void TerminalConsole::FlushAnsi() {
  if (repaintAll_) ansi_->Invalidate();
  repaintAll_ = false;
  WriteAll(ansi_->Frame(screen_));
}

void TerminalConsole::Flush() {
  if (!started_) return;
  if (TooSmall()) {
    ShowSizeNotice();
    return;
  }
  if (ansi_) {
    FlushAnsi();
    return;
  }
  if (repaintAll_) erase();
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = screen_.At(r, c);
      if (!repaintAll_ && cell == shown_.At(r, c)) continue;
      cells_.Put(r, c, cell);
    }
  }
  shown_ = screen_;
  repaintAll_ = false;
  move(screen_.row() - 1, screen_.col() - 1);
  curs_set(1);
  refresh();
}

Key TerminalConsole::ReadKey() {
  Flush();
  for (;;) {
    CheckSignals();
    // Bytes, decoded here as UTF-8 whatever the locale; ncurses' own decoding depends on it
    // and drops the keys typed behind a character it cannot decode.
    int got = getch();
    if (got == ERR) {
      // A time-out (look at the signals again), or the terminal is gone: end as on a hang-up.
      if (TerminalGone()) gPendingSignal = SIGHUP;
      continue;
    }
    wint_t wch = 0;
    bool functionKey = got >= KEY_MIN;
    if (functionKey) {
      decoder_.Reset();
      wch = static_cast<wint_t>(got);
    } else {
      char32_t cp = 0;
      if (!decoder_.Feed(static_cast<uint8_t>(got), cp)) continue;
      wch = static_cast<wint_t>(cp);
    }
    if (functionKey) {
      if (wch == KEY_RESIZE) {
        if (ansi_) {
          // Let ncurses settle its own (blank) window for the new size now, so that it has
          // nothing left to draw over the repaint.
          clearok(curscr, TRUE);
          erase();
          refresh();
        }
        repaintAll_ = true;
        Flush();
        continue;
      }
      if (TooSmall()) continue;
      Key k = MapFunctionKey(wch);
      if (!k.empty()) return k;
      continue;
    }
    if (wch == code::kCtrlC) return CharKey(code::kCtrlC);
    if (TooSmall()) continue;
    if (wch == 127 || wch == code::kBackspace) return CharKey(code::kBackspace);
    if (wch < 32) return CharKey(static_cast<int>(wch));
    int byte = UnicodeToCp437(static_cast<char32_t>(wch));
    if (byte > 0) return CharKey(byte);
  }
}

void TerminalConsole::Beep() {
  if (started_) beep();
}

void TerminalConsole::Pause(int milliseconds) {
  Flush();
  for (int waited = 0; waited < milliseconds; waited += 50) {
    CheckSignals();
    napms(50);
  }
  CheckSignals();
}

}  // namespace nutra
