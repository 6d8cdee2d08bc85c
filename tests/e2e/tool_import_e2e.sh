#!/usr/bin/env bash
# The nutralog tool as a new user meets it, on a real terminal (tmux, 80 x 25): a shell makes a
# demo installation, exports a category's foods to CSV, imports a CSV of the user's own foods
# (first with a mistake, which is refused with its line and changes nothing), and the foods
# then stand in PANTRY's food list, reached through the central menu.
# Usage: tool_import_e2e.sh <directory of the built programs>
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

for p in nutralog nutralog-install hubmenu pantry; do
  [ -x "$E2E_BIN/$p" ] || e2e_fail "no program $E2E_BIN/$p"
done
heading="name,units_per_serving,serving_code,ounces,grams,calories_kcal,carbohydrate_g,fat_g"
heading+=",protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,potassium_mg,magnesium_mg"
heading+=",iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,vitamin_c_mg,vitamin_d_iu"
{
  printf '%s\r\n' "$heading"
  printf '"GRANOLA, HOMEMADE",1,2,4.3,122,597,64.9,29.1,18.1,10.9,30,96,530,660,200,4.8,.9,2.6,15,.35,1.5,0\r\n'
  printf 'OAT MILK,1,20,8.5,240,a lot,16,7,3,2,100,350,0,390,0,.7,.1,0,500,.6,0,100\r\n'
} >"$E2E_WORK/my-foods.csv"

e2e_start_shell "$E2E_WORK"
e2e_run_line "export PATH=$E2E_BIN:\$PATH; nutralog-install --master-password DEMO demo >/dev/null; echo installed \$?"
e2e_wait_for "installed 0" 20
e2e_run_line "nutralog export-foods -c dairy demo >dairy.csv; echo exported \$?"
e2e_wait_for "exported 0"
head -1 "$E2E_WORK/dairy.csv" | grep -q "^category,category_file,name,serving_type," ||
  e2e_fail "dairy.csv does not start with the heading"
grep -q '^DAIRY AND EGG PRODUCTS,DAIRY,"BUTTER, SALTED",Pat,' "$E2E_WORK/dairy.csv" ||
  e2e_fail "dairy.csv lacks the butter"

cp "$E2E_WORK/demo/FOOD/CATTY.DAT" "$E2E_WORK/catty.before"
e2e_run_line "nutralog import-foods -c 'my foods' demo my-foods.csv; echo status \$?"
e2e_wait_for "status 1"
e2e_wait_for "nutralog: import-foods: my-foods.csv, line 3: calories_kcal: \"a lot\" is not a nu"
e2e_expect_line "nutralog: import-foods: 1 row refused; nothing was imported"
cmp -s "$E2E_WORK/catty.before" "$E2E_WORK/demo/FOOD/CATTY.DAT" || e2e_fail "CATTY.DAT changed"
[ ! -e "$E2E_WORK/demo/FOOD/MYFOODS.DAT" ] || e2e_fail "a refused import made MYFOODS.DAT"

sed -i 's/a lot/140/' "$E2E_WORK/my-foods.csv"
e2e_run_line "clear; nutralog import-foods -c 'my foods' demo my-foods.csv; echo status \$?"
e2e_wait_for "status 0"
e2e_expect_line "2 foods added: MY FOODS (new category) 2"

e2e_run_line "cd demo && ./HUBMENU.EXE"
e2e_wait_for "CENTRAL MENU"
e2e_keys 1
e2e_wait_for "ADD/MODIFY A FOOD ITEM"
e2e_keys 1
e2e_wait_for "Enter category number:"
e2e_keys n
e2e_wait_for "31 MY FOODS"
e2e_type "31"
e2e_keys Enter
e2e_wait_for "Enter number"
e2e_expect_line "  2 GRANOLA, HOMEMADE                    3 OAT MILK"
e2e_keys a
e2e_wait_for "What do you want to do?"
e2e_keys C-c
e2e_wait_for '$'
echo "ok"
