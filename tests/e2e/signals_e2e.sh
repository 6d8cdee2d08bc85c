#!/usr/bin/env bash
# PANTRY and NEEDCALC on a real 80 x 25 terminal (tmux) over a small installation: SIGTERM,
# SIGHUP and SIGQUIT at a prompt (the main menu, a form, a list) and during a pause (PANTRY's
# "Item Not Saved", NEEDCALC's rejected password) end the program with the signal, give the
# shell back a terminal with echo and line mode on, and leave every data file as it was; a
# signal right behind the key that stores a food leaves the food file whole (the store is done
# or not begun). A window made smaller than 80 x 25 shows the size notice, and once it is back
# to 80 x 25 the session goes on where it was.
# $1 is the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

pantry="$E2E_BIN/pantry"
needcalc="$E2E_BIN/needcalc"
[ -x "$pantry" ] || e2e_fail "no program $pantry"
[ -x "$needcalc" ] || e2e_fail "no program $needcalc"

inst="$E2E_WORK/inst"
tools="$E2E_WORK/tools"
mkdir -p "$inst/FOOD" "$inst/PERSONS" "$tools"

# --- The installation: three dairy foods, an empty personal file, two persons (Ann with the
# password PW), each with a requirement file of 372 records.
e2e_config_file >"$inst/DIETFIG.DAT"
{
  e2e_pad " 3" 8; e2e_pad "VERSION 1.1A" 26; e2e_crlf
  e2e_pad DAIRY 8; e2e_pad "DAIRY AND EGG PRODUCTS" 26; e2e_crlf
  e2e_pad PERSITM 8; e2e_pad "PERSONAL ITEMS" 26; e2e_crlf
} >"$inst/FOOD/CATTY.DAT"
{
  e2e_food_header 4
  e2e_food "MILK, WHOLE" 8.61 244 149
  e2e_food "CHEESE, CHEDDAR" 1 28.35 114
  e2e_food "EGG, WHOLE" 1.76 50 72
} >"$inst/FOOD/DAIRY.DAT"
e2e_food_header 1 >"$inst/FOOD/PERSITM.DAT"
{
  e2e_pad " 3" 25; e2e_pad "VERSION 1.1A" 25; e2e_pad "" 16; e2e_crlf
  e2e_pad JONES 25; e2e_pad BOB 25; e2e_blank_password; e2e_pad JONE2 8; e2e_crlf
  e2e_pad SMITH 25; e2e_pad ANN 25; printf '\xb4\xbb\x84\x84\x84\x84\x84\x84'; e2e_pad SMIT3 8; e2e_crlf
} >"$inst/PERSONS/DIETPRS.PRS"
for id in JONE2 SMIT3; do
  { head -c $((371 * 40)) /dev/zero; e2e_pad "VERSION 1.1A" 40; } >"$inst/PERSONS/$id.PRS"
done
printf '#!/bin/sh\necho "CENTRAL MENU STARTED"\n' >"$inst/HUBMENU.EXE"
chmod +x "$inst/HUBMENU.EXE"

# The programs run under the pid they write down (exec keeps it), so the test can signal them.
for p in pantry needcalc; do
  cat >"$tools/$p.sh" <<EOF
#!/bin/sh
echo \$\$ >"$E2E_WORK/pid"
exec "$E2E_BIN/$p"
EOF
done
e2e_write_ttycheck "$tools/ttycheck.sh"

snapshot() { (cd "$inst" && find . -type f | sort | xargs md5sum); }
before="$(snapshot)"
expect_files_unchanged() {
  [ "$(snapshot)" = "$before" ] || e2e_fail "$1: a data file changed"
}

# run PROGRAM: starts the program from the shell; the line after it reports its status and
# checks the terminal modes.
run() {
  rm -f "$E2E_WORK/pid"
  e2e_run_line "clear; sh $tools/$1.sh; echo \"ended with status \$?\"; sh $tools/ttycheck.sh"
}
signal() { kill -"$1" "$(cat "$E2E_WORK/pid")" || e2e_fail "cannot signal the program"; }
status_of() { case "$1" in TERM) echo 143 ;; HUP) echo 129 ;; QUIT) echo 131 ;; esac; }
expect_end() {
  e2e_wait_for "ended with status $(status_of "$1")"
  e2e_wait_for "terminal modes restored"
}
# The shell echoes what is typed and reads it as a line: type a command and see its output.
expect_shell_works() {
  e2e_run_line "echo shell reads lines"
  e2e_wait_for "shell reads lines"
}

e2e_start_shell "$inst"

# 1. At a prompt: PANTRY's main menu, its food form and list; NEEDCALC's main menu, its
# questionnaire form and its person list.
for sig in TERM HUP QUIT; do
  run pantry
  e2e_wait_for "What do you want to do?"
  signal "$sig"
  expect_end "$sig"
  expect_shell_works
  expect_files_unchanged "PANTRY's menu, SIG$sig"

  run needcalc
  e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
  signal "$sig"
  expect_end "$sig"
  expect_files_unchanged "NEEDCALC's menu, SIG$sig"
done

run pantry
e2e_wait_for "What do you want to do?"
e2e_keys 2
e2e_wait_for "Enter category number:"
e2e_keys 1 Enter
e2e_wait_for "CARRIAGE RETURN"
e2e_type "HALF TYPED"
e2e_wait_for "HALF TYPED"
signal HUP
expect_end HUP
expect_files_unchanged "PANTRY's food form, SIGHUP"

run pantry
e2e_wait_for "What do you want to do?"
e2e_keys 6
e2e_wait_for "Enter category number:"
e2e_keys 1 Enter
e2e_wait_for "MILK, WHOLE"
signal QUIT
expect_end QUIT
expect_files_unchanged "PANTRY's food list, SIGQUIT"

run needcalc
e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
e2e_keys 1
e2e_wait_for "Who would you like to work ?"
signal TERM
expect_end TERM
expect_shell_works
expect_files_unchanged "NEEDCALC's person list, SIGTERM"

# 2. During a pause: the message stays on the screen the program leaves behind, the program
# ends with the signal before the next screen. The pause lasts about half a second; when the
# signal comes too late for it (a slow machine), the round is tried again.
recipe_to_store_prompt() {
  e2e_keys 7
  e2e_wait_for "Enter  END  when Done"
  e2e_run_line MILK
  e2e_wait_for "Enter category number:"
  e2e_keys 1 Enter
  e2e_wait_gone "Enter category number:"
  e2e_run_line END
  e2e_wait_for "These foods will be searched for. HIT ANY KEY."
  e2e_keys x
  e2e_wait_for "Enter number"
  e2e_keys 2 Enter
  e2e_wait_for "Standard Serving Sizes for MILK, WHOLE"
  e2e_keys 1 Enter
  e2e_wait_for "TOTALS"
  e2e_keys x
  e2e_wait_for "What is the name of this food?"
  e2e_run_line SHAKE
  e2e_wait_for "How many servings will it make?"
  e2e_run_line 1
  e2e_wait_for "How many items per serving"
  e2e_run_line 1
  e2e_wait_for "What is the serving type"
  e2e_run_line 1
  e2e_wait_for "Name----------------------  SHAKE"
  e2e_keys x
  e2e_wait_for "Do you want to store this recipe? <Y/N>"
}

# Everything the window is sent goes to a log too, to see what the program drew before it ended
# (the shell's screen comes back at the end, so the last screen cannot be seen there).
log_start() {
  : >"$E2E_WORK/pane.log"
  tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET" -o "cat >>'$E2E_WORK/pane.log'"
}
log_stop() { tmux -L "$E2E_SERVER" pipe-pane -t "$E2E_TARGET"; }
# in_pause SIGNAL MESSAGE NEXT: the program ended with the signal, and after the message it
# drew nothing of the screen that follows the pause (NEXT): it ended in the pause.
in_pause() {
  e2e_wait_for "ended with status $(status_of "$1")"
  e2e_wait_for "terminal modes restored"
  log_stop
  local at_message at_next
  at_message=$(grep -aboF -- "$2" "$E2E_WORK/pane.log" | tail -1 | cut -d: -f1)
  [ -n "$at_message" ] || e2e_fail "the log does not hold \"$2\""
  at_next=$(grep -aboF -- "$3" "$E2E_WORK/pane.log" | tail -1 | cut -d: -f1)
  [ -z "$at_next" ] || [ "$at_next" -lt "$at_message" ]
}

for sig in TERM HUP QUIT; do
  done_in_pause=""
  for attempt in 1 2 3; do
    run pantry
    e2e_wait_for "What do you want to do?"
    recipe_to_store_prompt
    log_start
    e2e_keys n
    e2e_wait_for "Item Not Saved" 5
    signal "$sig"
    if in_pause "$sig" "Item Not Saved" "What do you want to do?"; then
      done_in_pause=yes
      break
    fi
    echo "note: SIG$sig came after PANTRY's pause (round $attempt); trying again" >&2
  done
  [ -n "$done_in_pause" ] || e2e_fail "SIG$sig never arrived during PANTRY's pause"
  expect_shell_works
  expect_files_unchanged "PANTRY's pause, SIG$sig"

  done_in_pause=""
  for attempt in 1 2 3; do
    run needcalc
    e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
    e2e_keys 1
    e2e_wait_for "Who would you like to work ?"
    e2e_run_line 3
    e2e_wait_for "Password protection implemented.  Please put in your password"
    log_start
    e2e_run_line WRONG
    e2e_wait_for "Invalid Password.  Request rejected." 5
    signal "$sig"
    if in_pause "$sig" "Invalid Password.  Request rejected." "Who would you like to work ?"; then
      done_in_pause=yes
      break
    fi
    echo "note: SIG$sig came after NEEDCALC's pause (round $attempt); trying again" >&2
  done
  [ -n "$done_in_pause" ] || e2e_fail "SIG$sig never arrived during NEEDCALC's pause"
  expect_files_unchanged "NEEDCALC's pause, SIG$sig"
done

# 3. A signal right behind the key that stores a new food: the signal is acted on at the next
# key wait, so the food is stored whole (record and header) or not at all.
food_file_whole() {
  local f="$inst/FOOD/DAIRY.DAT" size count
  size=$(wc -c <"$f")
  [ $((size % 132)) -eq 0 ] || e2e_fail "DAIRY.DAT is $size bytes, not whole records"
  count=$(head -c 30 "$f" | tr -d ' ')
  [ "$count" -eq $((size / 132)) ] || e2e_fail "DAIRY.DAT counts $count records of $((size / 132))"
  echo "$count"
}
run pantry
e2e_wait_for "What do you want to do?"
e2e_keys 2
e2e_wait_for "Enter category number:"
e2e_keys 1 Enter
e2e_wait_for "CARRIAGE RETURN"
e2e_type "KIWI"
e2e_keys Enter
e2e_wait_for "servings"
e2e_keys 1 Enter
signal TERM
expect_end TERM
count="$(food_file_whole)"
case "$count" in
  4 | 5) ;;
  *) e2e_fail "DAIRY.DAT counts $count records after the store" ;;
esac
# Put the file back for the checks that follow.
{
  e2e_food_header 4
  e2e_food "MILK, WHOLE" 8.61 244 149
  e2e_food "CHEESE, CHEDDAR" 1 28.35 114
  e2e_food "EGG, WHOLE" 1.76 50 72
} >"$inst/FOOD/DAIRY.DAT"
expect_files_unchanged "the food file put back"

# 4. A window below 80 x 25 at a prompt: the notice; back at 80 x 25 the screen comes back and
# the keys work again.
for p in pantry needcalc; do
  run $p
  if [ $p = pantry ]; then e2e_wait_for "What do you want to do?"; else e2e_wait_for "REQUIREMENTS DETERMINATION"; fi
  e2e_resize 79 25
  e2e_wait_for "this one is 79 x 25"
  e2e_resize 80 24
  e2e_wait_for "this one is 80 x 24"
  e2e_keys 6  # keys do nothing while the terminal is too small
  e2e_resize 80 25
  if [ $p = pantry ]; then
    e2e_wait_for "What do you want to do?"
    e2e_keys 6
    e2e_wait_for "Enter category number:"
    e2e_expect_line "  1 DAIRY AND EGG PRODUCTS               2 PERSONAL ITEMS"
    e2e_keys A
    e2e_wait_for "What do you want to do?"
    e2e_keys 8
  else
    e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
    e2e_keys 1
    e2e_wait_for "Who would you like to work ?"
    e2e_run_line 2
    e2e_wait_for "Working files for  -BOB JONES"
    e2e_keys 7
  fi
  e2e_wait_for "CENTRAL MENU STARTED"
  e2e_wait_for "ended with status 0"
  e2e_wait_for "terminal modes restored"
  expect_files_unchanged "$p after the resize"
done

echo "PASS: signals_e2e"
