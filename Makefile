# Thin wrapper over the CMake presets; see README.md.
# Parallel jobs: the processors nproc reports, at most 4 (containers often report the host's).
JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ $$n -gt 4 ] && n=4; echo $$n)
FUZZ_SECONDS ?= 300
SOAK_KEYS ?= 5000000
RACE_REPEATS ?= 50

.PHONY: build test run fuzz fuzz-minimise soak race bench clean

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test:
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

run: build
	@sh suite/run_demo.sh build/bin demo

# Long runs: every fuzz target under libFuzzer (clang) for FUZZ_SECONDS each, and the
# random-key soak over SOAK_KEYS keys per program.
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@set -e; for t in build/fuzz/bin/fuzz_*; do \
	  n=$${t##*/fuzz_}; mkdir -p build/fuzz/corpus/$$n; \
	  echo "== $$n"; $$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    build/fuzz/corpus/$$n tests/fuzz/corpus/$$n; done

# The seed corpora cut to the seeds that add coverage (libFuzzer's merge).
fuzz-minimise:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	sh tests/fuzz/minimise_corpus.sh build/fuzz/bin

soak:
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target soak
	build/test/bin/soak --program pantry --keys $(SOAK_KEYS)
	build/test/bin/soak --program needcalc --keys $(SOAK_KEYS)
	build/test/bin/soak --program dietlog --keys $(SOAK_KEYS)

# Two processes adding categories, foods and persons at once, over RACE_REPEATS installations:
# through the records layer, and as PANTRY and NEEDCALC sessions.
race:
	cmake --preset test
	cmake --build --preset test -j $(JOBS) --target records_tests reliability_tests
	RACE_REPEATS=$(RACE_REPEATS) build/test/bin/records_tests --gtest_filter='RaceTest.*'
	RACE_REPEATS=$(RACE_REPEATS) build/test/bin/reliability_tests --gtest_filter='ProgramRaceTest.*'

bench:
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	build/bench/bin/nutralog-bench
	@if command -v valgrind >/dev/null; then bench/instructions_per_frame.sh build/bench/bin/nutralog-bench; \
	else echo "(valgrind is not installed: no instruction counts per frame)"; fi

clean:
	rm -rf build
