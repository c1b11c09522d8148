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

# The Debian package a lab installs: build-package/adrelo_<version>_amd64.deb
package:
	@scripts/install-deps
	cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DADRELO_TESTS=OFF $(CMAKEFLAGS)
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack -G DEB
	rm -rf build-package/racine && dpkg-deb -x build-package/adrelo_*_amd64.deb build-package/racine
	scripts/verifier-installation build-package/racine /usr
	@ls build-package/adrelo_*_amd64.deb

clean:
	rm -rf $(BUILD)
