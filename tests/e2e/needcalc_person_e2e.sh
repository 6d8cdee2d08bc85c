#!/usr/bin/env bash
# NEEDCALC on a real terminal: a small installation (DIETFIG.DAT, PERSONS\DIETPRS.PRS with one
# person, a stand-in HUBMENU.EXE) in a temporary directory; NEEDCALC starts in an 80 x 25 tmux
# window, a new person is added through the name screen and the questionnaire, the report is
# shown on the screen, the files are checked byte for byte where it matters, and choice 7 hands
# over to the central menu. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
mkdir -p "$inst/PERSONS"
e2e_config_file >"$inst/DIETFIG.DAT"
{
  e2e_pad " 2" 25; e2e_pad "VERSION 1.1A" 25; e2e_pad "" 16; e2e_crlf
  e2e_pad JONES 25; e2e_pad BOB 25; e2e_blank_password; e2e_pad JONE2 8; e2e_crlf
} >"$inst/PERSONS/DIETPRS.PRS"
[ "$(wc -c <"$inst/DIETFIG.DAT")" -eq 272 ] || e2e_fail "fixture DIETFIG.DAT is not 4 records"
printf '#!/bin/sh\necho "CENTRAL MENU STARTED"\n' >"$inst/HUBMENU.EXE"
chmod +x "$inst/HUBMENU.EXE"

# From a shell, so that the exit status of the program NEEDCALC hands over to can be seen.
e2e_start_shell "$inst"
e2e_run_line "clear; $(printf '%q' "$E2E_BIN/needcalc"); echo \"SHELL AGAIN status \$?\""
e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
e2e_wait_for "Working files for  -NO ONE SELECTED"
e2e_wait_for "GREEN indicates a Hot Key.  No Return required"

# Choice 2: the name screen, then the questionnaire form, finished with Enter.
e2e_keys 2
e2e_wait_for "ADD A NEW PERSON TO THE FILE"
e2e_run_line Smith
e2e_wait_for "First Name"
e2e_run_line Ann
e2e_wait_for "Put in a password (8 characters max)"
e2e_run_line pw
e2e_wait_for "Use Metric System (Y/N)"
e2e_wait_for "RECCAL  2243"
e2e_keys Enter
e2e_wait_for "Working files for  -ANN                      SMITH"

# The files: the person's record 3 and a requirement file of 372 records of 40 bytes.
prs="$inst/PERSONS/DIETPRS.PRS"
[ "$(wc -c <"$prs")" -eq 204 ] || e2e_fail "DIETPRS.PRS is not 3 records"
[ "$(head -c 25 "$prs")" = "$(e2e_pad " 3" 25)" ] || e2e_fail "the header does not count 3"
{
  e2e_pad SMITH 25; e2e_pad ANN 25; printf '\xb4\xbb\x84\x84\x84\x84\x84\x84'; e2e_pad SMIT3 8
  e2e_crlf
} >"$E2E_WORK/record3"
e2e_expect_record "$prs" 3 68 "$E2E_WORK/record3" "record 3 of DIETPRS.PRS"
req="$inst/PERSONS/SMIT3.PRS"
[ -f "$req" ] || e2e_fail "no SMIT3.PRS"
[ "$(wc -c <"$req")" -eq 14880 ] || e2e_fail "SMIT3.PRS is not 372 records of 40 bytes"
[ "$(tail -c 40 "$req" | head -c 12)" = "VERSION 1.1A" ] || e2e_fail "no version record"

# Choice 6 on the screen: the two heading lines and the values.
e2e_keys 6
e2e_wait_for "REQUIREMENTS TO PRINTER? (Y/N)"
e2e_keys n
e2e_wait_for "Suggested Daily Requirements  ANN                      SMITH"
e2e_wait_for "WT= 167 lbs.  HT= 68 Inches              Manual    RDA"
e2e_wait_for "Daily Calories     - NO Manual Change    2243.0  2700.0"
e2e_wait_for "PRESS ANY KEY"
if e2e_screen | grep -qF "100 * BMR"; then e2e_fail "the report shows 100 * BMR"; fi
e2e_keys x
e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"

# Choice 7 hands over to the central menu.
e2e_keys 7
e2e_wait_for "CENTRAL MENU STARTED"
e2e_wait_for "SHELL AGAIN status 0"
echo "PASS: needcalc_person_e2e"
