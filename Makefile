# Thin wrapper over the CMake presets; see README.md.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: build test run clean

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test:
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

run: build
	@if [ ! -f demo/DIETFIG.DAT ]; then build/bin/nutralog-install demo; fi
	cd demo && ./HUBMENU.EXE

clean:
	rm -rf build
