#!/usr/bin/env bash
# DIETLOG's gap list on a real terminal: a new installation (the starter food database), ANN
# SMITH introduced through NEEDCALC, then on the day screen L, N and K (iron): the foods that
# fill the iron still lacking; Enter logs the first with the amount screen; then a teaspoon of
# table salt less a little (2279 mg sodium, the CDRR 2300) and the list again, the salty foods
# left out of the list for every nutrient still short. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

e2e_install_with_ann "$E2E_WORK/inst" 5 7
e2e_open_ann_diary

# L: the iron gap of an empty day: every food ranked by the share of the whole need.
e2e_keys L
e2e_wait_for "WHAT FILLS MY GAP"
e2e_keys N
e2e_wait_for "FILL WHICH NUTRIENT?"
e2e_keys K
e2e_wait_for "Iron: "
e2e_wait_for "  1 "
e2e_expect_line " No Food                         Category     Serving /100kcal  kcal    Iron mg"
first="$(e2e_row 5 | cut -c5-32 | sed 's/ *$//')"
[ -n "$first" ] || e2e_fail "no food listed for iron"

# Enter logs it: the meal, one serving, stored.
e2e_keys Enter
e2e_wait_for "to which meal?"
e2e_keys Enter
e2e_store_servings 1
e2e_wait_for "Stored: $first"

# The iron is met now. Salt to just under the sodium CDRR: 0.98 tsp of 2325.5 mg is 2279 mg.
e2e_add_food "SALT, TABLE" 0.98

e2e_keys L
e2e_wait_for "WHAT FILLS MY GAP"
e2e_wait_for "All short:"
e2e_wait_for "over a limit (Sodium"
# Every food still listed keeps the day under 2300 mg: none has more than 21 mg of sodium, so
# the salted butter of the starter database (32.1 mg a pat) is gone from the dairy foods.
e2e_keys C
e2e_wait_for "DAIRY AND EGG PRODUCTS"
if e2e_screen | grep -q "BUTTER, SALTED"; then e2e_fail "a salty food is listed"; fi
e2e_keys Escape
e2e_wait_for "DAILY FOOD DIARY"
