# The everyday commands. Each does its whole set-up; CMake does the building.

PRESET ?= release
JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build test run setup format check-format clean

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS)

run: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target gearbox
	build/$(PRESET)/examples/gearbox build/gearbox

setup:
	@scripts/install-packages

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
