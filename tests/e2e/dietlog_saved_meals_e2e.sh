#!/usr/bin/env bash
# Saved meals on a real terminal: ANN SMITH's breakfast (milk and a banana) saved in DIETLOG as
# WEEKDAY BREAKFAST, logged into the next day's lunch with the milk changed to two servings,
# then deleted; before that the tool exports the saved meals, imports them into a second
# installation and exports them from there again, the same table. $1 is the directory of the
# built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
e2e_install_with_ann "$inst" 7
e2e_open_ann_diary

# add NAME SERVINGS: A into breakfast, the first food found, in servings.
add() {
  e2e_keys a
  e2e_wait_for "Add to which meal?"
  e2e_keys b
  e2e_wait_for "FIND A FOOD"
  e2e_type "$1"
  e2e_wait_for "    1  $1"
  e2e_keys Enter
  e2e_wait_for "Standard Serving Sizes for"
  e2e_keys s
  e2e_run_line "$2"
  e2e_wait_for "(Y/N)"
  e2e_keys y
  e2e_wait_for "Stored:"
}
add "MILK, WHOLE" 1
add "BANANA, RAW" 1

e2e_keys s
e2e_wait_for "SAVED MEALS"
e2e_wait_for "No meal is saved yet: N saves a meal of this day."
e2e_keys n
e2e_wait_for "Save which meal of"
e2e_keys b
e2e_wait_for "as:"
e2e_run_line "weekday breakfast"
e2e_wait_for "as WEEKDAY BREAKFAST."
e2e_wait_for "  1  WEEKDAY BREAKFAST                  2"
e2e_wait_for "MILK, WHOLE, 3.25% 1 serv; BANANA, RAW 1 serv"

# The tool: out of this installation, into another, and out of that one the same.
"$E2E_BIN/nutralog" export-meals -o "$E2E_WORK/meals.csv" "$inst" ||
  e2e_fail "export-meals failed"
grep -q '^WEEKDAY BREAKFAST,DAIRY,' "$E2E_WORK/meals.csv" || e2e_fail "the export lacks the milk"
"$E2E_BIN/nutralog-install" --master-password MASTER "$E2E_WORK/other" >/dev/null
out=$("$E2E_BIN/nutralog" import-meals "$E2E_WORK/other" "$E2E_WORK/meals.csv")
[ "$out" = "1 meals added, 0 were saved already" ] || e2e_fail "import-meals said: $out"
"$E2E_BIN/nutralog" export-meals -o "$E2E_WORK/again.csv" "$E2E_WORK/other"
cmp -s "$E2E_WORK/meals.csv" "$E2E_WORK/again.csv" || e2e_fail "the round trip changed the meals"

# Tomorrow's lunch, the milk at two servings.
e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"
e2e_keys Right
e2e_wait_for "(tomorrow)"
e2e_keys s
e2e_wait_for "SAVED MEALS"
e2e_keys l
e2e_wait_for "Log WEEKDAY BREAKFAST into which meal of"
e2e_keys l
e2e_wait_for "A MEAL FOR SEVERAL PERSONS"
e2e_wait_for "WEEKDAY BREAKFAST into LUNCH of"
e2e_wait_for "Item 1 of 2: MILK, WHOLE, 3.25% (DAIRY)"
e2e_keys e
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_keys s
e2e_run_line 2
e2e_wait_for "[X]   2 ANN SMITH"
e2e_wait_for "2 serv"
e2e_keys Right
e2e_wait_for "Item 2 of 2: BANANA, RAW (FRUITS)"
e2e_keys Enter
e2e_wait_for "DAILY FOOD DIARY"
e2e_wait_for "Stored 2 items in LUNCH for ANN SMITH."
e2e_wait_for "(tomorrow)"
e2e_screen | grep -q "  1 MILK, WHOLE, 3.25%    2 serv   298" || e2e_fail "tomorrow's lunch lacks the milk"
e2e_screen | grep -q "  2 BANANA, RAW           1 serv   105" || e2e_fail "tomorrow's lunch lacks the banana"

# Deleted after Y.
e2e_keys s
e2e_wait_for "SAVED MEALS"
e2e_keys d
e2e_wait_for "Delete the saved meal WEEKDAY BREAKFAST? (Y/N)"
e2e_keys y
e2e_wait_for "Deleted the saved meal WEEKDAY BREAKFAST."
e2e_wait_for "No meal is saved yet"
e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"
echo "dietlog saved meals e2e: ok"
