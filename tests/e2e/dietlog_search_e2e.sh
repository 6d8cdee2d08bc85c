#!/usr/bin/env bash
# DIETLOG's food search on a real terminal: in the installer's starter database "eggs" lists
# the plain egg first; once logged it is offered before anything is typed; a food that the
# nutralog tool imports while DIETLOG is running is found at the next search, without DIETLOG
# starting again. $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

work="$E2E_WORK"
"$E2E_BIN/nutralog-install" --master-password e2etest "$work/suite" >"$work/install.log" ||
  { cat "$work/install.log"; e2e_fail "the installer failed"; }

e2e_start_shell "$work/suite"
e2e_run_line "clear; ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "3 - Daily food diary (DIETLOG)"

# NEEDCALC introduces ANN SMITH, and hands back.
e2e_keys 2
e2e_wait_for "REQUIREMENTS DETERMINATION"
e2e_add_ann 7

e2e_keys 3
e2e_wait_for "CHOOSE A PERSON"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"

# "eggs" (a plural, in small letters): the plain egg first, before EGGNOG.
e2e_keys a
e2e_wait_for "Add to which meal?"
e2e_keys b
e2e_wait_for "FIND A FOOD"
e2e_type "eggs"
e2e_wait_for "Name: EGGS"
e2e_wait_for "    1  EGG, WHOLE, RAW, LARGE          DAIRY AND EGG PRODUCTS"
e2e_screen | grep -q "EGGNOG" && e2e_fail "eggs listed EGGNOG"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for EGG, WHOLE, RAW, LARGE"
e2e_keys s
e2e_type "1"
e2e_keys Enter
e2e_wait_for "Store this item in BREAKFAST? (Y/N)"
e2e_keys y
e2e_wait_for "Stored: EGG, WHOLE, RAW, LARGE, 1 serv."

# Another program adds a food while DIETLOG runs.
cat >"$work/quinoa.csv" <<'EOF2'
category,category_file,name,units_per_serving,serving_code,ounces,grams,calories_kcal,carbohydrate_g,fat_g,protein_g,fiber_g,sodium_mg,calcium_mg,phosphorus_mg,potassium_mg,magnesium_mg,iron_mg,thiamin_mg,niacin_mg,vitamin_a_iu,riboflavin_mg,vitamin_c_mg,vitamin_d_iu
CEREAL GRAINS AND PASTA,GRAINS,"AMARANTH PORRIDGE",1,2,6.53,185,222,39.4,3.55,8.14,5.2,13,31,281,318,118,2.76,0.2,0.76,9,0.2,0,0
EOF2
"$E2E_BIN/nutralog" import-foods "$work/suite" "$work/quinoa.csv" >"$work/import.log" 2>&1 ||
  { cat "$work/import.log"; e2e_fail "the import failed"; }

# The next search: the egg just logged is offered first, and the imported food is found.
e2e_keys a
e2e_wait_for "Add to which meal?"
e2e_keys b
e2e_wait_for "choose a recent food or a category"
e2e_wait_for "    1  EGG, WHOLE, RAW, LARGE          DAIRY AND EGG PRODUCTS"
e2e_type "amara"
e2e_wait_for "    2  AMARANTH PORRIDGE               CEREAL GRAINS AND PASTA"
e2e_keys BSpace BSpace BSpace BSpace BSpace
e2e_wait_for "choose a recent food or a category"
e2e_keys Escape
e2e_wait_for "A add  E amount"
e2e_keys C-c
e2e_wait_for "SHELL AGAIN status 130"
echo "PASS: dietlog_search_e2e"
