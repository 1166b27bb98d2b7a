# The two commands of the README: `make run` and `make test`.
# Both install whatever Debian packages are missing, then configure and build.

BUILD      ?= build
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Debian packages the build and the tests need; one place to add to.
PACKAGES := \
	cmake ninja-build g++ pkg-config python3 \
	libgtest-dev libgmock-dev libbenchmark-dev \
	qt6-base-dev qt6-svg-dev kdegames-card-data-kf5 fonts-dejavu-core fp-utils \
	fonts-ipafont-gothic qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev xchm xdg-utils \
	xvfb xauth xdotool x11-utils imagemagick python3-xlib \
	desktop-file-utils appstream man-db dpkg-dev

# Extra packages only the check of the sounds by ear needs.
SOUND_PACKAGES := pulseaudio pulseaudio-utils

# Extra packages only the fuzzers need.
FUZZ_PACKAGES := clang libclang-rt-14-dev

# ccache, where the machine has it, makes a second build of the same sources
# (another checkout, the other configuration after a clean) nearly free.
CCACHE       := $(shell command -v ccache 2>/dev/null)
CMAKE_COMMON := -G Ninja -Wno-dev \
	$(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# `make install` and `make uninstall` put the game below PREFIX (and below
# DESTDIR, for staged installs).
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps build build-asan run install-files test test-release test-asan bench bench-window format fuzz sound-check clean install uninstall deb

all: build

# Installs only what is missing, without questions (CI has no standard input).
deps:
	@missing=""; \
	for p in $(PACKAGES) $(EXTRA_PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' "$$p" 2>/dev/null | grep -q '^install ok installed$$' \
	    || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing Debian packages:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	else \
	  echo "All Debian packages present."; \
	fi

$(BUILD)/release/build.ninja: | deps
	cmake -S . -B $(BUILD)/release $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release

$(BUILD)/asan/build.ninja: | deps
	cmake -S . -B $(BUILD)/asan $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DNUBOTERU_SANITIZE=ON

build: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS)

build-asan: deps $(BUILD)/asan/build.ninja
	cmake --build $(BUILD)/asan -j $(JOBS)

# Builds only the game, its two modules and its help document (not the tests
# and benchmarks), and starts it from the build folder: its modules and its
# help are beside the program there, in $(BUILD)/release. The game keeps its
# settings and records in the user's data folder (~/.local/share/nuboteru).
run: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS) --target nuboteru nuboteru_help
	$(BUILD)/release/nuboteru

# What the install takes from the build, and nothing more. The game looks
# for its modules and help in the folders below the prefix the build was
# configured with (never in folders found from where the program lies), so
# the build is configured for PREFIX first; only the few files that name
# those folders are compiled again.
install-files: deps $(BUILD)/release/build.ninja
	cmake -S . -B $(BUILD)/release -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build $(BUILD)/release -j $(JOBS) --target nuboteru_install_files

# Below /usr/local, the default, only root may write: `sudo make install`,
# or PREFIX=$$HOME/.local.
install: install-files
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)/release

# Removes exactly what `make install` with the same PREFIX and DESTDIR put
# in place, and the game's own folders once they are empty.
uninstall: install-files
	DESTDIR="$(DESTDIR)" cmake -DBUILD=$(BUILD)/release -DPREFIX="$(PREFIX)" -P desktop/uninstall.cmake

# The Debian package, by CPack: a build of its own for /usr, with Debian's
# hardening flags, the programs in /usr/games. Only what it installs is built.
$(BUILD)/deb/build.ninja: | deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(BUILD)/deb $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX=/usr -DNUBOTERU_DEBIAN_LAYOUT=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"

deb: deps $(BUILD)/deb/build.ninja
	cmake --build $(BUILD)/deb -j $(JOBS) --target nuboteru_install_files
	cd $(BUILD)/deb && cpack -G DEB
	@ls -l $(BUILD)/deb/nuboteru_*.deb

test: test-release test-asan

test-release: build
	cd $(BUILD)/release && ctest --output-on-failure -j $(JOBS)

# Leak checking stays on; only the system D-Bus library's leak is suppressed.
test-asan: build-asan
	cd $(BUILD)/asan && \
	  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The engine's speed, then the strong player's strength at its default
# budget: STRENGTH_MATCHES matches played twice on the same deals, with and
# without it in seat 1, in STRENGTH_JOBS parts side by side (10,000 matches
# make some 400,000 decisions of 7 ms each: some 25 minutes on two idle
# cores).
STRENGTH_MATCHES ?= 10000
STRENGTH_JOBS    ?= $(JOBS)

bench: build
	$(BUILD)/release/nuboteru-bench
	python3 bench/strength.py $(BUILD)/release/nuboteru-sim \
	  --matches $(STRENGTH_MATCHES) --jobs $(STRENGTH_JOBS)

# The window beside a bare Qt window, under a private Xvfb: first paint,
# memory, and processor load idle, waiting and in an autoplay game; the
# memory after WINDOW_MATCHES matches played one after another. The game is
# measured keeping its game across a restart and not keeping it, each phase
# in a data folder and a config of its own. Then how late the window answers
# while standard computers play, the game kept and not, and strong ones.
WINDOW_MATCHES ?= 20

LATENCY_SECONDS ?= 120
bench-window: build
	/usr/bin/python3 bench/window/bench_window.py \
	  $(BUILD)/release/nuboteru $(BUILD)/release/nuboteru-bare-window 1 $(WINDOW_MATCHES)
	/usr/bin/python3 bench/window/bench_window.py \
	  $(BUILD)/release/nuboteru $(BUILD)/release/nuboteru-bare-window 2 $(WINDOW_MATCHES)
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/nuboteru-latency-bench $(LATENCY_SECONDS)
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/nuboteru-latency-bench $(LATENCY_SECONDS) unkept
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/nuboteru-latency-bench $(LATENCY_SECONDS) strong

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Plays a scripted game into a PulseAudio null sink of its own, records it
# and checks that every effect sounds, in order (not part of `make test`).
sound-check: build
	$(MAKE) deps EXTRA_PACKAGES="$(SOUND_PACKAGES)"
	tests/ui/sound_check.sh $(BUILD)/release --seed $${SEED:-7} --games $${GAMES:-1}

fuzz:
	$(MAKE) deps EXTRA_PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)/fuzz $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DNUBOTERU_FUZZ=ON
	cmake --build $(BUILD)/fuzz -j $(JOBS)
	@for f in $(BUILD)/fuzz/fuzz-*; do \
	  echo "== $$f"; mkdir -p $(BUILD)/fuzz/corpus/$$(basename $$f); \
	  $$f -max_total_time=$${FUZZ_SECONDS:-10} $(BUILD)/fuzz/corpus/$$(basename $$f) || exit 1; \
	done

clean:
	rm -rf $(BUILD)
