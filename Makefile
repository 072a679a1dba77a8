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

PACKAGES := cmake g++ make pkg-config python3 \
	libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libasound2-dev \
	libbox2d-dev libsqlite3-dev libfribidi-dev libfontconfig-dev libharfbuzz-dev \
	nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev \
	fonts-noto-cjk fonts-noto-core xvfb xauth x11-utils imagemagick xdotool \
	clang libclang-rt-dev llvm \
	desktop-file-utils appstream lintian dpkg-dev groff-base librsvg2-bin

# The browser build (make web, make web-run): Debian's emscripten, the game's libraries built from
# Debian's source packages into WEB_DEPS (kept between runs), headless Chromium for its test.
WEB_BUILD    ?= build-web
WEB_DEPS     ?= build-web-deps
WEB_PORT     ?= 8080
# Debian's own Python, which has Debian's fonttools.
WEB_PYTHON   ?= /usr/bin/python3
WEB_PACKAGES := emscripten chromium fonttools dpkg-dev python3 fonts-noto-cjk fonts-noto-core \
	imagemagick

.PHONY: all deps configure build run deb test asan tsan fuzz soak bench levels format clean \
	web-deps web web-run web-test

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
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

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bricktown

# The Debian package of the Release build, in $(BUILD).
deb: build
	cd $(BUILD) && rm -f bricktown_*.deb && cpack -G DEB

# Unit tests, scenario scripts and the window smoke test, then the same under ASan + UBSan;
# the Debian package unpacked into a scratch root and checked there.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory deb
	packaging/check_deb.sh $(BUILD)/bricktown_*.deb $(BUILD)/deb-check
	$(MAKE) --no-print-directory asan
	$(MAKE) --no-print-directory tsan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10
	$(MAKE) --no-print-directory web-test

asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE window

# The ad network's worker thread and its hand-over to the frame thread, under ThreadSanitizer.
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target bt_tests
	TSAN_OPTIONS=halt_on_error=1 ./$(TSAN_BUILD)/tests/bt_tests --gtest_filter='Ad*:SdlRenderThread*:SdlThreadedDevice*'

# libFuzzer harnesses (clang, ASan + UBSan) for the readers of outside bytes, from their
# committed seeds in fuzz/corpus; fails on any crash, leak, sanitizer report or slow input.
fuzz: deps
	CC=clang CXX=clang++ cmake -S fuzz -B $(FUZZ_BUILD)
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_RUNS)

# Random valid play through the scenario driver under ASan + UBSan (tools/soak).
soak: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBT_SANITIZE=ON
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

# Every level played by the built-in player with 5 seeds: wins, stars and time used.
levels: build
	cmake --build $(BUILD) -j $(JOBS) --target level_check
	tools/levels/check_levels.sh $(BUILD)/level_check $(JOBS)

web-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"

web: web-deps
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

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
