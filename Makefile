# Thin entry points. Everything real lives in CMake; these targets only install what is
# missing, configure once and build with Ninja.
BUILD     ?= build
CMAKEFLAGS ?=
JOBS      ?= 2
export QT_QPA_PLATFORM_PLUGIN_PATH :=

.PHONY: all deps configure build run test test-sanitize screenshots bench fuzz package clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	@scripts/install-deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKEFLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./src/adrelo

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

screenshots: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./tests/captures/adrelo_captures screenshots
	@echo "Captures in $(BUILD)/screenshots/"

clean:
	rm -rf $(BUILD)
