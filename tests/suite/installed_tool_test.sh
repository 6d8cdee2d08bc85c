#!/usr/bin/env bash
# cmake --install puts every program, the nutralog tool and a manual page for each of its
# commands (and the installer) under the prefix; each page renders without warnings in 80
# columns, the installed installer links all four programs and installs either food table, and
# the installed tool works on the installation it made.
set -euo pipefail
export LC_ALL=C.UTF-8
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for page in nutralog nutralog-export-foods nutralog-export-diary nutralog-export-requirements \
            nutralog-report nutralog-import-foods nutralog-export-meals nutralog-import-meals \
            nutralog-persons nutralog-install; do
  file="$prefix/share/man/man1/$page.1"
  [ -f "$file" ] || fail "no manual page $page.1"
  warnings=$(groff -man -Tutf8 -ww -z "$file" 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  text=$(MANWIDTH=80 man -l "$file" 2>/dev/null)
  echo "$text" | grep -q "^NAME" || fail "$page.1 does not render"
  while IFS= read -r line; do  # characters, not bytes: the pages hold typographic quotes
    [ "${#line}" -le 80 ] || fail "$page.1 has a line wider than 80 columns: $line"
  done <<< "$text"
done

for program in hubmenu pantry needcalc dietlog nutralog-install nutralog; do
  [ -x "$prefix/bin/$program" ] || fail "cmake --install puts no $program into bin"
done
"$prefix/bin/nutralog" --help | grep -q "^Usage: nutralog COMMAND" || fail "nutralog --help"
"$prefix/bin/nutralog-install" --master-password SECRET "$prefix/home" >/dev/null
for link in HUBMENU PANTRY NEEDCALC DIETLOG; do
  [ -x "$prefix/home/$link.EXE" ] || fail "the installed installer made no working $link.EXE"
done
[ -f "$prefix/home/FOOD/DAIRY.DSC" ] || fail "the installed installer wrote no USDA descriptions"
"$prefix/bin/nutralog-install" --foods whole --master-password SECRET "$prefix/whole" >/dev/null ||
  fail "the installed installer cannot install the whole table"
[ "$(find "$prefix/whole/FOOD" -name '*.DAT' | wc -l)" -eq 43 ] ||
  fail "the whole table's installation has not CATTY.DAT, 41 food files and the personal one"
"$prefix/bin/nutralog" export-foods -c DAIRY -o "$prefix/dairy.csv" "$prefix/home"
sed -n 2p "$prefix/dairy.csv" | grep -q "^DAIRY AND EGG PRODUCTS,DAIRY," ||
  fail "the installed tool's export"
echo "ok"
