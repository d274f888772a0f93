# The everyday commands. Each installs what it needs; the build itself is CMake's.

PRESETS := linux windows asan tsan
BUILD_PACKAGES := cmake dpkg-dev g++ googletest libapr1-dev ninja-build pkg-config tzdata
WINDOWS_PACKAGES := clang g++-mingw-w64-x86-64-posix lld wine wine64
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

MAKEFLAGS += --no-print-directory
.PHONY: test demo demo-windows format lint clean

# The tests mostly wait, so the presets run theirs side by side.
test: $(PRESETS:%=build-%)
	@$(MAKE) --jobs --keep-going --output-sync $(PRESETS:%=ctest-%)

demo: configure-linux
	cmake --build --preset linux --target demo_server example_host
	scripts/run-demo linux

demo-windows: configure-windows
	cmake --build --preset windows --target demo_server example_host
	scripts/with-wine scripts/run-demo windows

ctest-%:
	$(if $(filter windows,$*),scripts/with-wine) ctest --preset $*

build-%: configure-%
	cmake --build --preset $*

configure-%:
	@scripts/install-packages $(BUILD_PACKAGES) $(if $(filter windows,$*),$(WINDOWS_PACKAGES))
	@test -f build/$*/build.ninja || cmake --preset $*

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

lint: configure-linux
	@scripts/install-packages clang-format clang-tidy
	@clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -quiet -p build/linux '^$(CURDIR)/[^.]'

clean:
	rm -rf build
