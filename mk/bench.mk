# make bench: builds the benchmarks in an optimised build (build/bench) and runs them, then
# times `zelcfg check` of the largest file against Python's csv module and the comparison
# views of `zelcfg compare` against the library's report.
#   BENCH_FLAGS   flags of zelcfg_bench (default: 5 repetitions, medians only)
BENCH_DIR := build/bench
BENCH_FLAGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

.PHONY: bench

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZELCFG_BUILD_BENCH=ON \
	  -DZELCFG_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR) --target zelcfg_bench zelcfg_tool -j $(JOBS)
	$(BENCH_DIR)/bench/zelcfg_bench $(BENCH_FLAGS)
	bench/compare_python.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench
	bench/compare_views.py --zelcfg $(BENCH_DIR)/tools/zelcfg/zelcfg \
	  --bench $(BENCH_DIR)/bench/zelcfg_bench
