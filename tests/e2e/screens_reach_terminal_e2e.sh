#!/usr/bin/env bash
# Screens that stand while a program works, and the last screen before it hands off or ends,
# reach the terminal: the start screens with their status lines, the notice shown while a new
# person's file is filled, "Returning to Central Menu" before the hand-off, and the message
# before an ending. What the window received is logged (tmux pipe-pane); the log cut right after
# a text is played into a second window, whose screen then shows where that text stood.
# $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

work="$E2E_WORK"
"$E2E_BIN/nutralog-install" --master-password e2etest "$work/suite" >"$work/install.log" ||
  { cat "$work/install.log"; e2e_fail "the installer failed"; }

log_start() {
  : >"$work/pane.log"
  tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET" -o "cat >>'$work/pane.log'"
}
log_stop() { tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET"; }

# replay TEXT: plays the log up to the end of the first TEXT into the window "replay" (no output
# processing, as the programs set the terminal) and waits until it shows the text.
replay() {
  local at
  at=$(grep -aboF -- "$1" "$work/pane.log" | head -1 | cut -d: -f1 || true)
  [ -n "$at" ] || e2e_fail "the terminal never received \"$1\""
  head -c "$((at + ${#1}))" "$work/pane.log" >"$work/replay.bytes"
  tmux -L "$E2E_SERVER" kill-session -t replay 2>/dev/null || true
  tmux -L "$E2E_SERVER" new-session -d -x 80 -y 25 -s replay -e LANG=C.UTF-8 -e LC_ALL=C.UTF-8 \
    "stty -opost -echo; cat '$work/replay.bytes'; sleep 600"
  local i
  for i in $(seq 1 50); do
    replayed | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  e2e_fail "the replay never showed \"$1\""
}
replayed() { tmux -L "$E2E_SERVER" capture-pane -p -t replay 2>/dev/null; }
# replayed_row ROW: that row of the replay, trailing blanks removed.
replayed_row() { replayed | sed -n "${1}p" | sed 's/ *$//'; }
# expect_replayed ROW TEXT: the row of the replay starts with TEXT (the log is cut right after
# the text, so what the frame writes after it, such as an erased row tail, is not there yet).
expect_replayed() {
  local got
  got="$(replayed_row "$1")"
  [ "${got:0:${#2}}" = "$2" ] || {
    echo "--- replay ---" >&2
    replayed >&2
    e2e_fail "row $1 of what the terminal received: expected \"$2\", got \"$got\""
  }
}

e2e_start_shell "$work/suite"
log_start
e2e_run_line "clear; ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "CENTRAL MENU"

# PANTRY: its start screen with each status line, then choice 8 back.
e2e_keys 1
e2e_wait_for "8 - Return to Central Menu"
e2e_keys 8
e2e_wait_for "CENTRAL MENU"

# NEEDCALC: a new person (the notice stands while the file is filled), then choice 7 back.
e2e_keys 2
e2e_wait_for "7  Return to Central Menu"
e2e_keys 2
e2e_wait_for "Last Name"
e2e_run_line "JONES"
e2e_wait_for "First Name"
e2e_run_line "BOB"
e2e_wait_for "Put in a password"
e2e_run_line ""
e2e_wait_for "math, TAB to next line"
e2e_keys Enter
e2e_wait_for "Working files for  -BOB"
e2e_keys 7
e2e_wait_for "CENTRAL MENU"
e2e_keys 5
e2e_wait_for "SHELL AGAIN status 0"
log_stop

banner="                 NUTRALOG VERSION 1.1A"
replay "Checking for valid Configuration file"
expect_replayed 1 "$banner"
expect_replayed 4 "             ADD/MODIFY A FOOD ITEM"
expect_replayed 24 "Checking for valid Configuration file"
replay "Reading In Variables"
expect_replayed 24 "Reading In Variables"
# The first hand-off is PANTRY's.
replay "Returning to Central Menu"
expect_replayed 10 "         Returning to Central Menu"
replay "Calculating"
expect_replayed 1 "              NUTRALOG    VERSION 1.1A"
expect_replayed 24 "Calculating"
replay "DISCLAIMER"
expect_replayed 1 "               [                  N O T I C E                   ]"
expect_replayed 2 "                                   DISCLAIMER"

# An ending: without the central menu NEEDCALC's farewell is drawn on the terminal itself
# before it gives the terminal back.
rm "$work/suite/HUBMENU.EXE"
e2e_run_line "clear; ./NEEDCALC.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "7  Return to Central Menu"
log_start
e2e_keys 7
e2e_wait_for "HUBMENU.EXE"
e2e_keys Escape
e2e_wait_for "SHELL AGAIN status"
log_stop
replay "Please find HUBMENU, the Central Menu, and try again."
expect_replayed 1 "Unable to find Central Menu.  Aborting to 'SYSTEM' level."
expect_replayed 3 "Please find HUBMENU, the Central Menu, and try again."
echo "PASS: screens_reach_terminal_e2e"
