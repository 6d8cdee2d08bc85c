#!/bin/sh
# Minimises every fuzz target's seed corpus in tests/fuzz/corpus/: libFuzzer's merge (the fuzz
# preset's targets, in $1) picks into a fresh directory the fewest seeds that reach every
# coverage feature the whole corpus reaches; the seeds it picks stay under their names, the
# others are removed (a seed that is the copy of another too).
set -eu
bin=${1:-build/fuzz/bin}
for target in "$bin"/fuzz_*; do
  name=${target##*/fuzz_}
  seeds=tests/fuzz/corpus/$name
  [ -d "$seeds" ] || continue
  fresh=$(mktemp -d)
  "$target" -merge=1 -timeout=60 -rss_limit_mb=4096 "$fresh" "$seeds" >"$fresh.log" 2>&1 || {
    echo "$name: the merge failed, see $fresh.log" >&2
    exit 1
  }
  before=$(ls "$seeds" | wc -l)
  for seed in "$seeds"/*; do
    hash=$(sha1sum "$seed" | cut -d' ' -f1)
    if [ -e "$fresh/$hash" ]; then rm "$fresh/$hash"; else rm "$seed"; fi
  done
  echo "$name: $before seeds, $(ls "$seeds" | wc -l) kept"
  rm -rf "$fresh" "$fresh.log"
done
