#!/usr/bin/env bash
# PANTRY on a real terminal (tmux, 80 x 25): builds a recipe of two ingredients from a small
# installation, stores it and checks the bytes PERSITM.DAT holds afterwards.
# Usage: pantry_recipe_e2e.sh <directory of the built programs>
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

pantry="$E2E_BIN/pantry"
[ -x "$pantry" ] || e2e_fail "no program $pantry"

# The installation: DIETFIG.DAT, CATTY.DAT with DAIRY and PERSITM, their food files, and
# HUBMENU.EXE.
work="$E2E_WORK/inst"
mkdir -p "$work/FOOD" "$work/PERSONS"
e2e_config_file >"$work/DIETFIG.DAT"
{
  e2e_pad " 3" 8; e2e_pad "VERSION 1.1A" 26; e2e_crlf
  e2e_pad "DAIRY" 8; e2e_pad "DAIRY FOODS" 26; e2e_crlf
  e2e_pad "PERSITM" 8; e2e_pad "PERSONAL ITEMS" 26; e2e_crlf
} >"$work/FOOD/CATTY.DAT"
{
  e2e_food_header 3
  e2e_food "MILK" "8" "227" "150" "02"
  e2e_food "BUTTER" ".5" "14" "100" "09"
} >"$work/FOOD/DAIRY.DAT"
e2e_food_header 1 >"$work/FOOD/PERSITM.DAT"
: >"$work/HUBMENU.EXE"

e2e_start "$work" "$pantry"

# Item names are typed literally (END would otherwise name a key).
e2e_wait_for "What do you want to do?"
e2e_type 7
e2e_wait_for "Name of Item"
e2e_run_line MILK
e2e_wait_for "Enter category number:"
e2e_run_line 1
e2e_wait_for "Name of Item"
e2e_run_line BUTTER
e2e_wait_for "Enter category number:"
e2e_run_line 1
e2e_wait_for "Name of Item"
e2e_run_line END
e2e_wait_for "These foods will be searched for. HIT ANY KEY."
e2e_type x
e2e_wait_for "Enter number"
e2e_run_line 2  # MILK
e2e_wait_for "Standard Serving Sizes for MILK"
e2e_run_line 2  # two servings
e2e_wait_for "TOTALS"
e2e_type x
e2e_wait_for "Enter number"
e2e_run_line 3  # BUTTER
e2e_wait_for "Standard Serving Sizes for BUTTER"
e2e_type O
e2e_run_line 1  # one ounce of a half-ounce serving
e2e_wait_for "TOTALS"
e2e_screen | grep -q "Calories  ''  ''  --------.*200.00.*500.00" ||
  e2e_fail "the running totals after both ingredients"
e2e_type x
e2e_wait_for "What is the name of this food?"
e2e_run_line TOAST
e2e_run_line 4
e2e_run_line 1
e2e_run_line 12
e2e_wait_for "Press Any Key to Continue"
e2e_screen | grep -q "Calories  ''  ''  --------.*125.00" ||
  e2e_fail "the per-serving calories on the summary"
e2e_type x
e2e_wait_for "Do you want to store this recipe? <Y/N>"
e2e_type y
e2e_wait_for "What do you want to do?"
e2e_keys C-c
e2e_wait_end >/dev/null

# Four servings of 2 x MILK and 2 x BUTTER: 17 oz, 482 g, 500 calories, 4 of each other value.
{
  e2e_food_header 2
  e2e_pad "TOAST" 30; e2e_pad " 4.25" 5; e2e_pad " 120." 5; e2e_pad " 125" 5
  for _ in $(seq 5 20); do e2e_pad " 1" 5; done
  e2e_pad "1" 3; e2e_pad "12" 2; e2e_crlf
} >"$E2E_WORK/expected"
e2e_expect_file "$work/FOOD/PERSITM.DAT" "$E2E_WORK/expected" "PERSITM.DAT does not hold the stored recipe"
echo "PASS: recipe stored as food 2 of PERSITM.DAT"
