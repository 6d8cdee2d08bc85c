#!/usr/bin/env bash
# PANTRY and NEEDCALC on a real 80 x 25 terminal (tmux) meeting what a household's shell can do
# to them: stopped with SIGTSTP and brought back with fg (the shell gets a working terminal
# meanwhile; the whole screen is painted again), SIGUSR1 and SIGPIPE (the terminal restored, the
# files whole), a FIFO where a data file should be (refused with a message, never waited on),
# TERM=dumb (refused), and a shell whose locale is C (typed text arrives whole).
# $1 is the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

pantry="$E2E_BIN/pantry"
needcalc="$E2E_BIN/needcalc"
[ -x "$pantry" ] || e2e_fail "no program $pantry"

inst="$E2E_WORK/inst"
tools="$E2E_WORK/tools"
mkdir -p "$inst/FOOD" "$inst/PERSONS" "$tools"
e2e_config_file >"$inst/DIETFIG.DAT"
{
  e2e_pad " 3" 8; e2e_pad "VERSION 1.1A" 26; e2e_crlf
  e2e_pad DAIRY 8; e2e_pad "DAIRY AND EGG PRODUCTS" 26; e2e_crlf
  e2e_pad PERSITM 8; e2e_pad "PERSONAL ITEMS" 26; e2e_crlf
} >"$inst/FOOD/CATTY.DAT"
{
  e2e_food_header 2
  e2e_food "MILK, WHOLE" 8.61 244 149
} >"$inst/FOOD/DAIRY.DAT"
e2e_food_header 1 >"$inst/FOOD/PERSITM.DAT"
{
  e2e_pad " 1" 25; e2e_pad "VERSION 1.1A" 25; e2e_pad "" 16; e2e_crlf
} >"$inst/PERSONS/DIETPRS.PRS"
printf '#!/bin/sh\necho "CENTRAL MENU STARTED"\n' >"$inst/HUBMENU.EXE"
chmod +x "$inst/HUBMENU.EXE"

for p in pantry needcalc; do
  cat >"$tools/$p.sh" <<EOS
#!/bin/sh
echo \$\$ >"$E2E_WORK/pid"
exec "$E2E_BIN/$p"
EOS
done
e2e_write_ttycheck "$tools/ttycheck.sh"
snapshot() { (cd "$inst" && find . -type f | sort | xargs md5sum); }
before="$(snapshot)"
expect_files_unchanged() { [ "$(snapshot)" = "$before" ] || e2e_fail "$1: a data file changed"; }
signal() { kill -"$1" "$(cat "$E2E_WORK/pid")" || e2e_fail "cannot signal the program"; }
run() {
  rm -f "$E2E_WORK/pid"
  e2e_run_line "clear; $1 sh $tools/$2.sh; echo \"ended with status \$?\"; sh $tools/ttycheck.sh"
}

e2e_start_shell "$inst"

# 1. SIGTSTP, then fg: the shell's terminal works while the program is stopped; after fg every
# row of the screen is back (not only the cells that change next) and the keys work.
for p in pantry needcalc; do
  rm -f "$E2E_WORK/pid"
  e2e_run_line "clear; sh $tools/$p.sh"
  if [ $p = pantry ]; then menu="What do you want to do?"; else menu="REQUIREMENTS DETERMINATION/MODIFICATION"; fi
  e2e_wait_for "$menu"
  for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$E2E_WORK/pid" ] && break; sleep 0.1; done
  signal TSTP
  e2e_wait_for "Stopped"
  e2e_run_line "sh $tools/ttycheck.sh"
  e2e_wait_for "terminal modes restored"
  e2e_run_line "clear; fg"
  e2e_wait_for "$menu"
  e2e_wait_for "VERSION 1.1A"
  e2e_wait_for "GREEN indicates a Hot Key.  No Return required"
  e2e_wait_gone "terminal modes restored"
  if [ $p = pantry ]; then e2e_keys 8; else e2e_keys 7; fi
  e2e_wait_for "CENTRAL MENU STARTED"
  expect_files_unchanged "$p after SIGTSTP and fg"
done

# 2. SIGUSR1 and SIGPIPE end the program with the signal and give back a working terminal.
for sig in USR1 PIPE; do
  run "" pantry
  e2e_wait_for "What do you want to do?"
  for _ in 1 2 3 4 5 6 7 8 9 10; do [ -s "$E2E_WORK/pid" ] && break; sleep 0.1; done
  signal "$sig"
  e2e_wait_for "ended with status $((128 + $(kill -l "$sig")))"
  e2e_wait_for "terminal modes restored"
  expect_files_unchanged "PANTRY, SIG$sig"
done

# 3. A FIFO in place of the food file: the program says so and ends; it does not hang.
mv "$inst/FOOD/DAIRY.DAT" "$E2E_WORK/DAIRY.DAT"
mkfifo "$inst/FOOD/DAIRY.DAT"
run "" pantry
e2e_wait_for "What do you want to do?"
e2e_keys 6
e2e_wait_for "Enter category number:"
e2e_keys 1 Enter
e2e_wait_for "ended with status 2" 5
e2e_wait_for "Not a plain file (a FIFO, device or socket is in its place)"
e2e_wait_for "terminal modes restored"
rm "$inst/FOOD/DAIRY.DAT"
mv "$E2E_WORK/DAIRY.DAT" "$inst/FOOD/DAIRY.DAT"

# 4. TERM=dumb is refused with the message for an unknown terminal type.
run "TERM=dumb" pantry
e2e_wait_for "ended with status 2"
e2e_wait_for "(TERM=dumb) is not known or cannot place"
e2e_wait_for "terminal modes restored"

# 5. A shell in the C locale: a name with É and the keys typed after it arrive whole.
run "LANG=C LC_ALL=C" pantry
e2e_wait_for "What do you want to do?"
e2e_keys 5
e2e_wait_for "Look at names then return"
e2e_keys Enter
e2e_wait_for "What is the display name?"
e2e_type "CAFÉS"
e2e_keys Enter
e2e_wait_for "What file name do you want to use?"
e2e_type "CAFES"
e2e_keys Enter
e2e_wait_gone "What file name do you want to use?"
e2e_wait_for "What do you want to do?"
e2e_keys 8
e2e_wait_for "ended with status 0"
grep -q "CAFES   CAF$(printf "\220")S" "$inst/FOOD/CATTY.DAT" || { od -c "$inst/FOOD/CATTY.DAT" >&2; e2e_fail "the category CAFÉS was not stored whole"; }

echo "PASS: hostile_e2e"
