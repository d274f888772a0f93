# The everyday commands. Each installs what it needs; the build itself is CMake's.

PRESETS := linux windows asan tsan
BUILD_PACKAGES := cmake dpkg-dev g++ googletest libapr1-dev ninja-build pkg-config tzdata
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine wine64
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')

MAKEFLAGS += --no-print-directory
.PHONY: test format lint clean

# The tests mostly wait, so the presets run theirs side by side.
test: $(PRESETS:%=build-%)
	@$(MAKE) --jobs --keep-going --output-sync $(PRESETS:%=ctest-%)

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
