#!/usr/bin/env bash
# The dietitian's report as a household makes it, on a real terminal (tmux, 80 x 25): a new
# installation, ANN SMITH introduced through NEEDCALC, pizza and a weight logged in DIETLOG on
# 1 December 2026 and milk and cheddar on the 2nd, the week's view read on DIETLOG's screen;
# then in the shell `nutralog report` writes the page of that week, and its figures are those
# the view showed. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

"$E2E_BIN/nutralog-install" --master-password MASTER "$E2E_WORK/inst" >/dev/null ||
  e2e_fail "the installer failed"

e2e_start_shell "$E2E_WORK"
e2e_run_line "export PATH=$E2E_BIN:\$PATH; cd inst && ./NEEDCALC.EXE"
e2e_ann_to_dietlog 5 7
e2e_open_ann_diary

e2e_keys G
e2e_wait_for "Go to the date"
e2e_run_line 12-01-2026
e2e_wait_for "TUESDAY 1 DECEMBER 2026"
e2e_add_food "PIZZA, CHEESE" 3
e2e_keys W
e2e_wait_for "Weight this day in pounds"
e2e_run_line 174
e2e_keys Right
e2e_wait_for "WEDNESDAY 2 DECEMBER 2026"
e2e_add_food "MILK, WHOLE" 2
e2e_add_food "CHEESE, CHEDDAR" 4
# The day's vitamin A in µg RAE as the day screen counts it (the foods' companion records).
vit_a=$(e2e_screen | grep -o 'Vit A µg *[0-9.]*' | grep -o '[0-9.]*$') ||
  e2e_fail "no Vit A µg on the day screen"

# What DIETLOG's week view shows of the days, the figures the page must give.
e2e_keys V
e2e_wait_for "CALORIES (KCAL) - WEEK 2026-11-29 TO 2026-12-05"
e2e_wait_for " TUE  2026-12-01    853.8"
e2e_expect_line "Days logged 2 of 7"
screen=$(e2e_screen)
wed=$(grep -o ' WED  2026-12-02 *[0-9.]* *[0-9]*%' <<<"$screen") || e2e_fail "no Wednesday row"
read -r _ _ wed_kcal _ <<<"$wed"
average=$(grep -o 'Average per logged day *[0-9.]*' <<<"$screen" | grep -o '[0-9.]*$') ||
  e2e_fail "no average on the view"
e2e_keys N
e2e_wait_for "CHOOSE A NUTRIENT"
e2e_keys F
e2e_wait_for "SODIUM (MG) - WEEK 2026-11-29 TO 2026-12-05"
e2e_keys F
e2e_wait_for "TOP FOODS FOR SODIUM (MG) - WEEK"
top=$(e2e_screen | grep -o '  1  PIZZA, CHEESE, REG CRUST *1 *[0-9.]* *[0-9]*%') ||
  e2e_fail "no pizza at the top of the sodium foods"
read -r _ _ _ _ _ _ pizza_mg pizza_share <<<"$top"
e2e_keys Escape
e2e_wait_for "WEDNESDAY 2 DECEMBER 2026"
e2e_keys C-c
e2e_wait_for '$'

e2e_run_line "clear; nutralog report -p 'ann smith' -n calories -n sodium --from 2026-11-29 --to 12-05-2026 -o ann.html .; echo status \$?"
e2e_wait_for "status 0"
page="$E2E_WORK/inst/ann.html"
[ -f "$page" ] || e2e_fail "no ann.html"
[ ! -e "$page.part" ] || e2e_fail "ann.html.part left behind"
grep -q '<td>Tue 2026-12-01</td><td class="n">1</td><td class="n">853.8</td>' "$page" ||
  e2e_fail "the page's 1 December is not the view's 853.8 kcal"
grep -q "<td>Wed 2026-12-02</td><td class=\"n\">2</td><td class=\"n\">$wed_kcal</td>" "$page" ||
  e2e_fail "the page's 2 December is not the view's $wed_kcal kcal"
grep -q "<td>2026-11-29 to 2026-12-05</td><td class=\"n\">2 of 7</td><td class=\"n\">$average</td>" \
  "$page" || e2e_fail "the page's week is not the view's average $average"
grep -q "<tr><td>PIZZA, CHEESE, REG CRUST</td><td class=\"n\">$pizza_mg</td><td class=\"n\">$pizza_share</td>" \
  "$page" || e2e_fail "the page's top sodium food is not the view's $pizza_mg mg, $pizza_share"
grep -q '<td class="n">174.0</td>' "$page" || e2e_fail "the page lacks the weight of 174.0"
# The page's 2 December counts vitamin A as the day screen did: its 14th nutrient cell.
row=$(grep -o '<tr><td>Wed 2026-12-02</td>.*' "$page" | sed 's#</tr>.*##')
page_a=$(sed 's#<td[^>]*>#\n#g; s#</td>##g' <<<"$row" | sed -n '17p')
[ "$page_a" = "$vit_a" ] || e2e_fail "the page's vitamin A of 2 December is $page_a, the day screen's $vit_a"
grep -q "<tr><th>Vit A (µg RAE)</th><td class=\"n\">900</td>" "$page" ||
  e2e_fail "the page does not hold vitamin A in µg RAE against the RDA of 900 (men 19-30)"
echo "PASS tool report (the view's 853.8, $wed_kcal, average $average, pizza $pizza_mg mg $pizza_share, vitamin A $vit_a µg RAE)"
