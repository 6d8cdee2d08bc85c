#!/usr/bin/env bash
# Vitamin A in µg through the tool, on a real terminal (tmux, 80 x 25): a new user imports a
# table of their own foods with the columns vitamin_a_ug_rae and vitamin_a_ug_retinol (a carrot
# with USDA's figures, an oat drink without them), and DIETLOG then measures the carrot in µg
# RAE, not as an estimate, and the oat drink as an estimate from its IU, marked "~".
# Usage: tool_vitamin_a_e2e.sh <directory of the built programs>
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

for p in nutralog nutralog-install hubmenu needcalc dietlog; do
  [ -x "$E2E_BIN/$p" ] || e2e_fail "no program $E2E_BIN/$p"
done
# SR28 11124, carrots, raw, per 100 g: 16706 IU, 835 µg RAE, 0 µg retinol; a cup chopped is
# 128 g: 21383.68 IU, 1068.8 µg RAE.
{
  printf 'name,grams,calories_kcal,vitamin_a_iu,vitamin_a_ug_rae,vitamin_a_ug_retinol\r\n'
  printf 'CARROT STICKS,128,52.5,21384,1068.8,0\r\n'
  printf 'OAT DRINK,240,120,500,,\r\n'
} >"$E2E_WORK/my-foods.csv"

e2e_start_shell "$E2E_WORK"
e2e_run_line "export PATH=$E2E_BIN:\$PATH; nutralog-install --master-password DEMO demo >/dev/null; echo installed \$?"
e2e_wait_for "installed 0" 20
e2e_run_line "nutralog import-foods -c 'my foods' demo my-foods.csv; echo status \$?"
e2e_wait_for "status 0"
e2e_expect_line "2 foods added: MY FOODS (new category) 2; vitamin A in µg for 1 food"
[ -f "$E2E_WORK/demo/FOOD/MYFOODS.RAE" ] || e2e_fail "no MYFOODS.RAE"
[ "$(wc -c <"$E2E_WORK/demo/FOOD/MYFOODS.RAE")" -eq 53 ] || e2e_fail "MYFOODS.RAE is not one record"

e2e_run_line "clear; cd demo && needcalc"
e2e_ann_to_dietlog 5 7
e2e_open_ann_diary

# add TYPED NAME: a b (breakfast) finds the food by the name typed in small letters, listed first
# as NAME; one serving, kept with y.
add() {
  e2e_keys a b
  e2e_wait_for "FIND A FOOD"
  e2e_type "$1"
  e2e_wait_for "    1  $2"
  e2e_keys Enter
  e2e_wait_for "Standard Serving Sizes for $2"
  e2e_keys s
  e2e_type "1"
  e2e_keys Enter
  e2e_wait_for "Amount eaten"
  e2e_keys y
  e2e_wait_for "Stored: $2"
}
add "carrot sticks" "CARROT STICKS"
e2e_wait_for "Vit A µg    1068.8"
if e2e_screen | grep -qF "~"; then e2e_fail "the carrot's vitamin A is shown as an estimate"; fi

add "oat drink" "OAT DRINK"
# 1068.8 + 500 IU x 0.2 = 1168.8, partly estimated.
e2e_wait_for "~ 1168.8"
e2e_keys C-c
e2e_wait_for '$'
echo "ok"
