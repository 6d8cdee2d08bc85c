#!/usr/bin/env bash
# PANTRY on a real terminal (tmux, 80 x 25): builds a recipe of two ingredients from a small
# installation, stores it and checks the bytes PERSITM.DAT holds afterwards.
# Usage: pantry_recipe_e2e.sh <directory of the built programs>
set -u

bin="$(cd "${1:?directory of the built programs}" && pwd)" || exit 1
pantry="$bin/pantry"
[ -x "$pantry" ] || { echo "no program $pantry"; exit 1; }
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work="$(mktemp -d)"
sock="recipe_e2e_$$"
cleanup() {
  tmux -L "$sock" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  tmux -L "$sock" capture-pane -p -t e2e 2>/dev/null
  exit 1
}

# A text blank-padded or cut to the width.
pad() { printf '%-*.*s' "$2" "$2" "$1"; }
crlf() { printf '\r\n'; }

# A food: name, ounces, grams, calories, serving code; every other nutrient 1, units 001.
food() {
  pad "$1" 30; pad "$2" 5; pad "$3" 5; pad "$4" 5
  for _ in $(seq 5 20); do pad "1" 5; done
  pad "001" 3; pad "$5" 2; crlf
}
food_header() { pad " $1" 30; printf ' '; pad "VERSION 1.1A" 14; pad "" 85; crlf; }

# The installation: DIETFIG.DAT (four 68-byte records; blank passwords scrambled by 100),
# CATTY.DAT with DAIRY and PERSITM, their food files, and HUBMENU.EXE.
mkdir -p "$work/FOOD" "$work/PERSONS"
scrambled_blanks="$(printf '\x84\x84\x84\x84\x84\x84\x84\x84')"
{
  pad "NUTRALOG" 25; pad "" 25; printf '%s' "$scrambled_blanks"; pad "" 8; crlf
  pad "CONFIGURED" 25; pad "VERSION 1.1A" 25; printf '%s' "$scrambled_blanks"; pad "" 8; crlf
  pad 'FOOD\' 62; pad "" 4; crlf
  pad 'PERSONS\' 62; pad "" 4; crlf
} >"$work/DIETFIG.DAT"
{
  pad " 3" 8; pad "VERSION 1.1A" 26; crlf
  pad "DAIRY" 8; pad "DAIRY FOODS" 26; crlf
  pad "PERSITM" 8; pad "PERSONAL ITEMS" 26; crlf
} >"$work/FOOD/CATTY.DAT"
{
  food_header 3
  food "MILK" "8" "227" "150" "02"
  food "BUTTER" ".5" "14" "100" "09"
} >"$work/FOOD/DAIRY.DAT"
food_header 1 >"$work/FOOD/PERSITM.DAT"
: >"$work/HUBMENU.EXE"

tmux -L "$sock" new-session -d -x 80 -y 25 -s e2e "cd '$work' && '$pantry'; sleep 5" ||
  fail "cannot start tmux"

# Waits (up to 10 seconds) until the screen shows the text.
wait_for() {
  for _ in $(seq 1 100); do
    tmux -L "$sock" capture-pane -p -t e2e 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $1"
}
# Types text literally (a word such as END would otherwise name a key), then the named keys.
type_keys() {
  tmux -L "$sock" send-keys -t e2e -l "$1"
  shift
  [ $# -eq 0 ] || tmux -L "$sock" send-keys -t e2e "$@"
}

wait_for "What do you want to do?"
type_keys 7
wait_for "Name of Item"
type_keys MILK Enter
wait_for "Enter category number:"
type_keys 1 Enter
wait_for "Name of Item"
type_keys BUTTER Enter
wait_for "Enter category number:"
type_keys 1 Enter
wait_for "Name of Item"
type_keys END Enter
wait_for "These foods will be searched for. HIT ANY KEY."
type_keys x
wait_for "Enter number"
type_keys 2 Enter  # MILK
wait_for "Standard Serving Sizes for MILK"
type_keys 2 Enter  # two servings
wait_for "TOTALS"
type_keys x
wait_for "Enter number"
type_keys 3 Enter  # BUTTER
wait_for "Standard Serving Sizes for BUTTER"
type_keys O
type_keys 1 Enter  # one ounce of a half-ounce serving
wait_for "TOTALS"
tmux -L "$sock" capture-pane -p -t e2e | grep -q "Calories  ''  ''  --------.*200.00.*500.00" ||
  fail "the running totals after both ingredients"
type_keys x
wait_for "What is the name of this food?"
type_keys TOAST Enter
type_keys 4 Enter
type_keys 1 Enter
type_keys 12 Enter
wait_for "Press Any Key to Continue"
tmux -L "$sock" capture-pane -p -t e2e | grep -q "Calories  ''  ''  --------.*125.00" ||
  fail "the per-serving calories on the summary"
type_keys x
wait_for "Do you want to store this recipe? <Y/N>"
type_keys y
wait_for "What do you want to do?"
tmux -L "$sock" send-keys -t e2e C-c
sleep 0.5

# Four servings of 2 x MILK and 2 x BUTTER: 17 oz, 482 g, 500 calories, 4 of each other value.
expected="$work/expected"
{
  food_header 2
  pad "TOAST" 30; pad " 4.25" 5; pad " 120." 5; pad " 125" 5
  for _ in $(seq 5 20); do pad " 1" 5; done
  pad "1" 3; pad "12" 2; crlf
} >"$expected"
cmp "$work/FOOD/PERSITM.DAT" "$expected" || {
  echo "PERSITM.DAT:"; od -c "$work/FOOD/PERSITM.DAT" | head -30
  fail "PERSITM.DAT does not hold the stored recipe"
}
echo "PASS: recipe stored as food 2 of PERSITM.DAT"
exit 0
