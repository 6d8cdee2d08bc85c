#!/usr/bin/env bash
# PANTRY on a real terminal (tmux, 80 x 25): adds a food to a category of a small installation
# through the menu, the category list and the food form, checks the screens and their colours
# on the way and the bytes of the food file afterwards, and leaves by the central menu.
# Usage: pantry_add_food_e2e.sh <directory of the built programs>
set -u

bin="$(cd "${1:?directory of the built programs}" && pwd)" || exit 1
pantry="$bin/pantry"
[ -x "$pantry" ] || { echo "no program $pantry"; exit 1; }
command -v tmux >/dev/null || { echo "tmux is not installed"; exit 1; }

work="$(mktemp -d)"
sock="pantry_e2e_$$"
cleanup() {
  tmux -L "$sock" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

screen() { tmux -L "$sock" capture-pane -p -t e2e 2>/dev/null; }
fail() {
  echo "FAIL: $*"
  echo "--- screen ---"
  screen
  exit 1
}

# A text blank-padded or cut to the width.
pad() { printf '%-*.*s' "$2" "$2" "$1"; }
crlf() { printf '\r\n'; }
food_header() { pad " $1" 30; printf ' '; pad "VERSION 1.1A" 14; pad "" 85; crlf; }
# A food: name, ounces, grams, calories; every other nutrient 1, units 001, code 01.
food() {
  pad "$1" 30; pad "$2" 5; pad "$3" 5; pad "$4" 5
  for _ in $(seq 5 20); do pad "1" 5; done
  printf '00101'; crlf
}

# The installation: DIETFIG.DAT (four 68-byte records, blank passwords scrambled by 100),
# FOOD\CATTY.DAT with two categories, FRUITS.DAT with three foods, and a central menu that
# leaves a mark when it is started.
mkdir -p "$work/FOOD"
scrambled_blanks="$(printf '\x84\x84\x84\x84\x84\x84\x84\x84')"
{
  pad "NUTRALOG" 25; pad "" 25; printf '%s' "$scrambled_blanks"; pad "" 8; crlf
  pad "CONFIGURED" 25; pad "VERSION 1.1A" 25; printf '%s' "$scrambled_blanks"; pad "" 8; crlf
  pad 'FOOD\' 62; pad "" 4; crlf
  pad 'PERSONS\' 62; pad "" 4; crlf
} >"$work/DIETFIG.DAT"
{
  pad " 3" 8; pad "VERSION 1.1A" 26; crlf
  pad "FRUITS" 8; pad "FRUIT" 26; crlf
  pad "VEGGIES" 8; pad "VEGETABLES" 26; crlf
} >"$work/FOOD/CATTY.DAT"
{
  food_header 4
  food "APPLE" "5" "142" "72"
  food "BANANA" "4" "118" "105"
  food "ORANGE" "5" "131" "62"
} >"$work/FOOD/FRUITS.DAT"
food_header 1 >"$work/FOOD/VEGGIES.DAT"
cp "$work/FOOD/FRUITS.DAT" "$work/before.dat"
printf '#!/bin/sh\ntouch hubmenu_started\n' >"$work/HUBMENU.EXE"
chmod +x "$work/HUBMENU.EXE"

tmux -L "$sock" new-session -d -x 80 -y 25 -s e2e "cd '$work' && '$pantry'; sleep 10" ||
  fail "cannot start tmux"

# Waits (up to 10 seconds) until the screen shows the text.
wait_for() {
  for _ in $(seq 1 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "the screen never showed: $1"
}
# Types text literally, then the named keys.
type_keys() {
  tmux -L "$sock" send-keys -t e2e -l "$1"
  shift
  [ $# -eq 0 ] || tmux -L "$sock" send-keys -t e2e "$@"
}
keys() { tmux -L "$sock" send-keys -t e2e "$@"; }

wait_for "What do you want to do?"
# The banner on blue, the menu digits in green.
colours="$(tmux -L "$sock" capture-pane -p -e -t e2e)"
esc=$'\e'
printf '%s\n' "$colours" | sed -n 1p | grep -qF "${esc}[44mNUTRALOG VERSION 1.1A" ||
  fail "the banner is not on blue"
printf '%s\n' "$colours" | sed -n 9p | grep -qF "${esc}[32m 2 " || fail "menu digit 2 is not green"
screen | sed -n 9p | grep -qx "  2 - Add a food to a category" || fail "menu line 2"

keys 2
wait_for "Enter category number:"
screen | sed -n 10p | grep -q "^  1 FRUIT  *2 VEGETABLES$" || fail "the category list"
screen | sed -n 1p | grep -q "^ *Add a food$" || fail "the title"
type_keys "1" Enter
wait_for "CARRIAGE RETURN <CR> FINISHES INPUTS"
screen | sed -n 2p | grep -qxF "Ounces per serving -------            |    0|" || fail "the form"

# The name, 2 ounces (the grams are completed), 10 % of the calories for one of 2 servings.
type_keys "plum" Tab
type_keys "2    " Tab
type_keys "10%  " Enter
wait_for "How many servings will it make"
type_keys "2" Enter
wait_for "Add another food to this categorie?  <Y/N>"
keys n
wait_for "What do you want to do?"

# The new food is record 5 behind the three foods, and the header counts it.
{
  food_header 5
  tail -c +133 "$work/before.dat"
  pad "PLUM" 30; pad "2" 5; pad " 56.6" 5; pad " 100" 5
  for _ in $(seq 5 20); do pad "0" 5; done
  printf '00101'; crlf
} >"$work/expected.dat"
cmp "$work/FOOD/FRUITS.DAT" "$work/expected.dat" || {
  od -c "$work/FOOD/FRUITS.DAT" | tail -12
  fail "FRUITS.DAT does not hold the expected bytes"
}

# The list shows the new food at once.
keys 1
wait_for "Enter category number:"
type_keys "1" Enter
wait_for "Enter number"
screen | sed -n 11p | grep -q "^  4 ORANGE  *5 PLUM$" || fail "the food list"
type_keys "A"
wait_for "What do you want to do?"

# Leaving: the central menu is started in PANTRY's place.
keys 8
for _ in $(seq 1 50); do
  [ -e "$work/hubmenu_started" ] && break
  sleep 0.1
done
[ -e "$work/hubmenu_started" ] || fail "the central menu was not started"
echo "PASS"
exit 0
