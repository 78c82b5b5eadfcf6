# One-command build and test of ZelCfg on Debian 12:
#   make demo          build the zelcfg tool and run it on the example files
#   make test          install what is missing (as root), then build and test everything:
#                      native, win32 under Wine, the Release DLL, sanitizers, fuzzing
#   make test-native   the native Linux build only (build/native, BUILD_TYPE)
#   make test-win32    the 32-bit Windows DLL, cross-built and tested under Wine (build/win32,
#                      BUILD_TYPE)
#   make test-release  the Release DLL as it ships (build/win32-release) under Wine: its export
#                      table, a caller that loads it by name, the C++ example caller (load,
#                      edit, save) and the comparison suite
#   make build-native  the library and the zelcfg tool as they are installed: Release, in
#                      build/native-release (then cmake --install build/native-release)
#   make build-win32   zelcfg.dll, its import library and zelcfg.exe as they ship: Release, in
#                      build/win32-release/bin
#   make deps          only check and install the packages
#   make check-packages  check that the package list brings every file the build folders used
#   make docs          the API reference of the public headers (build/docs/html/index.html)
#   make package       the Debian packages libzelcfg0, libzelcfg-dev and zelcfg (build/packages),
#                      checked with lintian
#   make test-packages the packages built, installed and used on a new Debian 12 root
#                      (commit first: the root gets a clone of the committed HEAD)
#   make dist-win32    the Windows release archive zelcfg-VERSION-win32.zip and its SHA-256
#                      file (build/packages)
#   make test-dist-win32  the archive unpacked and used under Wine with a new prefix
#   make vsix          the VS Code extension zelcfg-VERSION.vsix with the Linux and Windows
#                      builds of zelcfg inside (build/packages)
#   make test-vsix     the .vsix installed into a clean extensions folder and used
#   make vim-syntax    editors/vim/syntax/zelcfg.vim again from the TextMate grammar
#   make clean         remove the build folders
# Variables: JOBS (parallel jobs, default: all cores), BUILD_TYPE (type of the test builds
# build/native and build/win32, default Debug; what is installed and shipped is always Release).

SHELL := /bin/bash
# No "Entering directory" lines from the makes that CMake's build runs.
MAKEFLAGS += --no-print-directory
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD_TYPE ?= Debug
NATIVE_DIR := build/native
WIN32_DIR := build/win32
NATIVE_RELEASE_DIR := build/native-release
WIN32_RELEASE_DIR := build/win32-release
WIN32_TOOLCHAIN := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake
CTEST_FLAGS := --output-on-failure -j $(JOBS)

# Debian packages that the builds, tests, tools, benchmarks and fuzzers need. Recommended
# packages are not installed, so every package used is named or a dependency of one named;
# `make check-packages` (part of `make test`) finds the owner of every file the builds used.
PACKAGES := cmake g++ make pkg-config python3 libgtest-dev libgmock-dev googletest \
  libbenchmark-dev clang-14 libfuzzer-14-dev libclang-rt-14-dev llvm-14 nlohmann-json3-dev \
  rapidjson-dev libcli11-dev g++-mingw-w64-i686 mingw-w64 wine wine32:i386 chromium git neovim nodejs \
  vim-nox python3-jsonschema lld-14 doxygen python3-pytest python3-venv python3-setuptools \
  python3-wheel python3-pip strace help2man zsh fish pre-commit libtomlplusplus-dev locales time
# npm for the editor packages' tests: Debian's package only where no npm is installed yet (a
# Node.js from another source brings its own, which Debian's npm would conflict with).
NPM_PACKAGE := npm
# Programs that the Makefile and its scripts run besides those that CMake finds.
PROGRAMS := cmake ctest python3 flock git nvim node llvm-symbolizer-14 vim chromium doxygen

.PHONY: test test-native test-win32 test-release build-native build-win32 configure-native \
  configure-win32 configure-native-release configure-win32-release deps check-packages clean \
  demo docs package test-packages dist-win32 test-dist-win32 vsix test-vsix vim-syntax

# The package check comes last (make takes prerequisites in order): it reads the build
# folders that the others made, and still runs under make -k when a suite has failed.
test: test-native test-win32 test-release test-reliability check-packages

# Quick when everything is present: one dpkg query. As root the missing packages are
# installed; otherwise the exact command is printed and the build stops.
deps:
	@npm=; command -v npm >/dev/null 2>&1 || npm=$(NPM_PACKAGE); \
	if [ -z "$$npm" ] && dpkg -s $(PACKAGES) >/dev/null 2>&1; then exit 0; fi; \
	if [ "$$(id -u)" != 0 ]; then \
	  echo "Missing packages. Install them with:"; \
	  echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install -y --no-install-recommends $(PACKAGES) $$npm"; \
	  exit 1; \
	fi; \
	set -e; \
	dpkg --add-architecture i386; \
	apt-get update; \
	DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $(PACKAGES) $$npm

# The test builds.
configure-native: deps
	cmake -S . -B $(NATIVE_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure-win32: deps
	cmake -S . -B $(WIN32_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WIN32_TOOLCHAIN)

test-native: configure-native
	cmake --build $(NATIVE_DIR) -j $(JOBS)
	ctest --test-dir $(NATIVE_DIR) $(CTEST_FLAGS)

# The builds that are installed and shipped: the library, its header, the tool and the
# toolkit's C library that the tool's package carries beside it.
SHIPPED_TARGETS := zelcfg zelcfg_tool zelcfg_toolkit_c

configure-native-release: deps
	cmake -S . -B $(NATIVE_RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release

configure-win32-release: deps
	cmake -S . -B $(WIN32_RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release $(WIN32_TOOLCHAIN)

build-native: configure-native-release
	cmake --build $(NATIVE_RELEASE_DIR) -j $(JOBS) --target $(SHIPPED_TARGETS)

build-win32: configure-win32-release
	cmake --build $(WIN32_RELEASE_DIR) -j $(JOBS) --target $(SHIPPED_TARGETS)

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
test-win32: configure-win32
	cmake --build $(WIN32_DIR) -j $(JOBS)
	status=0; ctest --test-dir $(WIN32_DIR) $(CTEST_FLAGS) || status=$$?; \
	$(WIN32_DIR)/wine-run.sh --stop; exit $$status

# Doxygen reads the headers' contract comments; any warning fails the build of the reference.
DOCS_DIR := build/docs

docs: deps
	mkdir -p $(DOCS_DIR)
	ZELCFG_SOURCE=$(CURDIR) ZELCFG_DOCS_OUT=$(CURDIR)/$(DOCS_DIR) doxygen docs/Doxyfile
	@echo "API reference: $(DOCS_DIR)/html/index.html"

# What users get, tested once: the Release DLL's export table, the suite that loads it by name
# and calls it through pointers as the manager's C programs do, the C++ example caller (load,
# edit, save, load back) and the comparison report suite, in both languages.
RELEASE_TEST_TARGETS := zelcfg zelcfg_exports_tests zelcfg_edit_config zelcfg_compare_tests
RELEASE_TESTS := export_table|exports|exports_ja|example_edit_config|compare|compare_ja

test-release: configure-win32-release
	cmake --build $(WIN32_RELEASE_DIR) -j $(JOBS) --target $(RELEASE_TEST_TARGETS)
	status=0; ctest --test-dir $(WIN32_RELEASE_DIR) $(CTEST_FLAGS) -R '^($(RELEASE_TESTS))$$' \
	  || status=$$?; $(WIN32_RELEASE_DIR)/wine-run.sh --stop; exit $$status

# Every configured build folder: the owner of each file it used must be installed by PACKAGES.
check-packages:
	python3 mk/check_packages.py --packages "$(PACKAGES)" --programs "$(PROGRAMS)" \
	  $(patsubst %/CMakeCache.txt,%,$(wildcard build/*/CMakeCache.txt))

clean:
	rm -rf $(NATIVE_DIR) $(WIN32_DIR) $(NATIVE_RELEASE_DIR) $(WIN32_RELEASE_DIR) $(DEB_DIR) $(VSIX_WORK) \
	  $(PACKAGES_DIR)

include mk/packages.mk
include mk/reliability.mk
include mk/bench.mk
