# Thin entry points. Everything real lives in CMake; these targets only install what is
# missing, configure once and build with Ninja.
BUILD     ?= build
CMAKEFLAGS ?=
JOBS      ?= 2
export QT_QPA_PLATFORM_PLUGIN_PATH :=

.PHONY: all deps deps-dev configure build run test test-sanitize screenshots bench fuzz package clean

all: build

# What building and running the program needs; deps-dev adds what testing, measuring,
# fuzzing and packaging need.
deps:
	@scripts/install-deps

deps-dev:
	@scripts/install-deps --developpement

# Configures on the first run, and again whenever CMAKEFLAGS is given, so that a flag
# such as -DADRELO_WERROR=ON always reaches an existing build folder too.
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] || [ -n "$(CMAKEFLAGS)" ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKEFLAGS); fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program (and the modules it loads), not the tests.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target adrelo
	cd $(BUILD) && ./src/adrelo

test: deps-dev build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in its own build.
# Any report fails the test that caused it: UBSan halts, ASan aborts, and leaks are
# checked at every exit (the suite leaks nothing, Qt and fontconfig included).
SANITIZE_ENV = ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize: deps-dev
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADRELO_SANITIZE=ON $(CMAKEFLAGS)
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && QT_QPA_PLATFORM=offscreen $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Every fuzz target (clang, libFuzzer, ASan + UBSan) for FUZZ_SECONDS each; any finding
# fails. Findings are kept in build-fuzz/fuzz-trouvailles/.
FUZZ_SECONDS ?= 60

fuzz: deps-dev
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DADRELO_FUZZ=ON -DADRELO_SANITIZE=ON -DADRELO_TESTS=OFF $(CMAKEFLAGS)
	cmake --build build-fuzz -j $(JOBS) --target adrelo_fuzz
	fuzz/lancer build-fuzz $(FUZZ_SECONDS)

# Start-up, peak memory, generator ticks and generator load against a bare Qt program,
# in a Release build of their own; prints one table against the targets
# (docs/performance.md). Exit status 1 when a target is missed.
bench: deps-dev
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DADRELO_BENCH=ON -DADRELO_TESTS=OFF $(CMAKEFLAGS)
	cmake --build build-bench -j $(JOBS)
	bench/mesurer build-bench

screenshots: deps-dev build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./tests/captures/adrelo_captures screenshots
	@echo "Captures in $(BUILD)/screenshots/ (dark scheme: $(BUILD)/screenshots/sombre/)"

# The Debian package a lab installs: build-package/adrelo_<version>_amd64.deb
package: deps-dev
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DADRELO_TESTS=OFF $(CMAKEFLAGS)
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB
	rm -rf build-package/racine && dpkg-deb -x build-package/adrelo_*_amd64.deb build-package/racine
	dpkg-deb -e build-package/adrelo_*_amd64.deb build-package/racine/DEBIAN
	scripts/verifier-installation build-package/racine /usr
	@ls build-package/adrelo_*_amd64.deb

clean:
	rm -rf $(BUILD)
