#!/bin/sh
# make run: makes the demo installation DIR with the programs in BIN the first time (and later
# completes it: a demo made before a program existed gains its link), then starts the central
# menu in it. The programs say themselves how they ended (a Ctrl-C, a missing
# program), so their exit status is not handed on to make, which would add an "Error" line.
# The demo holds the whole USDA table (README: Installation).
# Usage: run_demo.sh BIN DIR
bin="$1"
dir="$2"
if [ ! -f "$dir/DIETFIG.DAT" ]; then
  "$bin/nutralog-install" --foods whole "$dir" || exit 1
  printf '\nPress Enter to start the suite. '
  read _ || exit 0
elif [ ! -e "$dir/DIETLOG.EXE" ]; then
  "$bin/nutralog-install" "$dir" >/dev/null || exit 1
fi
cd "$dir" || exit 1
./HUBMENU.EXE
exit 0
