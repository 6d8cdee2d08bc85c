#!/usr/bin/env bash
# DIETLOG's figures against the needs on a real terminal: a new installation (the starter food
# database with its vitamin A companion files and USDA descriptions), ANN SMITH introduced
# through NEEDCALC (a sedentary man of 30: men 19-30), and on 1 December 2026 whole milk,
# Kellogg's corn flakes and a raw carrot. The day screen holds fat's share of the energy
# against its range and notes what niacin's limit counts (the corn flakes are a ready-to-eat
# cereal); the week view and its print measure vitamin A in µg RAE. $1 is the directory of the
# built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
e2e_install_with_ann "$inst" 5 7
e2e_open_ann_diary
e2e_keys G
e2e_wait_for "Go to the date"
e2e_run_line 12-01-2026
e2e_wait_for "TUESDAY 1 DECEMBER 2026"
# Per serving (foods.csv, foods_vitamin_a.csv from ABBREV.txt): milk 148.8 kcal, 7.93 g fat,
# 112.2 µg RAE; corn flakes 100.0 kcal, 0.11 g, 137.2 µg RAE, 5.012 mg niacin; carrot 25.0 kcal,
# 0.15 g, 509.4 µg RAE.
e2e_add_food "MILK, WHOLE" 1
e2e_add_food "CORN FLAKES" 1
e2e_add_food "CARROT, RAW" 1
# Fat 8.19 g x 9 / 273.8 kcal = 26.9 %: within the 20-35 % of adults.
e2e_wait_for "Fat g         8.19 20-35%  27% in range"
# 758.8 µg RAE of the RDA of 900 (men 19-30): 84 %.
e2e_wait_for "Vit A µg     758.8    900  84%"
e2e_expect_line "Vit B3 UL 35 is for synthetic niacin, not separable here"

# The needs key: fat's range as its need.
e2e_keys N
e2e_wait_for "NEEDS AND LIMITS"
e2e_expect_line "Fat g       20-35%  AMDR % of energy"
e2e_keys Escape
e2e_wait_for "TUESDAY 1 DECEMBER 2026"

# The week of vitamin A in µg RAE, each day against the RDA, the limit counted from retinol.
e2e_keys V
e2e_wait_for "CALORIES (KCAL) - WEEK 2026-11-29 TO 2026-12-05"
e2e_keys N
e2e_wait_for "CHOOSE A NUTRIENT"
e2e_keys N
e2e_wait_for "VIT. A (µg RAE) - WEEK 2026-11-29 TO 2026-12-05"
e2e_wait_for " TUE  2026-12-01    758.8   84%  ███"
e2e_expect_line "Need   900.0 µg RAE a day: █ up to it, ░ short of it, ▒ beyond it"
e2e_expect_line "Days above the upper limit of  3000.0 µg retinol: 0"
e2e_keys P
e2e_wait_for "Printed to the printer (LPT1.TXT)"
lpt="$inst/LPT1.TXT"
grep -q $'^Need   900.0 µg RAE a day      Upper limit  3000.0 µg retinol\r$' "$lpt" ||
  e2e_fail "no need line in µg RAE in LPT1.TXT"
grep -q $'^TUE  2026-12-01     758.8   84%' "$lpt" || e2e_fail "no row of the 1st in LPT1.TXT"

e2e_keys Escape
e2e_wait_for "TUESDAY 1 DECEMBER 2026"
e2e_keys Escape
e2e_wait_for "3 - Week, month and year views, top foods, weight trend"
e2e_keys 4
e2e_wait_for "CENTRAL MENU"
echo "PASS dietlog numbers"
