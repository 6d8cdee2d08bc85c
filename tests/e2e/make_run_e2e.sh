#!/usr/bin/env bash
# What `make run` does (suite/run_demo.sh), on a real terminal: the first run installs and ends
# its output with the new master password, framed, just above the Enter that starts the suite;
# leaving the suite with Ctrl-C, or a program giving up at a missing central menu, ends the run
# quietly with status 0 (make would add an "Error" line for any other). $1 is the directory of
# the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

script="$(cd "$(dirname "$0")/../.." && pwd)/suite/run_demo.sh"
work="$E2E_WORK"
run_line="clear; sh '$script' '$E2E_BIN' '$work/demo'; echo \"RUN ENDED status \$?\""

e2e_start_shell "$work"
e2e_run_line "$run_line"
e2e_wait_for "Press Enter to start the suite."
# The frame is the last thing above the prompt, the password on a line of its own inside it.
screen="$(e2e_screen | sed 's/ *$//' | grep -v '^$')"
prompt_at=$(grep -n "Press Enter to start the suite." <<<"$screen" | cut -d: -f1)
rule="$(sed -n "$((prompt_at - 1))p" <<<"$screen")"
[[ "$rule" =~ ^\ \ \+-+\+$ ]] || e2e_fail "no frame just above the prompt: \"$rule\""
grep -qE "^  \|   The suite's master password:  [A-Z2-9]{8} +\|$" <<<"$screen" ||
  e2e_fail "the frame does not hold the master password"
[ "$(grep -c '^  +-' <<<"$screen")" = 2 ] || e2e_fail "the frame is not closed"
e2e_keys Enter
e2e_wait_for "CENTRAL MENU"
e2e_keys C-c
e2e_wait_for "RUN ENDED status 0"
e2e_screen | grep -q "Error" && e2e_fail "the run ended with an error line"

# Installed: the next run starts the suite at once. PANTRY, without the central menu to return
# to, gives up with its own message; the run still ends quietly.
e2e_run_line "$run_line"
e2e_wait_for "CENTRAL MENU"
e2e_keys 1
e2e_wait_for "8 - Return to Central Menu"
rm "$work/demo/HUBMENU.EXE"
e2e_keys 8
e2e_wait_for "HUBMENU.EXE"
e2e_keys Escape
e2e_wait_for "RUN ENDED status 0"
e2e_wait_for "The Central Menu is not available.  Aborting to system level"
e2e_screen | grep -q "Error" && e2e_fail "the run ended with an error line"
echo "PASS: make_run_e2e"
