# The two commands of the README, and a few for development.
JOBS ?= $(shell nproc)
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -DPARLIVO_WERROR=$(WERROR)

.PHONY: setup build build-asan run test package fuzz bench bench-road bench-network bench-wayland translations clean

# What each kind of work installs first (scripts/setup): a package build needs
# the least, the tests the most; a target's level reaches the setup it depends on.
SETUP_LEVEL :=
setup:
	@scripts/setup $(SETUP_LEVEL)

build: setup
	cmake -S . -B build $(CMAKE_FLAGS) >/dev/null
	cmake --build build -j $(JOBS)

build-asan: setup
	cmake -S . -B build-asan $(CMAKE_FLAGS) -DPARLIVO_SANITIZE=ON -DPARLIVO_BENCH=OFF >/dev/null
	cmake --build build-asan -j $(JOBS)

# The formatting, every test on the normal build, then the subsystem and
# Linux tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test: SETUP_LEVEL := --test
test: format-check build build-asan
	ctest --test-dir build --output-on-failure -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) -L 'unit|widgets|linux'

# The Debian package: the program alone (no test libraries), built with
# Debian's own hardening flags. The .deb is left in build-package/.
BUILDFLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: SETUP_LEVEL := --package
package: setup
	CFLAGS="$$($(BUILDFLAGS) CFLAGS) $$($(BUILDFLAGS) CPPFLAGS)" \
	CXXFLAGS="$$($(BUILDFLAGS) CXXFLAGS) $$($(BUILDFLAGS) CPPFLAGS)" \
	LDFLAGS="$$($(BUILDFLAGS) LDFLAGS)" \
	  cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build build-package -j $(JOBS)
	cd build-package && cpack
	lintian --fail-on error build-package/parlivo_*.deb

run: build
	scripts/run

fuzz: SETUP_LEVEL := --test
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPARLIVO_FUZZ=ON -DPARLIVO_BENCH=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_reply fuzz_usage fuzz_text_targets
	build-fuzz/fuzz/fuzz_reply -max_total_time=60 -rss_limit_mb=4096 build-fuzz/fuzz/corpus
	build-fuzz/fuzz/fuzz_usage -max_total_time=60 -rss_limit_mb=4096 build-fuzz/fuzz/corpus-usage
	build-fuzz/fuzz/fuzz_text_targets -max_total_time=60 -rss_limit_mb=4096 build-fuzz/fuzz/corpus-text-targets

bench: build
	scripts/bench

# The whole road on the X server's clock; its last four lines are the figures.
bench-road: build
	scripts/run --bench

# The road over a 60 ms round trip whose idle connections close after 2 s;
# its last two lines are the figures.
bench-network: build
	scripts/run --network

# Press → card and its pieces on X11, sway and KWin, one after another in one run.
bench-wayland: SETUP_LEVEL := --test
bench-wayland: build
	scripts/run --desktops

# The bug-prone and performance checks of .clang-tidy over every source file.
tidy: SETUP_LEVEL := --test
tidy: build
	run-clang-tidy -p build -j $(JOBS) -quiet '$(CURDIR)/(src|tests|bench)/'

# The translation sources: every text of src/ into translations/*.ts, kept
# translations as they are (translations/README.md).
translations: setup
	/usr/lib/qt6/bin/lupdate -locations none -no-obsolete -source-language en src -ts translations/parlivo_*.ts

SOURCES = $(shell git ls-files '*.cpp' '*.h')
format:
	clang-format -i $(SOURCES)

format-check: SETUP_LEVEL := --test
format-check: setup
	clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-asan build-fuzz build-package
