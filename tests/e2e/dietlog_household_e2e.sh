#!/usr/bin/env bash
# DIETLOG's household week on a real terminal: a new installation, ANN SMITH and BOB JONES
# (password OAK) introduced through NEEDCALC, a food logged for Ann, then U: both persons, Bob's
# figures withheld until 2 and his password, the week before and back, and P: the week appended
# to LPT1.TXT. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
"$E2E_BIN/nutralog-install" --master-password MASTER "$inst" >/dev/null ||
  e2e_fail "the installer failed"

# introduce LAST FIRST PASSWORD: NEEDCALC's new person with the questionnaire's answers.
introduce() {
  e2e_keys 2
  e2e_wait_for "ADD A NEW PERSON TO THE FILE"
  e2e_run_line "$1"
  e2e_wait_for "First Name"
  e2e_run_line "$2"
  e2e_wait_for "Put in a password (8 characters max)"
  e2e_run_line "$3"
  e2e_wait_for "Use Metric System (Y/N)"
  e2e_keys Enter
  e2e_wait_for "Working files for  -$(echo "$2" | tr a-z A-Z)"
}
e2e_start "$inst" "$E2E_BIN/needcalc"
e2e_wait_for "Working files for  -NO ONE SELECTED"
introduce Smith Ann ""
introduce Jones Bob OAK
e2e_keys 5 7
e2e_wait_for "CENTRAL MENU"
e2e_keys 3
e2e_wait_for "Who would you like to keep the diary for?"
e2e_open_ann_diary

e2e_add_food "MILK, WHOLE" 2 "Stored: MILK, WHOLE"

e2e_keys U
e2e_wait_for "THE HOUSEHOLD'S WEEK"
e2e_wait_for " 1 ANN SMITH"
e2e_wait_for " 2 BOB JONES"
[ "$(e2e_row 4 | cut -c14-25)" = "      1 of 7" ] || e2e_fail "Ann's days logged"
[ "$(e2e_row 4 | cut -c27-38)" = "    password" ] || e2e_fail "Bob's figures shown before his password"
e2e_keys 2
e2e_wait_for "BOB JONES is protected by a password."
e2e_run_line OAK
e2e_wait_for "THE HOUSEHOLD'S WEEK"
e2e_wait_for "      0 of 7"
[ "$(e2e_row 4 | cut -c27-38)" = "      0 of 7" ] || e2e_fail "Bob's week after his password"

e2e_keys Left
e2e_wait_gone " 1 of 7"
e2e_keys Right
e2e_wait_for "      1 of 7"

e2e_keys P
e2e_wait_for "The household's week was added to the printer file LPT1.TXT."
lpt="$inst/LPT1.TXT"
[ -f "$lpt" ] || e2e_fail "no LPT1.TXT"
grep -q $'^ANN SMITH: 1 of 7 days logged; no weight logged\r$' "$lpt" ||
  e2e_fail "no line of Ann in LPT1.TXT"
grep -q $'^BOB JONES: 0 of 7 days logged; no weight logged\r$' "$lpt" ||
  e2e_fail "no line of Bob in LPT1.TXT"
[ "$(tr -cd '\f' <"$lpt" | wc -c)" -eq 1 ] || e2e_fail "LPT1.TXT does not end the report once"

e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"
echo "PASS dietlog household"
