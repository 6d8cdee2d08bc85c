#!/usr/bin/env bash
# Instructions per frame under callgrind: the frame encoder (AnsiFrameEncoder::Frame) and
# ncurses' update (doupdate) over the same recorded frame sequences (nutralog-bench --play).
# $1: the measuring tool. Needs valgrind.
set -euo pipefail
tool="${1:?usage: $0 path/to/nutralog-bench}"
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
names=("one cell" "one row" "a page" "full repaint")
# Instructions of the collected function per frame played.
per_frame() {
  local play="$1" collect="$2" frames total
  frames="$(valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect="$collect" \
    "$tool" --play="$play" 2>/dev/null | grep -oE '^-?[0-9]+')"
  frames="${frames#-}"
  total="$(callgrind_annotate "$out/cg" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')"
  echo $((total / frames))
}
printf '%-14s %14s %14s %6s\n' "sequence" "encoder" "ncurses" "ratio"
for i in 0 1 2 3; do
  ours="$(per_frame "$i" 'nutra::AnsiFrameEncoder::Frame*')"
  theirs="$(per_frame "$i,ncurses" 'doupdate_sp')"
  printf '%-14s %14s %14s %6.2f\n' "${names[$i]}" "$ours" "$theirs" "$(echo "$ours / $theirs" | bc -l)"
done
