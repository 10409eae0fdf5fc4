# The everyday commands. Each does its whole set-up; CMake does the building.

PRESET ?= release
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

.PHONY: build test run setup fuzz format check-format lint clean

build: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS)

test: build
	ctest --preset $(PRESET) --parallel $(JOBS)

run: setup
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET) --parallel $(JOBS) --target gearbox
	build/$(PRESET)/examples/gearbox build/gearbox

# FUZZ_SECONDS=600 runs each fuzz target for ten minutes.
fuzz:
	@scripts/install-packages clang-16 libclang-rt-16-dev cmake ninja-build pkgconf liblua5.4-dev \
		libpugixml-dev
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS)

setup:
	@scripts/install-packages

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

# The folder build/lint is configured for its list of compile commands and never built, so it has
# no precompiled headers. Clang compiles there, so that the fuzz targets are among the sources.
lint: setup
	@scripts/install-packages clang-16 clang-tidy-16
	cmake --preset lint
	run-clang-tidy-16 -p build/lint -quiet -j $(JOBS)

clean:
	rm -rf build
