# Reliability runs, part of `make test`:
#   make test-asan     every test suite under AddressSanitizer and UndefinedBehaviorSanitizer
#                      (build/asan; leaks are reported by LeakSanitizer)
#   make test-tsan     the reliability suite (threads at work at once) under ThreadSanitizer
#                      (build/tsan)
#   make fuzz-smoke    the fuzz targets with clang (build/fuzz): first every committed corpus
#                      input once, then FUZZ_SECONDS of fuzzing per target
#   make fuzz-corpus   only the replay of the committed corpora
# Variables: FUZZ_SECONDS (default 40).

ASAN_DIR := build/asan
TSAN_DIR := build/tsan
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 40
FUZZ_TARGETS := tgt_stn_info stn_info stn_type_info sys_stn_info server_list \
  tgt_round_trip stn_round_trip fault_records capi_edits
# Crash reports of the clang builds name functions and lines only through llvm-symbolizer.
FUZZ_ENV := ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-14
ASAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
TSAN_FLAGS := -fsanitize=thread

.PHONY: test-reliability test-asan test-tsan fuzz-build fuzz-corpus fuzz-smoke clean-reliability

test-reliability: test-asan test-tsan fuzz-smoke

# The package test builds a consumer without the sanitizers, so the install rules are off here.
test-asan: deps
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DZELCFG_INSTALL=OFF \
	  -DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" -DCMAKE_C_FLAGS="$(ASAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(ASAN_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(ASAN_FLAGS)"
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN_DIR) $(CTEST_FLAGS)

test-tsan: deps
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DZELCFG_INSTALL=OFF \
	  -DZELCFG_BUILD_TOOLS=OFF -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)" -DCMAKE_C_FLAGS="$(TSAN_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(TSAN_FLAGS)" -DCMAKE_SHARED_LINKER_FLAGS="$(TSAN_FLAGS)"
	cmake --build $(TSAN_DIR) --target zelcfg_reliability_tests -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(TSAN_DIR) -R '^reliability$$' $(CTEST_FLAGS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DZELCFG_BUILD_FUZZ=ON \
	  -DZELCFG_BUILD_TESTS=OFF -DZELCFG_BUILD_TOOLS=OFF -DZELCFG_INSTALL=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz-corpus: fuzz-build
	$(FUZZ_ENV) ctest --test-dir $(FUZZ_DIR)/fuzz $(CTEST_FLAGS)

# New inputs go to $(FUZZ_DIR)/corpus/<target> (the committed seeds are only read); a crash
# leaves its input in $(FUZZ_DIR)/artifacts/ and fails the run.
fuzz-smoke: fuzz-corpus
	@mkdir -p $(FUZZ_DIR)/artifacts
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	  echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_ENV) $(FUZZ_DIR)/fuzz/zelcfg_fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -print_final_stats=1 -dict=fuzz/zelcfg.dict -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- \
	    $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t 2>$(FUZZ_DIR)/fuzz-$$t.log \
	    || { tail -40 $(FUZZ_DIR)/fuzz-$$t.log; exit 1; }; \
	  grep -h 'stat::number_of_executed_units' $(FUZZ_DIR)/fuzz-$$t.log; \
	done

clean-reliability:
	rm -rf $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
