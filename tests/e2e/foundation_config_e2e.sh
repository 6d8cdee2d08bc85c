#!/usr/bin/env bash
# PANTRY on a real 80 x 25 terminal (tmux) in a directory without DIETFIG.DAT: the missing-file
# dialogue with its texts, F lists the directory, another key gives the red warning, a key ends
# the program, and the shell gets its terminal back - also after SIGTERM, SIGHUP,
# SIGQUIT and Ctrl-C at the dialogue and after a failure report; a terminal too small for the
# screen gets a notice until it is enlarged.
# $1 is the directory of the built programs.
set -u
. "$(dirname "$0")/lib.sh"
e2e_init "${1:-}"

pantry="$E2E_BIN/pantry"
[ -x "$pantry" ] || e2e_fail "no program $pantry"

inst="$E2E_WORK/inst"
tools="$E2E_WORK/tools"
mkdir -p "$inst/FOOD" "$tools"
: >"$inst/README.TXT"

# The program runs under the pid it writes down (exec keeps it), so the test can signal it.
cat >"$tools/run.sh" <<EOF
#!/bin/sh
echo \$\$ >"$E2E_WORK/pid"
exec "$pantry"
EOF
e2e_write_ttycheck "$tools/ttycheck.sh"
run_line="sh $tools/run.sh; echo \"ended with status \$?\"; sh $tools/ttycheck.sh"

e2e_start_shell "$inst"
e2e_run_line "sh $tools/ttycheck.sh"
e2e_wait_for "terminal modes restored"

# 1. The dialogue, F, the red warning, the end.
e2e_run_line "clear; $run_line"
e2e_wait_for "is not on this disk"
e2e_expect_line "DIETFIG.DAT, the program to  configure NUTRALOG,  is not on this disk"
e2e_expect_line "Please put in the disk with DIETFIG.DAT and press RETURN"
e2e_expect_line "                OR"
e2e_expect_line "Press   F   to see the files on the disk"
e2e_expect_line "Press       any other key to exit this segment"
[ "$(e2e_row 1 | sed 's/ *$//')" = "" ] || e2e_fail "row 1 of the dialogue is not empty"
# Grey on black: in tmux (no erasing in colour) the terminal's own default colours (39).
e2e_expect_colour "Please put in the disk" 39

e2e_keys f
e2e_wait_for "You are looking for DIETFIG.DAT.  If it is here press RETURN"
e2e_screen | grep -q "FOOD <DIR>" || e2e_fail "the listing does not show FOOD <DIR>"
e2e_screen | grep -qF "README.TXT" || e2e_fail "the listing does not show README.TXT"
e2e_expect_line "Press   F   to see the files on the disk"

e2e_keys x
e2e_wait_for "Without a configuration file, nothing will work"
e2e_expect_line " Without a configuration file, nothing will work"
e2e_expect_line " Please find the configuration file and try again"
e2e_expect_line "Press any key"
e2e_expect_colour "Without a configuration file" 31
e2e_expect_colour "Please find the configuration file" 31
e2e_expect_colour "Press any key" 31
if e2e_screen | grep -qF "ended with status"; then e2e_fail "the program ended before the key"; fi

e2e_keys q
e2e_wait_for "ended with status 1"
e2e_wait_for "terminal modes restored"
# The last screen stays in the shell, as a DOS program leaves it.
e2e_expect_line " Without a configuration file, nothing will work"

# 2. SIGTERM, SIGHUP and SIGQUIT at the dialogue: the terminal is restored, the program dies of
# the signal.
for sig in TERM:143 HUP:129 QUIT:131; do
  e2e_run_line "clear; $run_line"
  e2e_wait_for "is not on this disk"
  kill -"${sig%%:*}" "$(cat "$E2E_WORK/pid")" || e2e_fail "cannot signal the program"
  e2e_wait_for "ended with status ${sig##*:}"
  e2e_wait_for "terminal modes restored"
done

# 3. Ctrl-C at the dialogue ends the program at once, without a screen of its own.
e2e_run_line "clear; $run_line"
e2e_wait_for "is not on this disk"
e2e_keys C-c
e2e_wait_for "ended with status 130"
e2e_wait_for "terminal modes restored"
if e2e_screen | grep -qF "Without a configuration file"; then e2e_fail "Ctrl-C showed the warning"; fi

# 4. A terminal too small: a notice names both sizes; once enlarged, the program goes on.
e2e_run_line "clear"
e2e_resize 60 20
e2e_run_line "$run_line"
e2e_wait_for "this one is 60 x 20"
e2e_screen | grep -qF "80 x 25" || e2e_fail "the notice does not name the size needed"
e2e_resize 80 25
e2e_wait_for "is not on this disk"
e2e_expect_line "DIETFIG.DAT, the program to  configure NUTRALOG,  is not on this disk"
e2e_keys Escape
e2e_wait_for "Without a configuration file, nothing will work"
e2e_keys Enter
e2e_wait_for "ended with status 1"
e2e_wait_for "terminal modes restored"

# 5. A failure other than a missing file (here a directory in the configuration file's place)
# ends the program with a report in the shell, after the terminal is restored.
mkdir "$inst/DIETFIG.DAT"
e2e_run_line "clear; $run_line"
e2e_wait_for "ended with status 2"
e2e_wait_for "terminal modes restored"
e2e_screen | grep -F "PANTRY: error 75" | grep -qF "DIETFIG.DAT" ||
  e2e_fail "no failure report naming the error and the file"
rmdir "$inst/DIETFIG.DAT"

echo "PASS: foundation_config_e2e"
