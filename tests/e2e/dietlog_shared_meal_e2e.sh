#!/usr/bin/env bash
# A meal for several persons in DIETLOG on a real terminal: NEEDCALC introduces ANN SMITH, BOB
# JONES and TIM JONES (6 years old, with a password); DIETLOG's F logs a dish into ANN's, BOB's
# and TIM's dinner, each with a portion of their own, TIM's password asked once, TIM's day over
# a limit and named; then ANN's breakfast for BOB while another program holds BOB's diary's
# lock: nothing is stored and the screen says whose diary and why; once the lock is let go,
# Enter stores it. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
"$E2E_BIN/nutralog-install" --master-password MASTER "$inst" >/dev/null ||
  e2e_fail "the installer failed"

# add_person LAST FIRST PASSWORD [AGE]: NEEDCALC's choice 2 with the questionnaire's answers as
# they stand, the age typed over when given.
add_person() {
  e2e_keys 2
  e2e_wait_for "ADD A NEW PERSON TO THE FILE"
  e2e_run_line "$1"
  e2e_wait_for "First Name"
  e2e_run_line "$2"
  e2e_wait_for "Put in a password (8 characters max)"
  e2e_run_line "$3"
  e2e_wait_for "Use Metric System (Y/N)"
  if [ -n "${4:-}" ]; then
    e2e_keys Up Up Up Up
    e2e_type "$4  "
    e2e_wait_for "Enter Your Age:                                      |$4"
  fi
  e2e_keys Enter
  e2e_wait_for "Working files for  -${2^^}"
}
e2e_start "$inst" "$E2E_BIN/needcalc"
e2e_wait_for "Working files for  -NO ONE SELECTED"
add_person Smith Ann "" 45
add_person Jones Bob ""
add_person Jones Tim kite 6
e2e_keys 7
e2e_wait_for "CENTRAL MENU"
e2e_keys 3
e2e_wait_for "Who would you like to keep the diary for?"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"

# F, a food, into dinner: half an order for ANN.
e2e_keys f
e2e_wait_for "For several persons: A a food, or this day's meal B, L, D or S"
e2e_keys a
e2e_wait_for "Into which meal?"
e2e_keys d
e2e_wait_for "FIND A FOOD"
e2e_type "general tso"
e2e_wait_for "    1  GENERAL TSO'S CHICKEN"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for GENERAL TSO'S CHICKEN"
e2e_keys s
e2e_run_line 0.5
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
e2e_wait_for "GENERAL TSO'S CHICKEN into DINNER of"
e2e_wait_for "[X]   2 ANN SMITH                45  .5 serv"
e2e_wait_for "[ ]   3 BOB JONES"
e2e_wait_for "[ ]   4 TIM JONES                (password: Space asks for it)"

# BOB at three quarters of an order, TIM (his password) at a whole one: over the sodium limit.
e2e_keys Down Space
e2e_wait_for "[X]   3 BOB JONES"
e2e_keys e
e2e_wait_for "Standard Serving Sizes for GENERAL TSO'S CHICKEN"
e2e_run_line 0.75
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
e2e_wait_for ".75 serv"
e2e_keys Down Space
e2e_wait_for "TIM JONES is protected by a password."
e2e_run_line kite
e2e_wait_for "[X]   4 TIM JONES                 6"
e2e_keys e
e2e_wait_for "Standard Serving Sizes for GENERAL TSO'S CHICKEN"
e2e_run_line 1
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
e2e_wait_for "OVER 1"
e2e_expect_colour "OVER 1" 31
e2e_wait_for "TIM JONES would be above the upper limit for ages 4-8: Sodium 1500"  # his age's
e2e_keys Enter
e2e_wait_for "DAILY FOOD DIARY"
e2e_wait_for "Stored 1 item in DINNER for ANN SMITH, BOB JONES and TIM JONES."
e2e_wait_for "ages 4-8: TIM JONES (Sodium)."
for id in SMIT2 JONE3 JONE4; do
  [ "$(stat -c %s "$inst/PERSONS/$id.LOG")" = 1120 ] || e2e_fail "$id.LOG does not hold one item"
done

# ANN's dinner for BOB once more, while another program holds BOB's diary's lock.
e2e_keys f
e2e_wait_for "For several persons"
e2e_keys d
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
e2e_wait_for "[ ]   2 ANN SMITH"
e2e_keys Down Space
e2e_wait_for "[X]   3 BOB JONES"
mkfifo "$E2E_WORK/lock_in"
"$E2E_BIN/hold_lock" "$inst" 'PERSONS\JONE3.LOG' <"$E2E_WORK/lock_in" >"$E2E_WORK/lock_out" &
holder=$!
exec 3>"$E2E_WORK/lock_in"
for ((i = 0; i < 50; i++)); do grep -q locked "$E2E_WORK/lock_out" && break; sleep 0.1; done
grep -q locked "$E2E_WORK/lock_out" || e2e_fail "the other program did not get the lock"
e2e_keys Enter
e2e_wait_for "Nothing was stored: BOB JONES's diary PERSONS\\JONE3.LOG refused it: it is" 15
e2e_wait_for "locked by another program."
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
[ "$(stat -c %s "$inst/PERSONS/JONE3.LOG")" = 1120 ] || e2e_fail "BOB's diary was written"
exec 3>&-
wait "$holder"
e2e_keys Enter
e2e_wait_for "Stored 1 item in DINNER for BOB JONES."
[ "$(stat -c %s "$inst/PERSONS/JONE3.LOG")" = 1680 ] || e2e_fail "BOB's diary lacks the meal"
[ "$(stat -c %s "$inst/PERSONS/SMIT2.LOG")" = 1120 ] || e2e_fail "ANN got her own meal twice"
e2e_keys Escape
e2e_wait_for "What do you want to do?"
echo "dietlog shared meal e2e: ok"
