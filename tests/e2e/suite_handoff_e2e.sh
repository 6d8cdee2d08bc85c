#!/usr/bin/env bash
# The suite on a real terminal: nutralog-install makes an installation, HUBMENU.EXE starts in an
# 80 x 25 tmux window, starts PANTRY (choice 1), PANTRY hands back with its choice 8, the central
# menu starts NEEDCALC (choice 2), NEEDCALC hands back with its choice 7, and choice 4 returns
# to the shell. $1 is the directory of the built programs.
set -euo pipefail

bin=$(cd "${1:?usage: suite_handoff_e2e.sh BUILT_PROGRAMS_DIR}" && pwd)
work=$(mktemp -d)
server="suite_e2e_$$"
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmux -L "$server" capture-pane -p -t suite 2>/dev/null >&2 || true
  exit 1
}

# Waits until the screen shows the text (fixed string), up to 10 seconds.
wait_for() {
  for _ in $(seq 1 100); do
    if tmux -L "$server" capture-pane -p -t suite 2>/dev/null | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
}

"$bin/nutralog-install" --master-password e2etest "$work/suite" >"$work/install.log" ||
  { cat "$work/install.log"; fail "the installer failed"; }
grep -q "created FOOD\\\\CATTY.DAT (30 categories" "$work/install.log" || fail "no food database installed"
"$bin/nutralog-install" "$work/suite" >"$work/again.log" || fail "the second installer run failed"
grep -q "kept DIETFIG.DAT" "$work/again.log" || fail "the second run did not keep DIETFIG.DAT"

tmux -L "$server" new-session -d -x 80 -y 25 -s suite \
  "cd '$work/suite' && ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\"; sleep 30"
wait_for "CENTRAL MENU"
wait_for "Food data in FOOD\\   person data in PERSONS\\"

# PANTRY: its main menu, then choice 8 back to the central menu.
tmux -L "$server" send-keys -t suite 1
wait_for "ADD/MODIFY A FOOD ITEM"
wait_for "8 - Return to Central Menu"
tmux -L "$server" send-keys -t suite 8
wait_for "CENTRAL MENU"
wait_for "3 - Installation settings"

# NEEDCALC: its main menu, then choice 7 back.
tmux -L "$server" send-keys -t suite 2
wait_for "REQUIREMENTS DETERMINATION"
wait_for "7  Return to Central Menu"
tmux -L "$server" send-keys -t suite 7
wait_for "CENTRAL MENU"

# The settings screen and back, then the way out.
tmux -L "$server" send-keys -t suite 3
wait_for "INSTALLATION SETTINGS"
tmux -L "$server" send-keys -t suite 4
wait_for "CENTRAL MENU"
tmux -L "$server" send-keys -t suite 4
wait_for "SHELL AGAIN status 0"
echo "PASS"
