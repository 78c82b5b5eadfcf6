# One-command build and test of both builds of ZelCfg on Debian 12:
#   make test          install what is missing (as root), build and test native and win32
#   make test-native   the native Linux build only (build/native)
#   make test-win32    the 32-bit Windows DLL, cross-built and tested under Wine (build/win32)
#   make deps          only check and install the packages
#   make demo          build the zelcfg tool and run it on the example files
#   make clean         remove both build folders
# Variables: JOBS (parallel jobs, default: all cores), BUILD_TYPE (default Debug).

SHELL := /bin/bash
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= Debug
NATIVE_DIR := build/native
WIN32_DIR := build/win32
CTEST_FLAGS := --output-on-failure -j $(JOBS)

# Debian packages that the builds, tests, tools, benchmarks and fuzzers need.
PACKAGES := cmake g++ make pkg-config libgtest-dev googletest libbenchmark-dev \
  strace clang-14 libfuzzer-14-dev libclang-rt-14-dev nlohmann-json3-dev libcli11-dev \
  g++-mingw-w64-i686 mingw-w64 wine wine32:i386 chromium git python3 neovim nodejs \
  vim-nox python3-jsonschema
# npm for the editor packages' tests: Debian's package only where no npm is installed yet (a
# Node.js from another source brings its own, which Debian's npm would conflict with).
NPM_PACKAGE := npm

.PHONY: test test-native test-win32 build-native build-win32 configure-native \
  configure-win32 deps clean demo

test: test-native test-win32 test-reliability

# Quick when everything is present: one dpkg query. As root the missing packages are
# installed; otherwise the exact command is printed and the build stops.
deps:
	@npm=; command -v npm >/dev/null 2>&1 || npm=$(NPM_PACKAGE); \
	if [ -z "$$npm" ] && dpkg -s $(PACKAGES) >/dev/null 2>&1; then exit 0; fi; \
	if [ "$$(id -u)" != 0 ]; then \
	  echo "Missing packages. Install them with:"; \
	  echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install -y $(PACKAGES) $$npm"; \
	  exit 1; \
	fi; \
	set -e; \
	dpkg --add-architecture i386; \
	apt-get update; \
	DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $(PACKAGES) $$npm

configure-native: deps
	cmake -S . -B $(NATIVE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure-win32: deps
	cmake -S . -B $(WIN32_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake

build-native: configure-native
	cmake --build $(NATIVE_DIR) -j $(JOBS)

build-win32: configure-win32
	cmake --build $(WIN32_DIR) -j $(JOBS)

test-native: build-native
	ctest --test-dir $(NATIVE_DIR) $(CTEST_FLAGS)

# Builds the native library and the zelcfg tool, then runs the tool on the example files: a
# check of a clean and a faulty target station file (the library's fault report) and a
# comparison of two target station files (the report on standard output).
ZELCFG_TOOL := $(NATIVE_DIR)/tools/zelcfg/zelcfg

demo: configure-native
	cmake --build $(NATIVE_DIR) -j $(JOBS) --target zelcfg_tool
	@echo; echo '$$ zelcfg check examples/target_plant.cfg examples/target_with_faults.cfg'
	@$(ZELCFG_TOOL) check examples/target_plant.cfg examples/target_with_faults.cfg; \
	  echo "(exit status $$?: 0 clean, 1 faults found, 2 unusable input)"
	@echo; echo '$$ zelcfg compare examples/target_one_station.cfg examples/target_plant.cfg'
	@$(ZELCFG_TOOL) compare examples/target_one_station.cfg examples/target_plant.cfg; \
	  echo "(exit status $$?: 0 identical, 1 different, 2 not compared)"

# The Wine server of the test prefix lingers a few seconds after the last program; wait for
# it so that nothing of the run outlives make.
test-win32: build-win32
	status=0; ctest --test-dir $(WIN32_DIR) $(CTEST_FLAGS) || status=$$?; \
	$(WIN32_DIR)/wine-run.sh --stop; exit $$status

clean:
	rm -rf $(NATIVE_DIR) $(WIN32_DIR)

include mk/reliability.mk
include mk/bench.mk
