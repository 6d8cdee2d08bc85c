#!/usr/bin/env bash
# DIETLOG's views over time on a real terminal: a new installation (the starter food
# database), ANN SMITH introduced through NEEDCALC, three foods and a weight logged in DIETLOG
# on the 1st and 2nd of December 2026 (G goes to the date), then the week and month views, the
# nutrient choice, the top foods and the weights, the print of the month to LPT1.TXT (and a
# link in its place refused with the reason, there and on the day screen) and the
# way back to the day screen and the central menu. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

inst="$E2E_WORK/inst"
e2e_install_with_ann "$inst" 5 7
e2e_open_ann_diary

# go_to DATE: the day screen's G.
go_to() {
  e2e_keys G
  e2e_wait_for "Go to the date"
  e2e_run_line "$1"
}
go_to 12-01-2026
e2e_wait_for "TUESDAY 1 DECEMBER 2026"
e2e_add_food "PIZZA, CHEESE" 3
e2e_keys W
e2e_wait_for "Weight this day in pounds"
e2e_run_line 174
e2e_keys Right
e2e_wait_for "WEDNESDAY 2 DECEMBER 2026"
e2e_add_food "MILK, WHOLE" 2
e2e_add_food "CHEESE, CHEDDAR" 4

# The week of the 2nd, one row per day against the requirement.
e2e_keys V
e2e_wait_for "CALORIES (KCAL) - WEEK 2026-11-29 TO 2026-12-05"
e2e_expect_line " MON  2026-11-30                 not logged"
# 853.8 kcal of her 2513 kcal (the estimated energy requirement of a sedentary man of 30,
# 167 lb, 68 in: 662 - 9.53 x 30 + 15.91 x 75.75 + 539.6 x 1.7272 = 2513.3): 34 %.
e2e_expect_line " TUE  2026-12-01    853.8   34%  ███████████░░░░░░░░░░░░░░░░░░░░░░░"
e2e_expect_line "Days logged 2 of 7"

# The month of sodium as a chart, its top foods, the weights, and back to the month.
e2e_keys N
e2e_wait_for "CHOOSE A NUTRIENT"
e2e_keys F M
e2e_wait_for "SODIUM (MG) - DECEMBER 2026"
# A linear scale of 200 mg a row (the highest day 1919.7 mg): round gridlines 400 apart, the
# need of 1075 mg in the row from 1000 to 1200, the limit of 2300 above the scale.
e2e_expect_line "       0 1       5         10        15        20        25          31"
e2e_expect_line "    2000┤▄·····························································"
e2e_expect_line "Days above the upper limit of  2300.0 MG: 0        ░ need 1500"  # the AI of men 19-30
e2e_keys F
e2e_wait_for "TOP FOODS FOR SODIUM (MG) - DECEMBER 2026"
e2e_expect_line "  1  PIZZA, CHEESE, REG CRUST          1  1919.7   67%   █████████████"
e2e_keys W
e2e_wait_for "WEIGHT (LBS) - DECEMBER 2026"
e2e_wait_for "Weighed 1 day  first 174.0  last 174.0  change 0.0"
e2e_keys M
e2e_wait_for "SODIUM (MG) - DECEMBER 2026"

# The print: the month's report appended to LPT1.TXT, one row per day.
e2e_keys P
e2e_wait_for "Printed to the printer (LPT1.TXT)"
lpt="$inst/LPT1.TXT"
[ -f "$lpt" ] || e2e_fail "no LPT1.TXT"
grep -q $'^SODIUM (MG) - DECEMBER 2026  ANN SMITH\r$' "$lpt" || e2e_fail "no title in LPT1.TXT"
grep -q $'^TUE  2026-12-01    1919.7  ' "$lpt" || e2e_fail "no row of the 1st in LPT1.TXT"
grep -q $'^Days logged 2 of 31\r$' "$lpt" || e2e_fail "no summary in LPT1.TXT"
[ "$(tr -cd '\f' <"$lpt" | wc -c)" -eq 1 ] || e2e_fail "LPT1.TXT does not end the report once"

# LPT1.TXT a link to a file outside: the view and the day screen say why, whole, and write
# nothing through it.
outside="$E2E_WORK/outside.txt"
printf '0123456789' >"$outside"
rm "$lpt"
ln -s "$outside" "$lpt"
refused="Printer not ready: Symbolic link refused (a data file must be a plain file)"
e2e_keys P
e2e_wait_for "$refused"

# Escape: the day screen as it was; its menu; the central menu.
e2e_keys Escape
e2e_wait_for "WEDNESDAY 2 DECEMBER 2026"
e2e_keys P
e2e_wait_for "$refused"
[ "$(cat "$outside")" = 0123456789 ] || e2e_fail "the printer was written through a link"
e2e_keys Escape
e2e_wait_for "3 - Week, month and year views, top foods, weight trend"
e2e_keys 4
e2e_wait_for "CENTRAL MENU"
echo "PASS dietlog views"
