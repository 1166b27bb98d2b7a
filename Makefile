# The two commands of the README: `make run` and `make test`.
# Both install whatever Debian packages are missing, then configure and build.

BUILD      ?= build
JOBS       ?= $(shell nproc)
SUDO       := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

# Debian packages the build and the tests need; one place to add to.
PACKAGES := \
	cmake ninja-build g++ pkg-config python3 \
	libgtest-dev libgmock-dev libbenchmark-dev \
	qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n kdegames-card-data-kf5 \
	fonts-dejavu-core fp-utils \
	fonts-ipafont-gothic qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev xchm xdg-utils \
	xvfb xauth xdotool x11-utils imagemagick python3-xlib \
	desktop-file-utils appstream man-db dpkg-dev ccache

# Extra packages only the check of the sounds by ear needs.
SOUND_PACKAGES := pulseaudio pulseaudio-utils

# Extra packages only the fuzzers need.
FUZZ_PACKAGES := clang libclang-rt-14-dev

# ccache, where the machine has it, makes a second build of the same sources
# (another checkout, the other configuration after a clean, the install's
# own build) nearly free.
CCACHE       := $(shell command -v ccache 2>/dev/null)
CMAKE_COMMON := -G Ninja -Wno-dev \
	$(if $(CCACHE),-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# `make install` and `make uninstall` put the game below PREFIX (and below
# DESTDIR, for staged installs).
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps translations build build-asan run run-files install-files test test-release test-asan bench bench-window bench-decks format fuzz sound-check clean install uninstall deb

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
# `make run-files` builds what `make run` starts, and starts nothing.
run: run-files
	$(BUILD)/release/nuboteru

run-files: deps $(BUILD)/release/build.ninja
	cmake --build $(BUILD)/release -j $(JOBS) --target nuboteru nuboteru_help

# The install's own build, configured for PREFIX, in a folder of its own:
# the game looks for its modules and help in folders below the prefix fixed
# when the build is configured (never in folders found from where the
# program lies), and the install must leave the build that `make run` uses
# as it was.
INSTALL_BUILD := $(BUILD)/install$(subst /,-,$(patsubst %/,%,$(PREFIX)))

# `sudo make install` in a tree that is someone else's builds as the tree's
# owner, and only puts the files in place as root: every file the install
# leaves in the build folder stays the owner's, so that the owner's next
# `make run` or `make clean` can write there.
TREE_UID   := $(shell stat -c %u .)
TREE_GID   := $(shell stat -c %g .)
AS_OWNER   := $(if $(filter 0,$(shell id -u)),$(if $(filter-out 0,$(TREE_UID)),\
	env HOME="$$(getent passwd $(TREE_UID) | cut -d: -f6)" \
	setpriv --reuid=$(TREE_UID) --regid=$(TREE_GID) --clear-groups --))
# What root made there (the install's manifest and its note of the folders
# it made) goes to the owner as well.
GIVE_BACK  := $(if $(AS_OWNER),find $(INSTALL_BUILD) -user 0 -exec chown -h $(TREE_UID):$(TREE_GID) {} +)

# What the install takes from the build, and nothing more.
install-files: deps
	$(AS_OWNER) cmake -S . -B $(INSTALL_BUILD) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	$(AS_OWNER) cmake --build $(INSTALL_BUILD) -j $(JOBS) --target nuboteru_install_files

# Below /usr/local, the default, only root may write: `sudo make install`,
# or PREFIX=$$HOME/.local.
install: install-files
	DESTDIR="$(DESTDIR)" cmake --install $(INSTALL_BUILD)
	$(GIVE_BACK)

# Removes exactly what `make install` with the same PREFIX and DESTDIR put
# in place, and the game's own folders once they are empty.
uninstall: install-files
	DESTDIR="$(DESTDIR)" cmake -DBUILD=$(INSTALL_BUILD) -DPREFIX="$(PREFIX)" -P desktop/uninstall.cmake
	$(GIVE_BACK)

# The Debian package, by CPack: a build of its own for /usr, with Debian's
# hardening flags, the programs in /usr/games. Only what it installs is built.
$(BUILD)/deb/build.ninja: | deps
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(BUILD)/deb $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX=/usr -DNUBOTERU_DEBIAN_LAYOUT=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_MODULE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"

# Every date in the package is the last commit's time (or, outside a git
# checkout, the newest release's), so that two builds of the same commit
# give the same bytes: CPack and dpkg-deb clamp each file's time to
# SOURCE_DATE_EPOCH and write it as the archive's own.
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || \
	date -d "$$(sed -n 's/.*_DATE "\([^"]*\)".*/\1/p' desktop/releases.cmake | head -n 1)" +%s)

# Qt's resource compiler writes each file's date into the program: a date of
# none, the same for every build.
deb: deps $(BUILD)/deb/build.ninja
	QT_RCC_SOURCE_DATE_OVERRIDE=1 cmake --build $(BUILD)/deb -j $(JOBS) --target nuboteru_install_files
	cd $(BUILD)/deb && SOURCE_DATE_EPOCH=$(SOURCE_DATE_EPOCH) cpack -G DEB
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

# The memory as the player switches card decks 50 times: the card art made
# as the window makes it, at 1x and 2x, then the game itself in 追加設定.
bench-decks: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/nuboteru-deck-switch 50 1
	QT_QPA_PLATFORM=offscreen $(BUILD)/release/nuboteru-deck-switch 50 2
	/usr/bin/python3 bench/window/deck_switch_window.py $(BUILD)/release/nuboteru 50

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Brings the English catalogue up to date with the window's sources: new
# units come in unfinished for the translator, vanished ones go. The build
# refuses a catalogue with either (tools/check-catalogue.py).
LUPDATE ?= /usr/lib/qt6/bin/lupdate
translations: deps
	$(LUPDATE) -locations none -no-obsolete -source-language ja -target-language en \
	  -I src src/ui -ts translations/nuboteru_en.ts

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
