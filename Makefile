# Set-up, build and run in two commands on a fresh Debian machine (as root).
# What the game needs to be built and run.
PACKAGES := g++ make cmake pkg-config \
            libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libstb-dev \
            libpugixml-dev nlohmann-json3-dev libx11-dev libx11-xcb-dev
# What only the tests need besides: GoogleTest; X servers of their own with two
# window managers, whose windows they drive and read through the servers' test and
# damage extensions; Mesa's OpenGL for the renderer test; strace for the install test,
# setfacl (acl) for its access lists, and Ninja for the stand-in program it installs
# again and again.
TEST_PACKAGES := libgtest-dev xvfb libxtst-dev libxdamage-dev openbox fluxbox libgl1-mesa-dri strace acl ninja-build
# What only the benchmarks and the floor sweep need besides.
BENCH_PACKAGES := libbenchmark-dev
# What only `make package` and its test need besides: CPack asks dpkg-shlibdeps
# (dpkg-dev) which packages hold the program's libraries, and it asks `file` which
# files are programs.
PACKAGE_PACKAGES := dpkg-dev file

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
HEADLESS := SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

.PHONY: run test soak bench fuzz deps test-deps bench-deps assets build clean noise floor-catalog floor-sweep test-clang install uninstall web web-deps serve-web test-web

# Installs whichever of the given Debian packages are missing (as root), or says how.
define install-missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages; run as root:"; \
	    echo "  apt-get update && apt-get install -y --no-install-recommends $$missing"; exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(PACKAGES))

test-deps: deps
	$(call install-missing,$(TEST_PACKAGES) $(PACKAGE_PACKAGES))

bench-deps: deps
	$(call install-missing,$(BENCH_PACKAGES))

package-deps: deps
	$(call install-missing,$(PACKAGE_PACKAGES))

# Only `make assets` needs these: the asset generator and its sources.
ASSET_PACKAGES := g++ zlib1g-dev console-setup-linux fonts-dejavu-core vorbis-tools

assets:
	$(call install-missing,$(ASSET_PACKAGES))
	sh tools/make-assets.sh

CONFIGURE_RELEASE := cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUANDREL_TESTS=OFF
# The sanitizer build the suite runs on, by Ninja where the folder is new: the suite
# installs from it, and Ninja sees a build up to date at a glance.
CONFIGURE_TEST := CMAKE_GENERATOR=Ninja cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DQUANDREL_SANITIZE=ON

build/release/quandrel: deps FORCE
	$(CONFIGURE_RELEASE)
	cmake --build build/release -j $(JOBS) --target quandrel

run: build/release/quandrel
	./build/release/quandrel

test: test-deps
	$(CONFIGURE_TEST)
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

# The soak of random keys at length: 100 seeds of 10,000 updates each (10^6 in all),
# on the sanitizer build of `make test`, over JOBS processes, with the game's rules
# checked after every update and every part of the game asked to be reached.
soak: test-deps
	$(CONFIGURE_TEST)
	cmake --build build/test -j $(JOBS) --target quandrel_tests
	$(HEADLESS) tools/soak.sh build/test/quandrel_tests 100 10000 $(JOBS)

bench: bench-deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUANDREL_TESTS=OFF -DQUANDREL_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target quandrel_bench
	$(HEADLESS) ./build/bench/quandrel_bench

# Rewrites the checked-in catalog of built floors, when a change to them is meant.
floor-catalog: test-deps
	$(CONFIGURE_TEST)
	cmake --build build/test -j $(JOBS) --target quandrel_tests
	cd build/test && QUANDREL_REGENERATE=1 $(HEADLESS) ./quandrel_tests --gtest_filter='Modern.FloorCatalog*'

# Builds every floor of seeds 1 to SWEEP_SEEDS and reports the most attempts and
# rebuilds against their caps. Not part of the tests: it takes some twenty minutes.
SWEEP_SEEDS ?= 100000
floor-sweep: bench-deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUANDREL_TESTS=OFF -DQUANDREL_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target quandrel_floorsweep
	$(HEADLESS) ./build/bench/quandrel_floorsweep 1 $(SWEEP_SEEDS)

# Only `make fuzz` and `make test-clang` need these: clang with its fuzzer and
# sanitizer runtimes.
CLANG_PACKAGES := clang libclang-rt-14-dev
FUZZ_TIME ?= 60
# One target per fuzz/<name>_fuzz.cpp, each with its seeds in fuzz/seeds/<name>/.
FUZZ_TARGETS := $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp))

# Runs each fuzz target in turn for FUZZ_TIME seconds under the sanitizers.
fuzz: deps
	$(call install-missing,$(CLANG_PACKAGES))
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUANDREL_SANITIZE=ON -DQUANDREL_FUZZ=ON -DQUANDREL_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t; \
	  $(HEADLESS) ./build/fuzz/$${t}_fuzz build/fuzz/corpus/$$t fuzz/seeds/$$t \
	    -max_total_time=$(FUZZ_TIME) -close_fd_mask=1; \
	done

# The suite built with clang as well, with the same sanitizers, in a folder of its own.
test-clang: test-deps
	$(call install-missing,$(CLANG_PACKAGES))
	cmake -S . -B build/test-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DQUANDREL_SANITIZE=ON
	cmake --build build/test-clang -j $(JOBS)
	cd build/test-clang && ctest --output-on-failure -j $(JOBS)

# Installs the game below PREFIX (default /usr/local), DESTDIR honoured: bin/quandrel,
# its data in share/quandrel/, a desktop entry and its icon, from the build folder
# INSTALL_FROM (build/release by default, configured when it is not yet; the build is
# brought up to date first). COMPONENT=game or COMPONENT=icon installs one component,
# STRIP=1 a stripped program. dist/install.sh stages, records and places: the record
# lies in the destination, at share/quandrel/install-record. `make uninstall` removes
# the install at PREFIX (default /usr/local) and DESTDIR, as its record lists it. For
# both, PREFIX and DESTDIR name the destination only on make's command line: one that
# only the environment sets is refused, as it may be left from other work.
# Every value reaches the script as written, through the environment: make never
# expands one, and no make the script starts sees one: the script clears MAKEFLAGS,
# which carries make's command line.
DEFAULT_PREFIX := /usr/local
DEFAULT_INSTALL_FROM := build/release
given = $(filter command line,$(origin $(1)))
# A value given on the command line or in the environment, or else the default. The
# `unexport` below defines the values not given, empty, as the Makefile's own.
supplied = $(filter-out undefined file,$(origin $(1)))
taken = $(if $(call supplied,$(1)),$(value $(1)),$(2))
# A value only the environment gives.
fromenvironment = $(if $(filter environment%,$(origin $(1))),$(value $(1)))
unexport PREFIX DESTDIR INSTALL_FROM COMPONENT STRIP

install uninstall: MAKEOVERRIDES :=
install uninstall: export QUANDREL_FROM := $(call taken,INSTALL_FROM,$(DEFAULT_INSTALL_FROM))
install uninstall: export QUANDREL_PREFIX := $(if $(call given,PREFIX),$(value PREFIX),$(DEFAULT_PREFIX))
install uninstall: export QUANDREL_DESTDIR := $(if $(call given,DESTDIR),$(value DESTDIR))
install uninstall: export QUANDREL_ENVIRONMENT_PREFIX := $(call fromenvironment,PREFIX)
install uninstall: export QUANDREL_ENVIRONMENT_DESTDIR := $(call fromenvironment,DESTDIR)
install: export QUANDREL_COMPONENT := $(value COMPONENT)
install: export QUANDREL_STRIP := $(value STRIP)
install: export QUANDREL_JOBS = $(JOBS)
install: $(if $(call supplied,INSTALL_FROM),,deps)
	$(if $(call supplied,INSTALL_FROM),,[ -f $(DEFAULT_INSTALL_FROM)/CMakeCache.txt ] || $(CONFIGURE_RELEASE))
	bash dist/install.sh install

uninstall:
	bash dist/install.sh uninstall

# A Debian package of the release build, build/quandrel_<version>_<arch>.deb: what
# `make install` installs, every component, below /usr, laid out as Debian lays out a
# game (cmake/Package.cmake). Debian's checker runs by hand, as it takes half a minute:
# `lintian --pedantic -I build/quandrel_*.deb`.
.PHONY: package package-deps
package: package-deps build/release/quandrel
	cpack --config build/release/CPackConfig.cmake -B build

# Remakes the compiled-in noise table and prints how close it comes to the figures it
# aims at. Never part of a build: the table is committed data and its test pins it.
noise:
	mkdir -p build/tools
	$(CXX) -std=c++20 -O2 -Wall -Wextra -o build/tools/noisegen tools/noisegen/*.cpp
	./build/tools/noisegen src/Perlinarray.inc

# The game in the browser: build/web/ is a folder any web server can serve (the page,
# the program as WebAssembly with its loader, and the game's data packed beside it).
# It needs emscripten, stb's readers, and pugixml's Debian source package, which
# tools/debsource.sh unpacks into build/web-deps/ (dpkg-dev unpacks it); the build's
# own programs are made with the machine's compiler. emcc runs on Node.js, which finds
# Debian's JavaScript modules (acorn) only when told where they are.
WEB_PACKAGES := emscripten libstb-dev nlohmann-json3-dev dpkg-dev g++ make cmake python3
WEB_ENVIRONMENT := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8000

web-deps:
	$(call install-missing,$(WEB_PACKAGES))
	[ -f build/web-deps/pugixml/src/pugixml.cpp ] || sh tools/debsource.sh pugixml build/web-deps

web: web-deps
	$(WEB_ENVIRONMENT) emcmake cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DQUANDREL_TESTS=OFF \
	  -DQUANDREL_PUGIXML_SOURCE=$(CURDIR)/build/web-deps/pugixml -DQUANDREL_WEB_FOLDER=$(CURDIR)/build/web
	$(WEB_ENVIRONMENT) cmake --build build/web-build -j $(JOBS) --target quandrel

# Serves build/web/ on this machine: open http://localhost:$(WEB_PORT)/ to play.
serve-web: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The browser tests: the player's page of `make web` and the test build of the page
# (build/webtest/, the same libraries with the tests' entry point) served from a local
# server to Debian's chromium, headless, driven through its WebDriver by Debian's own
# Python, which has Debian's Selenium (the first python3 on the PATH may not). The
# budgets are reported at the end; the desktop's frame cost beside the browser's is
# read from `make bench`'s build where it is built.
WEBTEST_PACKAGES := chromium chromium-driver python3-selenium

test-web: web
	$(call install-missing,$(WEBTEST_PACKAGES))
	$(WEB_ENVIRONMENT) cmake --build build/web-build -j $(JOBS) --target quandrel_webtest
	/usr/bin/python3 tests/web/run.py build build/bench/quandrel_bench

clean:
	rm -rf build

FORCE:
