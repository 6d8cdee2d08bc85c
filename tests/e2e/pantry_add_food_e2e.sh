#!/usr/bin/env bash
# PANTRY on a real terminal (tmux, 80 x 25): adds a food to a category of a small installation
# through the menu, the category list and the food form, checks the screens and their colours
# on the way and the bytes of the food file afterwards, and leaves by the central menu.
# Usage: pantry_add_food_e2e.sh <directory of the built programs>
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

pantry="$E2E_BIN/pantry"
[ -x "$pantry" ] || e2e_fail "no program $pantry"

# The installation: DIETFIG.DAT, FOOD\CATTY.DAT with two categories, FRUITS.DAT with three
# foods, and a central menu that leaves a mark when it is started.
work="$E2E_WORK/inst"
mkdir -p "$work/FOOD"
e2e_config_file >"$work/DIETFIG.DAT"
{
  e2e_pad " 3" 8; e2e_pad "VERSION 1.1A" 26; e2e_crlf
  e2e_pad "FRUITS" 8; e2e_pad "FRUIT" 26; e2e_crlf
  e2e_pad "VEGGIES" 8; e2e_pad "VEGETABLES" 26; e2e_crlf
} >"$work/FOOD/CATTY.DAT"
{
  e2e_food_header 4
  e2e_food "APPLE" "5" "142" "72"
  e2e_food "BANANA" "4" "118" "105"
  e2e_food "ORANGE" "5" "131" "62"
} >"$work/FOOD/FRUITS.DAT"
e2e_food_header 1 >"$work/FOOD/VEGGIES.DAT"
cp "$work/FOOD/FRUITS.DAT" "$E2E_WORK/before.dat"
printf '#!/bin/sh\ntouch hubmenu_started\n' >"$work/HUBMENU.EXE"
chmod +x "$work/HUBMENU.EXE"

e2e_start "$work" "$pantry"

e2e_wait_for "What do you want to do?"
# The banner on blue, the menu digits in green.
esc=$'\e'
e2e_row 1 -e | grep -qF "${esc}[44mNUTRALOG VERSION 1.1A" || e2e_fail "the banner is not on blue"
e2e_row 9 -e | grep -qF "${esc}[32m 2 " || e2e_fail "menu digit 2 is not green"
e2e_row 9 | grep -qx "  2 - Add a food to a category" || e2e_fail "menu line 2"

e2e_keys 2
e2e_wait_for "Enter category number:"
e2e_row 10 | grep -q "^  1 FRUIT  *2 VEGETABLES$" || e2e_fail "the category list"
e2e_row 1 | grep -q "^ *Add a food$" || e2e_fail "the title"
e2e_run_line "1"
e2e_wait_for "CARRIAGE RETURN <CR> FINISHES INPUTS"
e2e_row 2 | grep -qxF "Ounces per serving -------            |    0|" || e2e_fail "the form"

# The name, 2 ounces (the grams are completed), 10 % of the calories for one of 2 servings.
e2e_type "plum"
e2e_keys Tab
e2e_type "2    "
e2e_keys Tab
e2e_run_line "10%  "
e2e_wait_for "How many servings will it make"
e2e_run_line "2"
e2e_wait_for "Add another food to this categorie?  <Y/N>"
e2e_keys n
e2e_wait_for "What do you want to do?"

# The new food is record 5 behind the three foods, and the header counts it.
{
  e2e_food_header 5
  tail -c +133 "$E2E_WORK/before.dat"
  e2e_pad "PLUM" 30; e2e_pad "2" 5; e2e_pad " 56.6" 5; e2e_pad " 100" 5
  for _ in $(seq 5 20); do e2e_pad "0" 5; done
  printf '00101'; e2e_crlf
} >"$E2E_WORK/expected.dat"
e2e_expect_file "$work/FOOD/FRUITS.DAT" "$E2E_WORK/expected.dat" "FRUITS.DAT does not hold the expected bytes"

# The list shows the new food at once.
e2e_keys 1
e2e_wait_for "Enter category number:"
e2e_run_line "1"
e2e_wait_for "Enter number"
e2e_row 11 | grep -q "^  4 ORANGE  *5 PLUM$" || e2e_fail "the food list"
e2e_type "A"
e2e_wait_for "What do you want to do?"

# Leaving: the central menu is started in PANTRY's place.
e2e_keys 8
e2e_wait_end 5 >/dev/null
[ -e "$work/hubmenu_started" ] || e2e_fail "the central menu was not started"
echo "PASS: pantry_add_food_e2e"
