#!/usr/bin/env bash
# NEEDCALC on a real terminal: a small installation (DIETFIG.DAT, PERSONS\DIETPRS.PRS with one
# person, a stand-in HUBMENU.EXE) in a temporary directory; NEEDCALC starts in an 80 x 25 tmux
# window, a new person is added through the name screen and the questionnaire, the report is
# shown on the screen, the files are checked byte for byte where it matters, and choice 7 hands
# over to the central menu. $1 is the directory of the built programs.
set -euo pipefail

bin=$(cd "${1:?usage: needcalc_person_e2e.sh BUILT_PROGRAMS_DIR}" && pwd)
work=$(mktemp -d)
server="needcalc_e2e_$$"
cleanup() {
  tmux -L "$server" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmux -L "$server" capture-pane -p -t needcalc 2>/dev/null >&2 || true
  exit 1
}

screen() { tmux -L "$server" capture-pane -p -t needcalc 2>/dev/null; }

# Waits until the screen shows the text (fixed string), up to 10 seconds.
wait_for() {
  for _ in $(seq 1 100); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "no \"$1\" on the screen"
}

keys() { tmux -L "$server" send-keys -t needcalc "$@"; }

# Fixed-width fields: text padded with blanks; eight scrambled blanks (32 + 100).
pad() { printf "%-${2}s" "$1"; }
blank_password() { printf '\x84\x84\x84\x84\x84\x84\x84\x84'; }
crlf() { printf '\r\n'; }

inst="$work/inst"
mkdir -p "$inst/PERSONS"
{
  pad NUTRALOG 25; pad "" 25; blank_password; pad "" 8; crlf
  pad CONFIGURED 25; pad "VERSION 1.1A" 25; blank_password; pad "" 8; crlf
  pad 'FOOD\' 62; pad "" 4; crlf
  pad 'PERSONS\' 62; pad "" 4; crlf
} >"$inst/DIETFIG.DAT"
{
  pad " 2" 25; pad "VERSION 1.1A" 25; pad "" 16; crlf
  pad JONES 25; pad BOB 25; blank_password; pad JONE2 8; crlf
} >"$inst/PERSONS/DIETPRS.PRS"
[ "$(wc -c <"$inst/DIETFIG.DAT")" -eq 272 ] || fail "fixture DIETFIG.DAT is not 4 records"
printf '#!/bin/sh\necho "CENTRAL MENU STARTED"\n' >"$inst/HUBMENU.EXE"
chmod +x "$inst/HUBMENU.EXE"

tmux -L "$server" new-session -d -x 80 -y 25 -s needcalc \
  "cd '$inst' && '$bin/needcalc'; echo \"SHELL AGAIN status \$?\"; sleep 30"
wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
wait_for "Working files for  -NO ONE SELECTED"
wait_for "GREEN indicates a Hot Key.  No Return required"

# Choice 2: the name screen, then the questionnaire form, finished with Enter.
keys 2
wait_for "ADD A NEW PERSON TO THE FILE"
keys S m i t h Enter
wait_for "First Name"
keys A n n Enter
wait_for "Put in a password (8 characters max)"
keys p w Enter
wait_for "Use Metric System (Y/N)"
wait_for "RECCAL  2243"
keys Enter
wait_for "Working files for  -ANN                      SMITH"

# The files: the person's record 3 and a requirement file of 372 records of 40 bytes.
prs="$inst/PERSONS/DIETPRS.PRS"
[ "$(wc -c <"$prs")" -eq 204 ] || fail "DIETPRS.PRS is not 3 records"
[ "$(head -c 25 "$prs")" = "$(pad " 3" 25)" ] || fail "the header does not count 3"
want=$( { pad SMITH 25; pad ANN 25; printf '\xb4\xbb\x84\x84\x84\x84\x84\x84'; pad SMIT3 8; crlf; } | od -An -tx1)
got=$(tail -c 68 "$prs" | od -An -tx1)
[ "$got" = "$want" ] || fail "record 3 of DIETPRS.PRS: $got"
req="$inst/PERSONS/SMIT3.PRS"
[ -f "$req" ] || fail "no SMIT3.PRS"
[ "$(wc -c <"$req")" -eq 14880 ] || fail "SMIT3.PRS is not 372 records of 40 bytes"
[ "$(tail -c 40 "$req" | head -c 12)" = "VERSION 1.1A" ] || fail "no version record"

# Choice 6 on the screen: the two heading lines and the values.
keys 6
wait_for "REQUIREMENTS TO PRINTER? (Y/N)"
keys n
wait_for "Suggested Daily Requirements  ANN                      SMITH"
wait_for "WT= 167 lbs.  HT= 68 Inches              Manual    RDA"
wait_for "Daily Calories     - NO Manual Change    2243.0  2700.0"
wait_for "PRESS ANY KEY"
screen | grep -qF "100 * BMR" && fail "the report shows 100 * BMR"
keys x
wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"

# Choice 7 hands over to the central menu.
keys 7
wait_for "CENTRAL MENU STARTED"
wait_for "SHELL AGAIN status 0"
echo "PASS"
