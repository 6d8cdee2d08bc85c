#!/usr/bin/env bash
# The suite on a real terminal: nutralog-install makes an installation, HUBMENU.EXE starts in an
# 80 x 25 tmux window, starts PANTRY (choice 1), PANTRY hands back with its choice 8, the central
# menu starts NEEDCALC (choice 2), NEEDCALC hands back with its choice 7, and choice 5 returns
# to the shell. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

work="$E2E_WORK"
"$E2E_BIN/nutralog-install" --master-password e2etest "$work/suite" >"$work/install.log" ||
  { cat "$work/install.log"; e2e_fail "the installer failed"; }
grep -q "created FOOD\\\\CATTY.DAT (30 categories" "$work/install.log" || e2e_fail "no food database installed"
"$E2E_BIN/nutralog-install" "$work/suite" >"$work/again.log" || e2e_fail "the second installer run failed"
grep -q "kept DIETFIG.DAT" "$work/again.log" || e2e_fail "the second run did not keep DIETFIG.DAT"

# From a shell, so that the central menu's exit status can be seen.
e2e_start_shell "$work/suite"
e2e_run_line "clear; ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "CENTRAL MENU"
e2e_wait_for "Food data in FOOD\\   person data in PERSONS\\"
# The screen's text up to its last non-blank row.
screen_text() { e2e_screen | sed 's/ *$//' | awk 'NF { last = NR } { row[NR] = $0 } END { for (i = 1; i <= last; i++) print row[i] }'; }
fresh="$(screen_text)"

# PANTRY: its main menu, then choice 8 back to the central menu.
e2e_keys 1
e2e_wait_for "ADD/MODIFY A FOOD ITEM"
e2e_wait_for "8 - Return to Central Menu"
# The central menu takes over the screen PANTRY left (its farewell) without the terminal
# leaving the alternate screen in between, and shows just what it shows when started afresh.
tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET" "cat >'$work/handoff.bytes'"
e2e_keys 8
e2e_wait_for "CENTRAL MENU"
e2e_wait_for "4 - Installation settings"
sleep 0.5
tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET"
grep -qF $'\e[?1049l' "$work/handoff.bytes" && e2e_fail "the hand-off left the alternate screen"
[ "$(wc -c <"$work/handoff.bytes")" -lt 800 ] || e2e_fail "the hand-off sent $(wc -c <"$work/handoff.bytes") bytes"
[ "$(screen_text)" = "$fresh" ] || e2e_fail "the central menu after the hand-off differs from a fresh one"
e2e_expect_colour "CENTRAL MENU" 37
e2e_expect_colour "GREEN" 32
e2e_expect_colour "What do you want" 39

# NEEDCALC: its main menu, then choice 7 back.
e2e_keys 2
e2e_wait_for "REQUIREMENTS DETERMINATION"
e2e_wait_for "7  Return to Central Menu"
e2e_keys 7
e2e_wait_for "CENTRAL MENU"

# The settings screen and back, then the way out.
e2e_keys 4
e2e_wait_for "INSTALLATION SETTINGS"
e2e_keys 5
e2e_wait_for "CENTRAL MENU"
e2e_keys 5
e2e_wait_for "SHELL AGAIN status 0"
echo "PASS: suite_handoff_e2e"
