#!/usr/bin/env bash
# The whole USDA table on a real terminal, as a new user meets it: nutralog-install --foods whole
# makes the installation, PANTRY lists its 41 categories and the personal one and shows a food
# of a category the starter table lacks, NEEDCALC introduces a person, and DIETLOG finds a food
# only the whole table holds by typing its name and logs one serving of it, with the values
# USDA gives (ABBREV.txt, 11003 amaranth leaves, raw, per 100 g: 23 kcal, 215 mg calcium, no
# fiber value; WEIGHT.txt: 1 cup = 28 g). $1 is the directory of the built programs.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

work="$E2E_WORK"
"$E2E_BIN/nutralog-install" --foods whole --master-password e2etest "$work/suite" \
  >"$work/install.log" || { cat "$work/install.log"; e2e_fail "the installer failed"; }
grep -q "created FOOD\\\\VEGRAW.DAT (139 foods)" "$work/install.log" ||
  { cat "$work/install.log"; e2e_fail "no VEGRAW.DAT of 139 foods"; }
grep -q "created FOOD\\\\CATTY.DAT (42 categories, 8790 foods)" "$work/install.log" ||
  e2e_fail "CATTY.DAT is not of 42 categories and 8790 foods"

e2e_start_shell "$work/suite"
e2e_run_line "clear; ./HUBMENU.EXE; echo \"SHELL AGAIN status \$?\""
e2e_wait_for "1 - Food database, look-ups and recipes (PANTRY)"

# PANTRY: the category list's second page ends with the new categories and PERSONAL ITEMS; the
# raw vegetables' first food, one serving.
e2e_keys 1
e2e_wait_for "ADD/MODIFY A FOOD ITEM"
e2e_keys 6
e2e_wait_for "Enter category number"
e2e_wait_for " 12 VEGETABLES, RAW"
e2e_keys N
e2e_wait_for " 41 AMER. INDIAN/ALASKA NATIVE"
e2e_wait_for " 42 PERSONAL ITEMS"
e2e_run_line 12
e2e_wait_for "  2 AMARANTH LEAVES, RAW"
e2e_run_line 2
e2e_wait_for "Standard Serving Sizes for AMARANTH LEAVES, RAW"
e2e_keys 1 Enter
e2e_wait_for "Name----------------------  AMARANTH LEAVES, RAW"
e2e_wait_for "Grams   ''   ''   --------(G               28.00"
e2e_wait_for "Calories  ''  ''  --------                  6.44"
e2e_wait_for "Calcium ----------------(MG                60.20"
e2e_keys x
e2e_wait_for "ADD/MODIFY A FOOD ITEM"
e2e_keys 8
e2e_wait_for "CENTRAL MENU"

# NEEDCALC introduces ANN SMITH and hands back.
e2e_keys 2
e2e_wait_for "REQUIREMENTS DETERMINATION"
e2e_add_ann 7

# DIETLOG: "amaranth leaves raw" finds the raw leaves first among the whole table's foods; one
# serving of them.
e2e_keys 3
e2e_wait_for "CHOOSE A PERSON"
e2e_run_line 2
e2e_wait_for "DAILY FOOD DIARY"
e2e_keys a
e2e_wait_for "Add to which meal?"
e2e_keys b
e2e_wait_for "FIND A FOOD"
e2e_type "amaranth leaves raw"
e2e_wait_for "    1  AMARANTH LEAVES, RAW            VEGETABLES, RAW"
e2e_keys Enter
e2e_wait_for "Standard Serving Sizes for AMARANTH LEAVES, RAW"
e2e_keys s
e2e_type "1"
e2e_keys Enter
e2e_wait_for "Store this item in BREAKFAST? (Y/N)"
e2e_wait_for "Calories -----------------                  6.44"
e2e_wait_for "Fiber --------------------(G             unknown"
e2e_keys y
e2e_wait_for "Stored: AMARANTH LEAVES, RAW"
