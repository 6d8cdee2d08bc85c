#!/usr/bin/env bash
# A new user on a real terminal (tmux, 80 x 25, UTF-8): the installer asks for the master
# password twice without showing it; in NEEDCALC a person typed as "müller" is stored as
# MÜLLER, and the files of the person, as ls shows them in the shell, have UTF-8 names
# (MÜLL2.PRS); her printed report in LPT1.TXT is UTF-8, and the nutralog tool names her in
# UTF-8.
# Usage: non_ascii_person_e2e.sh <directory of the built programs>
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"
for p in nutralog nutralog-install needcalc; do
  [ -x "$E2E_BIN/$p" ] || e2e_fail "no program $E2E_BIN/$p"
done

e2e_start_shell "$E2E_WORK"
e2e_run_line "export PATH=$E2E_BIN:\$PATH; nutralog-install --password-stdin demo >install.log; echo installed \$?"
e2e_wait_for "Master password (1 to 8 characters):"
e2e_run_line "secret"
e2e_wait_for "Once more:"
e2e_run_line "secret"
e2e_wait_for "installed 0" 20
if e2e_screen | grep -q "secret"; then e2e_fail "the password was shown as it was typed"; fi
if grep -q "SECRET" "$E2E_WORK/install.log"; then e2e_fail "the report shows the password"; fi
# The master password opens the tool's protected data later on: it is SECRET.

e2e_run_line "clear; cd demo && ./NEEDCALC.EXE"
e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
e2e_keys 2
e2e_wait_for "ADD A NEW PERSON TO THE FILE"
e2e_run_line "müller"
e2e_wait_for "First Name"
e2e_run_line "anna"
e2e_wait_for "Put in a password (8 characters max)"
e2e_run_line "pw"
e2e_wait_for "Use Metric System (Y/N)"
e2e_keys Enter
e2e_wait_for "Working files for  -ANNA                     MÜLLER"
e2e_keys 6
e2e_wait_for "REQUIREMENTS TO PRINTER? (Y/N)"
e2e_keys y
e2e_wait_for "REQUIREMENTS DETERMINATION/MODIFICATION"
e2e_keys C-c
e2e_wait_for '$'

e2e_run_line "clear; ls PERSONS; grep -c 'ANNA *MÜLLER' LPT1.TXT"
e2e_expect_line "DIETPRS.PRS  MÜLL2.PRS"
e2e_expect_line "1"
e2e_run_line "clear; nutralog persons . | cat; nutralog export-requirements -p 'anna müller' . </dev/null; echo status \$?"
e2e_expect_line "   2  MÜLL2     ANNA MÜLLER  (password)"
e2e_wait_for "nutralog: export-requirements: ANNA MÜLLER's data is protected by a password"
e2e_wait_for "status 1"
e2e_run_line "clear; echo secret | nutralog export-requirements -p 2 --password-stdin . | head -2"
e2e_expect_line "entry,key,name,unit,manual,allowance"
echo "PASS: non_ascii_person_e2e"
