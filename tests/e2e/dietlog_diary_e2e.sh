#!/usr/bin/env bash
# DIETLOG on a real terminal, as a new user meets it: nutralog-install makes an installation
# with the starter food database, NEEDCALC (started from the central menu) introduces a person,
# the central menu's choice 3 starts DIETLOG, the person is chosen, a food is found by typing
# three letters of its name, logged in ounces and shown against the requirements, yesterday
# and back, a meal copied to the next day, changed and deleted there, the day is printed, and the menu hands back to the central menu; started again,
# DIETLOG shows the day as it was left; SIGTERM on the day screen restores the terminal. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

work="$E2E_WORK"
"$E2E_BIN/nutralog-install" --master-password e2etest "$work/suite" >"$work/install.log" ||
  { cat "$work/install.log"; e2e_fail "the installer failed"; }
grep -q "linked DIETLOG.EXE" "$work/install.log" || e2e_fail "the installer did not link DIETLOG.EXE"

e2e_start_shell "$work/suite"
e2e_run_line "clear; ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "3 - Daily food diary (DIETLOG)"

# NEEDCALC introduces ANN SMITH with her requirements, and hands back.
e2e_keys 2
e2e_wait_for "REQUIREMENTS DETERMINATION"
e2e_add_ann 7

# DIETLOG: no default person, so the person list.
e2e_keys 3
e2e_wait_for "CHOOSE A PERSON"
e2e_expect_line "  2  ANN                       SMITH"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"
e2e_wait_for "ANN SMITH"
# NEEDCALC's answers (a man of 30, 167 lb, 68 in, no exercise): the estimated energy
# requirement of a sedentary man, 662 - 9.53 x 30 + 15.91 x 75.75 + 539.6 x 1.7272 = 2513.
e2e_wait_for "Calories      0.00   2513"

# Three letters find the milk; 8 ounces of it; the values before storing; Y stores.
e2e_keys a
e2e_wait_for "Add to which meal?"
e2e_keys b
e2e_wait_for "FIND A FOOD"
e2e_type "mil"
e2e_wait_for "Name: MIL"
e2e_wait_for "1  MILK, WHOLE, 3.25%              DAIRY AND EGG PRODUCTS"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_keys o
e2e_type "8"
e2e_keys Enter
e2e_wait_for "Store this item in BREAKFAST? (Y/N)"
e2e_wait_for "Calories -----------------                138.38         138.38"
e2e_keys y
e2e_wait_for "Stored: MILK, WHOLE, 3.25%, 8 oz."
e2e_expect_line "  1 MILK, WHOLE, 3.25%      8 oz   138 Carbs g      10.89    130   8%··········"
e2e_wait_for "Calcium mg   256.4   1000  26%"  # the RDA of men 19-30
if e2e_screen | grep -qF "OVER"; then e2e_fail "an upper limit warning below every limit"; fi
e2e_expect_colour "Esc" 32
e2e_expect_colour "RED" 31

# Yesterday is empty; back to today.
e2e_keys Left
e2e_wait_for "(yesterday)"
e2e_wait_gone "MILK, WHOLE"
e2e_keys Right
e2e_wait_for "(today)"
e2e_wait_for "MILK, WHOLE, 3.25%"

# Tomorrow: breakfast copied from today (Enter takes the day before), its amount changed to two
# servings, then deleted after Y; back to today.
e2e_keys Right
e2e_wait_for "(tomorrow)"
e2e_keys c
e2e_wait_for "Copy a meal of which day?"
e2e_keys Enter
e2e_wait_for "Which meal of"
e2e_keys Enter
e2e_wait_for "into which meal?"
e2e_keys Enter
e2e_wait_for "Copy the 1 item of BREAKFAST"
e2e_keys y
e2e_wait_for "Copied 1 item of BREAKFAST"
e2e_wait_for "  1 MILK, WHOLE, 3.25%      8 oz   138"
e2e_keys Down
e2e_keys e
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_keys s
e2e_type "2"
e2e_keys Enter
e2e_wait_for "Store the new amount? (Y/N)"
e2e_keys y
e2e_wait_for "Changed: MILK, WHOLE, 3.25%, now 2 serv."
e2e_wait_for "  1 MILK, WHOLE, 3.25%    2 serv   298"
e2e_keys d
e2e_wait_for "Delete MILK, WHOLE, 3.25%, 2 serv? (Y/N)"
e2e_keys y
e2e_wait_for "Deleted: MILK, WHOLE, 3.25%."
e2e_keys t
e2e_wait_for "(today)"
e2e_wait_for "  1 MILK, WHOLE, 3.25%      8 oz   138"

# Print the day.
e2e_keys p
e2e_wait_for "The day's report was added to the printer file LPT1.TXT."
grep -q "Daily Food Diary  ANN SMITH" "$work/suite/LPT1.TXT" || e2e_fail "no report in LPT1.TXT"
grep -q "MILK, WHOLE, 3.25%" "$work/suite/LPT1.TXT" || e2e_fail "the report lacks the item"

# The files: the diary of one item, the day record of today.
log="$work/suite/PERSONS/SMIT2.LOG"
[ -f "$log" ] || e2e_fail "no diary SMIT2.LOG"
[ "$(wc -c <"$log")" -eq 1680 ] || e2e_fail "SMIT2.LOG is not three records of 560 bytes"

# Escape: DIETLOG's menu; its last choice (4, after the views) hands back to the central menu.
e2e_keys Escape
e2e_wait_for "Diary of  -ANN SMITH"
e2e_keys 4
e2e_wait_for "CENTRAL MENU"

# Back in DIETLOG: everything as it was.
e2e_keys 3
e2e_wait_for "CHOOSE A PERSON"
e2e_run_line 2
e2e_wait_for "1 MILK, WHOLE, 3.25%      8 oz   138"
e2e_keys Escape
e2e_wait_for "Diary of  -ANN SMITH"
e2e_keys 4
e2e_wait_for "CENTRAL MENU"
e2e_keys 5
e2e_wait_for "SHELL AGAIN status 0"

# SIGTERM on the day screen: the terminal is given back in its modes and the diary is as it was.
cat >"$work/dietlog.sh" <<EOF2
#!/bin/sh
echo \$\$ >"$work/pid"
exec ./DIETLOG.EXE
EOF2
e2e_write_ttycheck "$work/ttycheck.sh"
sum_before="$(md5sum <"$log")"
e2e_run_line "clear; sh $work/dietlog.sh; echo \"ended with status \$?\"; sh $work/ttycheck.sh"
e2e_wait_for "CHOOSE A PERSON"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"
kill -TERM "$(cat "$work/pid")" || e2e_fail "cannot signal DIETLOG"
e2e_wait_for "ended with status 143"
e2e_wait_for "terminal modes restored"
[ "$(md5sum <"$log")" = "$sum_before" ] || e2e_fail "SIGTERM changed the diary"
echo "PASS: dietlog_diary_e2e"
