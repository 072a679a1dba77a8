# Brick Town: the README's commands. Each target first makes sure the Debian packages are there.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
# make fuzz: each harness until 10^6 executions or 5 minutes, whichever comes first.
FUZZ_SECONDS ?= 300
FUZZ_RUNS    ?= 1000000
# make soak: minutes of random play under ASan + UBSan; SEED=N plays a printed seed again,
# COMMANDS=N stops after that many commands.
MINUTES  ?= 10
SEED     ?=
COMMANDS ?=
JOBS       ?= $(shell nproc)

# What building and playing the game needs, what making its Debian package adds, and what the
# tests, benchmarks and checks add on top.
RUN_PACKAGES := cmake g++ make pkg-config \
	libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev \
	libbox2d-dev libsqlite3-dev libfribidi-dev libfontconfig-dev libharfbuzz-dev \
	nlohmann-json3-dev libcli11-dev fonts-noto-cjk fonts-noto-core
DEB_PACKAGES := $(RUN_PACKAGES) dpkg-dev file git
TEST_PACKAGES := $(DEB_PACKAGES) python3 libgtest-dev libgmock-dev libbenchmark-dev clang-format \
	xvfb xauth x11-utils imagemagick xdotool openbox \
	clang libclang-rt-dev llvm \
	desktop-file-utils appstream lintian groff-base librsvg2-bin

# The Debian package's own build: Debian's compiler and linker flags with every hardening on, the
# binary's data read from /usr/share/bricktown (the packages' dates are the last commit's).
DEB_BUILD ?= build-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
# The clang build of everything, for its warnings (make test builds it, without running it).
CLANG_BUILD ?= build-clang

# The browser build (make web, make web-run): Debian's emscripten, the game's libraries built from
# Debian's source packages into WEB_DEPS (kept between runs), headless Chromium for its test.
WEB_BUILD    ?= build-web
WEB_DEPS     ?= build-web-deps
WEB_PORT     ?= 8080
# Debian's own Python, which has Debian's fonttools.
WEB_PYTHON   ?= /usr/bin/python3
WEB_PACKAGES := emscripten chromium fonttools dpkg-dev python3 fonts-noto-cjk fonts-noto-core \
	imagemagick

.PHONY: all deps deps-run deps-test deps-deb deps-web configure build run deb deb-configure clang test \
	asan tsan fuzz soak bench levels format hooks clean web web-run web-test

all: build

# Installs what is missing of a list of packages (as root), or prints the apt-get line for it.
define install_missing
	@missing=$$(for p in $(1); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	done | tr '\n' ' '); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing: $$missing"; \
			apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
		else \
			echo "Missing packages. Run:"; \
			echo "  sudo apt-get install -y $$missing"; \
			exit 1; \
		fi; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))
deps-deb:
	$(call install_missing,$(DEB_PACKAGES))
deps-test:
	$(call install_missing,$(TEST_PACKAGES))
deps-web:
	$(call install_missing,$(WEB_PACKAGES))
deps: deps-test

# The tests are built and warnings are errors in the project's own build; a later plain configure
# (make run) keeps what is set.
configure: deps-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBT_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the game: the tests are not built for a game of play.
run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target bricktown
	./$(BUILD)/bricktown

deb-configure: deps-deb
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
		-DCMAKE_INSTALL_BINDIR=games -DBT_ASSET_DIR=/usr/share/bricktown \
		-DCMAKE_C_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CFLAGS)" \
		-DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)"

# The Debian packages, in $(DEB_BUILD): bricktown, bricktown-data and bricktown-dbgsym.
deb: deb-configure
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && rm -f *.deb *.ddeb && cpack -G DEB

# Everything built with clang too, so that its warnings are seen.
clang: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DBUILD_TESTING=ON -DBT_WERROR=ON
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# Unit tests, scenario scripts and the window tests, with the source tree read-only; the Debian
# packages unpacked into a scratch root and checked there, and made again to the same bytes; the
# clang build; then the tests again under ASan + UBSan, ThreadSanitizer and the fuzzers. The
# benchmark programs are built first, so that a change cannot leave them behind unbuilt.
test: build
	cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	tests/sealed.sh . $(BUILD) -- ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory deb
	packaging/check_deb.sh $(DEB_BUILD) $(DEB_BUILD)/deb-check
	packaging/check_reproducible.sh $(DEB_BUILD) $(DEB_BUILD)/reproducible-check
	$(MAKE) --no-print-directory clang
	$(MAKE) --no-print-directory asan
	$(MAKE) --no-print-directory tsan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10
	$(MAKE) --no-print-directory web-test

asan: deps-test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_SANITIZE=ON \
		-DBUILD_TESTING=ON -DBT_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1 tests/sealed.sh . $(ASAN_BUILD) -- \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE window

# The ad network's worker thread and its hand-over to the frame thread, under ThreadSanitizer.
tsan: deps-test
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_TSAN=ON \
		-DBUILD_TESTING=ON -DBT_WERROR=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target bt_tests
	TSAN_OPTIONS=halt_on_error=1 ./$(TSAN_BUILD)/tests/bt_tests --gtest_filter='Ad*:SdlRenderThread*:SdlThreadedDevice*'

# libFuzzer harnesses (clang, ASan + UBSan) for the readers of outside bytes, from their
# committed seeds in fuzz/corpus; fails on any crash, leak, sanitizer report or slow input.
fuzz: deps-test
	CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_RUNS)

# Random valid play through the scenario driver under ASan + UBSan (tools/soak).
soak: deps-test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_SANITIZE=ON \
		-DBUILD_TESTING=ON -DBT_WERROR=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target soak
	ASAN_OPTIONS=detect_leaks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		./$(ASAN_BUILD)/tools/soak/soak --minutes $(MINUTES) --log $(ASAN_BUILD)/soak-run.scn \
		$(if $(SEED),--seed $(SEED)) $(if $(COMMANDS),--commands $(COMMANDS))

# Every benchmark, each figure judged against its target; fails when one is missed.
bench: build web
	cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	BT_WEB_SITE=$(abspath $(WEB_BUILD)) bench/run.sh $(BUILD)

# Every level played by both built-in players with 40 seeds, held to the curve's targets.
levels: build
	cmake --build $(BUILD) -j $(JOBS) --target level_check
	tools/levels/check_levels.py $(BUILD)/level_check --jobs $(JOBS) \
		--outside-log $(BUILD)/levels-outside.txt

web: deps-web
	web/build.sh $(WEB_BUILD) $(WEB_DEPS) $(JOBS)

web-run: web
	$(WEB_PYTHON) web/serve.py $(WEB_BUILD) $(WEB_PORT)

# The shipped fonts hold every text, and the browser build is played in headless Chromium
# against web-run's server (tests/web).
web-test: web
	$(WEB_PYTHON) tests/web/check_fonts.py $(WEB_BUILD)/fonts assets/texts
	$(WEB_PYTHON) tests/web/play_test.py $(WEB_BUILD)

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

# This clone's git then runs tools/hooks: a commit needs a subject of at most 72 characters, a
# blank line and a body saying why.
hooks:
	git config core.hooksPath tools/hooks

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD) $(CLANG_BUILD) $(WEB_BUILD)
