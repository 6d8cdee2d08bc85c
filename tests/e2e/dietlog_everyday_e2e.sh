#!/usr/bin/env bash
# DIETLOG's everyday keys on a real terminal, where the keys arrive as escape sequences: F1, ?
# and H open each screen's help (H no longer the weights), Escape in the food search clears the
# typed name before it gives up, 12 oz stay 12 on the values screen, E opens at the item's
# amount and unit, G takes an ISO date and the heading's own words and prompts in the
# installation's form, a meal goes into another meal, and a day above the sodium limit shows
# the chosen item and the warning together. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

e2e_install_with_ann "$E2E_WORK/inst" 5 7
e2e_keys F1
e2e_wait_for "HELP: CHOOSING A PERSON"
e2e_keys x
e2e_wait_for "Who would you like to keep the diary for?"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"
e2e_wait_for "F1 help"

# The help of the day screen from F1, ? and h; any key goes back.
for key in F1 '?' h; do
  e2e_keys "$key"
  e2e_wait_for "HELP: THE DAY SCREEN"
  e2e_wait_for "Press any key to go back"
  e2e_keys Space
  e2e_wait_for "DAILY FOOD DIARY"
done
if e2e_screen | grep -qF "WEIGHT (LBS)"; then e2e_fail "h opened the weights"; fi

# Escape in the search: the typed name goes first, the add only with the next Escape.
e2e_keys a
e2e_wait_for "Add to which meal?"
e2e_keys b
e2e_wait_for "FIND A FOOD"
e2e_type "mil"
e2e_wait_for "MILK, WHOLE, 3.25%"
e2e_wait_for "Esc clear the name"
e2e_keys Escape
e2e_wait_for "Type part of a food's name, or choose a category to look through:"
e2e_wait_for "Esc give up"
e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"

# 12 oz of milk (a serving of 8.61 oz and 244 g): 12.00 oz and 340.06 g on the values screen.
e2e_keys a b
e2e_wait_for "FIND A FOOD"
e2e_type "milk, whole"
e2e_wait_for "    1  MILK, WHOLE, 3.25%"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_keys F1
e2e_wait_for "HELP: THE AMOUNT EATEN"
e2e_keys x
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_keys o
e2e_type "12"
e2e_keys Enter
e2e_wait_for "Amount eaten  12 oz = 1.39 servings"
e2e_wait_for "Ounces -------------------                 12.00"
e2e_wait_for "Grams   ------------------                340.06"
e2e_keys y
e2e_wait_for "Stored: MILK, WHOLE, 3.25%, 12 oz."

# E starts at 12 on the ounces row; Enter keeps it.
e2e_keys Down e
e2e_wait_for "Standard Serving Sizes for MILK, WHOLE, 3.25%"
e2e_expect_line "12    Ounces    8.61 ounces"
e2e_keys Enter
e2e_wait_for "Amount eaten  12 oz = 1.39 servings"
e2e_keys y
e2e_wait_for "Changed: MILK, WHOLE, 3.25%, now 12 oz."

# Breakfast into this day's snacks: another meal of the same day.
e2e_keys c
e2e_wait_for "Copy a meal of which day?"
e2e_run_line "$(date +%F)"
e2e_wait_for "Which meal of"
e2e_keys b
e2e_wait_for "into which meal?"
e2e_keys s
e2e_wait_for "to SNACKS? (Y/N)"
e2e_keys y
e2e_wait_for "into SNACKS."

# G prompts in ISO (the installation's default form) and takes the heading's words too.
e2e_keys g
e2e_wait_for "Go to the date (yyyy-mm-dd):"
e2e_run_line "$(date -d yesterday +%F)"
e2e_wait_for "(yesterday)"
heading="$(LC_ALL=C date +'%A %-d %B %Y' | tr '[:lower:]' '[:upper:]')"
e2e_keys g
e2e_wait_for "Go to the date"
e2e_run_line "$(LC_ALL=C date +'%-d %b %Y')"
e2e_wait_for "$heading (today)"

# A day above the sodium limit: the warning on the row above the keys, the chosen item below.
e2e_keys a d
e2e_wait_for "FIND A FOOD"
e2e_type "salt, table"
e2e_wait_for "    1  SALT, TABLE"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for SALT, TABLE"
e2e_keys s
e2e_type "2"
e2e_keys Enter
e2e_wait_for "(Y/N)"
e2e_keys y
# 4943.6 mg: above sodium's CDRR for men 19-30 (2300 mg), named with the reference.
e2e_wait_for "Above the CDRR for men 19-30: Sodium"
e2e_keys Down
e2e_wait_for "3 MILK, WHOLE, 3.25%, 12 oz (DAIRY)"  # the item after the salt just stored
e2e_wait_for "Above the CDRR for men 19-30: Sodium"
e2e_expect_colour "Above the CDRR for men 19-30" 31

# The views have their help too.
e2e_keys v
e2e_wait_for "CALORIES (KCAL) - WEEK"
e2e_keys F1
e2e_wait_for "HELP: THE WEEK"
e2e_keys x
e2e_wait_for "CALORIES (KCAL) - WEEK"
e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"
e2e_keys Escape
e2e_wait_for "Diary of  -ANN SMITH"
e2e_keys 4
e2e_wait_for "CENTRAL MENU"
echo "PASS: dietlog_everyday_e2e"
