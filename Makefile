# The everyday commands. Each installs what it needs; the build itself is CMake's.

TEST_PRESETS := linux windows asan tsan
FUZZ_SECONDS := 1200

PACKAGES := cmake dpkg-dev g++ googletest libapr1-dev ninja-build pkg-config tzdata
PACKAGES_windows := clang g++-mingw-w64-x86-64-posix lld wine wine64
PACKAGES_bench := libbenchmark-dev
PACKAGES_fuzz := clang libclang-rt-dev llvm

# What the programs of a preset run under.
LAUNCHER_windows := scripts/with-wine
LAUNCHER_asan := scripts/with-fixed-layout --probe build/asan/tests/start_probe
LAUNCHER_tsan := scripts/with-fixed-layout --probe build/tsan/tests/start_probe

SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

MAKEFLAGS += --no-print-directory
.PHONY: test demo demo-windows bench fuzz format lint clean

# The tests mostly wait, so the presets run theirs side by side.
test: $(TEST_PRESETS:%=build-%)
	@$(MAKE) --jobs --keep-going --output-sync $(TEST_PRESETS:%=ctest-%)

demo: configure-linux
	cmake --build --preset linux --target demo_server example_host
	scripts/run-demo linux

demo-windows: configure-windows
	cmake --build --preset windows --target demo_server example_host
	scripts/with-wine scripts/run-demo windows

bench: build-bench
	build/bench/bench/speed
	build/bench/bench/endurance

# On the receiver's 2 MiB of stack. New inputs, and any that do harm, go to build/fuzz/.
fuzz: build-fuzz
	mkdir -p build/fuzz/corpus
	ulimit -s 2048 && scripts/with-fixed-layout build/fuzz/fuzz/answer_fuzzer -fork=$$(nproc) \
	  -ignore_timeouts=0 -ignore_ooms=0 -timeout=10 -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	  -dict=fuzz/answer.dict -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

# The bench preset is the one that compiles every source.
lint: configure-bench
	@scripts/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -quiet -p build/bench '^$(CURDIR)/(?!binding/runtime)'

clean:
	rm -rf build

ctest-%:
	$(LAUNCHER_$*) ctest --preset $*

build-%: configure-%
	cmake --build --preset $*

configure-%:
	@scripts/install-packages $(PACKAGES) $(PACKAGES_$*)
	@test -f build/$*/build.ninja || cmake --preset $*
