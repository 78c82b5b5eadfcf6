# make bench: builds the benchmarks in optimised builds, natively (build/bench) and against the
# Windows DLL (build/bench-win32, run under Wine), and runs them:
#   1. zelcfg_bench (Google Benchmark, native) with its ratio and heap figures;
#   2. zelcfg_ratios on both builds, every piece of work beside its floor, alternating in one
#      run, then both tables side by side;
#   3. `zelcfg check` of the largest file against Python's csv module;
#   4. the comparison views of `zelcfg compare` against the library's report;
#   5. the language server's diagnostics after a change of the largest files against the
#      library's check of the same bytes, both builds (bench-lsp; aim: 1.5x);
#   6. what recognising a file's kind costs `zelcfg check` (time against --kind, memory on
#      one long line);
#   7. `make bench-tool`: the tool's check, show, fmt and compare against the library call
#      each makes, whole processes, to a file, a pipe, a console (a pseudo-terminal; under
#      Wine a Wine console on it) and the null device, both builds side by side (time and
#      peak memory, goal 1.5).
#   BENCH_FLAGS   flags of zelcfg_bench (default: 5 repetitions, medians only)
#   RATIO_FLAGS   flags of zelcfg_ratios (default: 11 rounds)
BENCH_DIR := build/bench
BENCH_WIN32_DIR := build/bench-win32
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
RATIO_FLAGS ?= --rounds=11

.PHONY: bench bench-ratios bench-lsp bench-tool

# The Release builds with the benchmarks: native, and Windows with its tool (bench-ratios
# configures the Windows build without).
BENCH_CONFIGURE = cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZELCFG_BUILD_BENCH=ON \
  -DZELCFG_BUILD_TESTS=OFF
BENCH_WIN32_TOOL_CONFIGURE = cmake -S . -B $(BENCH_WIN32_DIR) -DCMAKE_BUILD_TYPE=Release \
  -DZELCFG_BUILD_BENCH=ON -DZELCFG_BUILD_TESTS=OFF -DZELCFG_BUILD_TOOLS=ON \
  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZELCFG_BUILD_BENCH=ON \
	  -DZELCFG_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) --target zelcfg_bench zelcfg_ratios zelcfg_tool -j $(JOBS)
	$(BENCH_DIR)/bench/zelcfg_bench $(BENCH_FLAGS)
	$(MAKE) --no-print-directory bench-ratios
	bench/compare_python.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench
	bench/compare_views.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench
	$(MAKE) --no-print-directory bench-lsp
	bench/kind_detection.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench
	$(MAKE) --no-print-directory bench-tool

# The ratio program of both builds; the Wine server of the prefix is waited for at the end.
bench-ratios: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZELCFG_BUILD_BENCH=ON \
	  -DZELCFG_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) --target zelcfg_ratios -j $(JOBS)
	cmake -S . -B $(BENCH_WIN32_DIR) -DCMAKE_BUILD_TYPE=Release -DZELCFG_BUILD_BENCH=ON \
	  -DZELCFG_BUILD_TESTS=OFF -DZELCFG_BUILD_TOOLS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-i686.cmake
	cmake --build $(BENCH_WIN32_DIR) --target zelcfg_ratios -j $(JOBS)
	$(BENCH_DIR)/bench/zelcfg_ratios $(RATIO_FLAGS) --table=$(BENCH_DIR)/ratios.tsv
	status=0; $(BENCH_WIN32_DIR)/wine-run.sh $(BENCH_WIN32_DIR)/bin/zelcfg_ratios.exe \
	  $(RATIO_FLAGS) --table=$(BENCH_WIN32_DIR)/ratios.tsv || status=$$?; \
	$(BENCH_WIN32_DIR)/wine-run.sh --stop; exit $$status
	@echo; echo "Both builds side by side (each ratio measured in one run, work and floor alternating):"
	@bench/side_by_side.py $(BENCH_DIR)/ratios.tsv $(BENCH_WIN32_DIR)/ratios.tsv

# The tool against the library call each command makes, both Release builds (the ratios are
# reported, not enforced: the exit status is that of the runs).
bench-tool: deps
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_DIR) --target zelcfg_bench zelcfg_tool zelcfg_tool_floor -j $(JOBS)
	$(BENCH_WIN32_TOOL_CONFIGURE)
	cmake --build $(BENCH_WIN32_DIR) --target zelcfg_tool zelcfg_tool_floor -j $(JOBS)
	bench/tool_ratios.py --bench $(BENCH_DIR)/bench/zelcfg_bench \
	  --native $(BENCH_DIR)/tools/zelcfg/zelcfg $(BENCH_DIR)/bench/zelcfg_tool_floor \
	  --win32 $(BENCH_WIN32_DIR)/bin/zelcfg.exe $(BENCH_WIN32_DIR)/bin/zelcfg_tool_floor.exe \
	  --wine-run $(BENCH_WIN32_DIR)/wine-run.sh || true
	$(BENCH_WIN32_DIR)/wine-run.sh --stop

# The language server's change against the library's check, native and the Release exe
# under Wine (the Windows build with its tool: bench-ratios builds it without).
bench-lsp: deps
	$(BENCH_CONFIGURE)
	cmake --build $(BENCH_DIR) --target zelcfg_bench zelcfg_check_clock zelcfg_tool -j $(JOBS)
	$(BENCH_WIN32_TOOL_CONFIGURE)
	cmake --build $(BENCH_WIN32_DIR) --target zelcfg_check_clock zelcfg_tool -j $(JOBS)
	status=0; /usr/bin/python3 bench/lsp_latency.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --clock $(BENCH_DIR)/bench/zelcfg_check_clock --win32 $(BENCH_WIN32_DIR) \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench || status=$$?; \
	$(BENCH_WIN32_DIR)/wine-run.sh --stop; exit $$status
