# Shared helpers for the end-to-end tests on a real terminal. Source it from a *_e2e.sh script:
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_init "$1"                      # $E2E_BIN: the built programs, $E2E_WORK: a scratch dir
#   e2e_start "$E2E_WORK/inst" "$E2E_BIN/pantry"   # or e2e_start_shell DIR for a shell
#   e2e_wait_for "PANTRY" 10           # fixed text, seconds (default 10)
#   e2e_keys F                         # tmux key names (Enter, Escape, C-c, Up ...)
#   e2e_type "Apple pie"               # literal text
#   e2e_screen -e                      # the screen now, -e with colour escape codes
#   e2e_config_file >"$dir/DIETFIG.DAT"    # fixed-width data files, see below
#   e2e_install_with_ann "$E2E_WORK/inst" 7    # a new user's first steps, see the end
#   e2e_add_food "MILK, WHOLE" 2               # DIETLOG's day screen logs a food
#
# Every test runs its own tmux server (tmux -L, a unique socket name) with one 80 x 25 window,
# started with no configuration file and a UTF-8 locale, so tests never meet each other or the
# user's tmux. The server and the scratch directory are removed when the script exits. A
# failure prints what was expected and the screen, and ends the script with status 1.

E2E_BIN=""
E2E_WORK=""
E2E_SERVER=""
E2E_TARGET="e2e"

e2e_cleanup() {
  [ -n "$E2E_SERVER" ] && tmux -L "$E2E_SERVER" kill-server 2>/dev/null
  [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
  return 0
}

# e2e_init BUILT_PROGRAMS_DIR: checks tmux and the directory, makes the scratch directory and
# names the tmux server after the script and this process.
e2e_init() {
  command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }
  [ -n "${1:-}" ] && [ -d "$1" ] || { echo "FAIL: usage: $0 BUILT_PROGRAMS_DIR" >&2; exit 1; }
  E2E_BIN="$(cd "$1" && pwd)"
  E2E_WORK="$(mktemp -d)"
  E2E_SERVER="nutralog_$(basename "$0" .sh)_$$_${RANDOM}"
  trap e2e_cleanup EXIT
  trap 'exit 1' INT TERM HUP
}

# e2e_screen [-e]: the visible screen as text (with -e, with the colour escape codes).
e2e_screen() {
  tmux -L "$E2E_SERVER" capture-pane -p "$@" -t "$E2E_TARGET" 2>/dev/null
}

# e2e_fail MESSAGE: reports, shows the screen, ends the script.
e2e_fail() {
  echo "FAIL: $*" >&2
  echo "--- screen (80 x 25) ---" >&2
  e2e_screen >&2 || echo "(no screen: the tmux session is gone)" >&2
  echo "------------------------" >&2
  exit 1
}

e2e_new_session() {
  local dir="$1"
  shift
  tmux -L "$E2E_SERVER" -f /dev/null new-session -d -x 80 -y 25 -s "$E2E_TARGET" -c "$dir" \
    -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 "$@" ||
    e2e_fail "tmux could not start a session"
  # Keep the pane when its program ends, so the last screen can still be read.
  tmux -L "$E2E_SERVER" set-option -t "$E2E_TARGET" remain-on-exit on >/dev/null 2>&1 || true
}

# e2e_start DIR COMMAND...: runs the command in the window, in directory DIR.
e2e_start() {
  local dir="$1"
  shift
  local cmd
  cmd="$(printf '%q ' "$@")"
  e2e_new_session "$dir" "$cmd"
}

# e2e_start_shell DIR: a plain shell in the window (no start files), to run programs from and to
# look at the terminal they leave behind.
e2e_start_shell() {
  e2e_new_session "$1" "env PS1='$ ' bash --norc --noprofile -i"
  e2e_wait_for '$' 10
}

# e2e_keys KEY...: tmux key names or characters, sent as typed.
e2e_keys() { tmux -L "$E2E_SERVER" send-keys -t "$E2E_TARGET" "$@"; }

# e2e_type TEXT: the text literally, no key names.
e2e_type() { tmux -L "$E2E_SERVER" send-keys -t "$E2E_TARGET" -l -- "$1"; }

# e2e_run_line TEXT: types the text literally and presses Enter: a command line in the shell,
# an answer at a program's prompt.
e2e_run_line() {
  e2e_type "$1"
  e2e_keys Enter
}

# e2e_write_ttycheck FILE: writes a shell script that checks the terminal modes a shell needs
# (echo, line mode, signals, CR to NL): a program that leaves the terminal raw fails it.
e2e_write_ttycheck() {
  cat >"$1" <<'EOF'
#!/bin/sh
modes=" $(stty -a | tr ';\n' '  ') "
for m in echo icanon isig icrnl; do
  case "$modes" in
    *" $m "*) ;;
    *) echo "terminal mode $m is off"; exit 1 ;;
  esac
done
echo "terminal modes restored"
EOF
}

# e2e_resize COLUMNS ROWS: gives the window another size (the program sees a resize).
e2e_resize() {
  tmux -L "$E2E_SERVER" resize-window -t "$E2E_TARGET" -x "$1" -y "$2" ||
    e2e_fail "tmux could not resize the window to $1 x $2"
}

# e2e_wait_for TEXT [SECONDS]: waits until the screen shows the fixed text.
e2e_wait_for() {
  local text="$1" seconds="${2:-10}" i
  for ((i = 0; i < seconds * 10; i++)); do
    if e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "no \"$text\" on the screen after ${seconds} s"
}

# e2e_wait_gone TEXT [SECONDS]: waits until the screen no longer shows the text.
e2e_wait_gone() {
  local text="$1" seconds="${2:-10}" i
  for ((i = 0; i < seconds * 10; i++)); do
    if ! e2e_screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "\"$text\" still on the screen after ${seconds} s"
}

# e2e_expect_line TEXT [SECONDS]: some screen row, without trailing blanks, is exactly the text
# (waiting up to 3 seconds, or as given, while a frame may still be arriving).
e2e_expect_line() {
  local seconds="${2:-3}" i
  for ((i = 0; i < seconds * 10; i++)); do
    if e2e_screen | sed 's/ *$//' | grep -qxF -- "$1"; then return 0; fi
    sleep 0.1
  done
  e2e_fail "no row reading exactly \"$1\""
}

# e2e_row N [-e]: row N (from 1) of the screen.
e2e_row() {
  local n="$1"
  shift
  e2e_screen "$@" | sed -n "${n}p"
}

# e2e_fg_before TEXT: the foreground colour (SGR number: 30-37, 90-97, 39 for the default) in
# force where TEXT first appears. tmux writes a colour code only where the colour changes, so
# every code from the top of the screen up to the text counts.
e2e_fg_before() {
  local text="$1" all prefix code params p fg=39
  all="$(e2e_screen -e)"
  case "$all" in *"$text"*) ;; *) return 1 ;; esac
  prefix="${all%%"$text"*}"
  while read -r code; do
    params="${code#$'\e['}"
    params="${params%m}"
    [ -z "$params" ] && params=0
    local skip=0
    for p in ${params//;/ }; do
      if [ "$skip" -gt 0 ]; then
        skip=$((skip - 1))
        [ "$skip" -eq 1 ] && [ "$p" = 2 ] && skip=3  # 38;2;r;g;b
        continue
      fi
      case "$p" in
        0 | 00 | 39) fg=39 ;;
        3[0-7] | 9[0-7]) fg="$p" ;;
        38 | 48) skip=2 ;;  # 38;5;n (and 48 for the background) are not the 16 colours
      esac
    done
  done < <(printf '%s' "$prefix" | grep -oE $'\e\\[[0-9;]*m')
  echo "$fg"
}

# e2e_expect_colour TEXT FG: TEXT is shown in the foreground colour FG (an SGR number, for
# example 31 for red, 37 for grey). Start TEXT with a visible character: the foreground of a
# blank cannot be seen, and a terminal may keep blanks in any foreground.
e2e_expect_colour() {
  local fg
  fg="$(e2e_fg_before "$1")" || e2e_fail "no \"$1\" on the screen for the colour check"
  [ "$fg" = "$2" ] || e2e_fail "\"$1\" is in colour $fg, not $2"
}

# e2e_pane_dead: true when the window's program has ended.
e2e_pane_dead() {
  [ "$(tmux -L "$E2E_SERVER" display-message -p -t "$E2E_TARGET" '#{pane_dead}' 2>/dev/null)" = 1 ]
}

# e2e_wait_end [SECONDS]: waits until the window's program has ended; prints its exit status
# when tmux has it (tmux 3.3 now and then marks a pane dead before it has collected the status,
# and then prints nothing). To test an exit status, run the program from e2e_start_shell and
# echo $? after it.
e2e_wait_end() {
  local seconds="${1:-10}" i
  for ((i = 0; i < seconds * 10; i++)); do
    if e2e_pane_dead; then
      tmux -L "$E2E_SERVER" display-message -p -t "$E2E_TARGET" '#{pane_dead_status}'
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the program did not end within ${seconds} s"
}

# --- Data files of a small installation -------------------------------------------------------
# The programs' files are fixed-width records of blank-padded texts, each ended by CR LF.

# e2e_pad TEXT WIDTH: the text blank-padded, or cut, to the width.
e2e_pad() { printf '%-*.*s' "$2" "$2" "$1"; }

e2e_crlf() { printf '\r\n'; }

# e2e_blank_password: a password of eight blanks as stored (each character plus 100).
e2e_blank_password() { printf '\x84\x84\x84\x84\x84\x84\x84\x84'; }

# e2e_config_file: DIETFIG.DAT of a configured installation, four records of 68 bytes: the
# system name and the version with blank passwords, then the directories FOOD\ and PERSONS\.
e2e_config_file() {
  e2e_pad "NUTRALOG" 25; e2e_pad "" 25; e2e_blank_password; e2e_pad "" 8; e2e_crlf
  e2e_pad "CONFIGURED" 25; e2e_pad "VERSION 1.1A" 25; e2e_blank_password; e2e_pad "" 8; e2e_crlf
  e2e_pad 'FOOD\' 62; e2e_pad "" 4; e2e_crlf
  e2e_pad 'PERSONS\' 62; e2e_pad "" 4; e2e_crlf
}

# e2e_food_header COUNT: the header record of a food file that counts COUNT records.
e2e_food_header() {
  e2e_pad " $1" 30; printf ' '; e2e_pad "VERSION 1.1A" 14; e2e_pad "" 85; e2e_crlf
}

# e2e_food NAME OUNCES GRAMS CALORIES [CODE]: a food record; every other nutrient 1, units 001,
# serving code CODE (01 unless given).
e2e_food() {
  local i
  e2e_pad "$1" 30; e2e_pad "$2" 5; e2e_pad "$3" 5; e2e_pad "$4" 5
  for ((i = 5; i <= 20; i++)); do e2e_pad "1" 5; done
  e2e_pad "001" 3; e2e_pad "${5:-01}" 2; e2e_crlf
}

# e2e_expect_file FILE EXPECTED MESSAGE: FILE holds exactly the bytes of the file EXPECTED, or
# the first difference and both dumps are shown and the test fails with the message. (The
# expected bytes come as a file, not through a pipe: a check at the end of a pipe runs in a
# subshell, and its failure would not end the script.)
e2e_expect_file() {
  cmp -- "$1" "$2" >&2 && return 0
  echo "--- got ---" >&2
  od -c -- "$1" | head -40 >&2
  echo "--- expected ---" >&2
  od -c -- "$2" | head -40 >&2
  e2e_fail "$3"
}

# e2e_expect_record FILE N SIZE EXPECTED MESSAGE: record N (from 1) of FILE's records of SIZE
# bytes holds exactly the bytes of the file EXPECTED.
e2e_expect_record() {
  local record="$E2E_WORK/.record_$2"
  tail -c +$((($2 - 1) * $3 + 1)) -- "$1" | head -c "$3" >"$record"
  e2e_expect_file "$record" "$4" "$5"
  rm -f -- "$record"
}

# --- A new user's first steps ---------------------------------------------------------------------

# e2e_add_ann KEY...: on NEEDCALC's menu, choice 2 introduces ANN SMITH (no password, the
# questionnaire's answers as they stand), then the keys given leave NEEDCALC for the central
# menu: 7, or 5 7 to save her requirements first.
e2e_add_ann() {
  e2e_keys 2
  e2e_wait_for "ADD A NEW PERSON TO THE FILE"
  e2e_run_line Smith
  e2e_wait_for "First Name"
  e2e_run_line Ann
  e2e_wait_for "Put in a password (8 characters max)"
  e2e_keys Enter
  e2e_wait_for "Use Metric System (Y/N)"
  e2e_keys Enter
  e2e_wait_for "Working files for  -ANN"
  e2e_keys "$@"
  e2e_wait_for "CENTRAL MENU"
}

# e2e_ann_to_dietlog KEY...: NEEDCALC just started on a new installation (no one chosen yet)
# introduces ANN SMITH and leaves with the keys given (as e2e_add_ann), and the central menu's
# choice 3 starts DIETLOG: its person list, Ann number 2.
e2e_ann_to_dietlog() {
  e2e_wait_for "Working files for  -NO ONE SELECTED"
  e2e_add_ann "$@"
  e2e_keys 3
  e2e_wait_for "Who would you like to keep the diary for?"
}

# e2e_install_with_ann DIR KEY...: nutralog-install makes a new installation in DIR (the starter
# food database), NEEDCALC started there introduces ANN SMITH, and DIETLOG shows its person list
# (as e2e_ann_to_dietlog).
e2e_install_with_ann() {
  local dir="$1"
  shift
  "$E2E_BIN/nutralog-install" --master-password MASTER "$dir" >/dev/null ||
    e2e_fail "the installer failed"
  e2e_start "$dir" "$E2E_BIN/needcalc"
  e2e_ann_to_dietlog "$@"
}

# e2e_open_ann_diary: on DIETLOG's person list, Ann (number 2): her day screen.
e2e_open_ann_diary() {
  e2e_run_line 2
  e2e_wait_for "DAILY FOOD DIARY"
}

# --- DIETLOG's day screen ---------------------------------------------------------------------

# e2e_store_servings SERVINGS [SHOWN]: on the serving sizes of a food chosen, S and that many
# standard servings, Y at the values shown to store them; then waits for SHOWN (the day screen's
# "DAILY FOOD DIARY" unless given).
e2e_store_servings() {
  e2e_wait_for "Standard Serving Sizes for"
  e2e_keys S
  e2e_run_line "$1"
  e2e_wait_for "(Y/N)"
  e2e_keys Y
  e2e_wait_for "${2:-DAILY FOOD DIARY}"
}

# e2e_add_food NAME SERVINGS [SHOWN]: on the day screen, A adds to the meal offered first the
# food the search lists first for NAME (its name begins so), stored as e2e_store_servings does.
e2e_add_food() {
  e2e_keys A
  e2e_wait_for "Add to which meal?"
  e2e_keys Enter
  e2e_wait_for "FIND A FOOD"
  e2e_type "$1"
  e2e_wait_for "    1  $1"
  e2e_keys Enter
  e2e_store_servings "$2" "${3:-DAILY FOOD DIARY}"
}
