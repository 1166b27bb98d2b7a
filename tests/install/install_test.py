#!/usr/bin/env python3
"""The game as it is installed, and as a launcher starts it.

Installs the build into a scratch folder (a staged install: DESTDIR and a
prefix of its own), then checks:

- the installed tree holds exactly the programs, the game's two modules,
  the desktop entry, the icons, the AppStream metainfo, the help document
  and the manual pages; the icons of 16, 22 and 24 pixels are drawn for
  their size, on whole pixels, not scaled down from a big one;
- desktop-file-validate and appstreamcli validate --no-net pass, and the
  entry, the metainfo and the pages agree with what is installed and with
  what the programs' --help says; the game's page names every file the
  game keeps and every key of its config, as the sources spell them; each
  release in the metainfo says what it brought; the copyright file's
  patterns each match files of the source tree;
- the installed game's window names its desktop entry, and its class is
  the entry's StartupWMClass;
- the installed game starts under Xvfb with HOME and XDG_DATA_HOME empty
  and its working directory elsewhere: it makes its data folder there;
  with a settings file and a name history placed in that folder, a game
  played to its end and saved leaves its record there, with the names and
  the winner's score of those settings;
- the game opens its installed modules only when it needs them: neither
  the sound module nor Qt Multimedia or Qt Charts is loaded at start, the
  sound module is after a game has sounded, the statistics module once S
  has opened 成績. The game finds them in the library folder fixed when the
  build was configured, so it runs with the staged tree bound at the build's
  prefix, in a mount namespace of its own (the machine's own prefix is left
  alone). That needs root; without it the game runs from the staged tree and
  must load no module at all, none being where the build looks;
- a data folder that can't be written is named on the error output and in a
  message box, the game plays on, and the files in it are left as they were;
- the uninstall removes every file the install put in place, and no other,
  and every folder the install made, but none that was there before.

Usage: install_test.py BUILD_DIR SOURCE_DIR OUTPUT_DIR

With --by-make, the README's own steps instead, in a copy of the source
tree: one user builds the game as `make run` does, root runs `make install`
into a staged prefix twice and `make uninstall`, and then:

- the install wrote nothing in the user's build folder build/release, and
  left no file in the tree that is not the user's: the user's next
  `make run` build still builds, and `make clean` still cleans;
- the uninstall removed everything the two installs put in place.

Root builds nothing itself: the user is nobody, whom the tree is given to.
Without root, the user is whoever runs the test, who also installs (into
the staged prefix, which needs no root).

Usage: install_test.py --by-make SOURCE_DIR OUTPUT_DIR
"""
import gzip
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from xsession import XSession  # noqa: E402
from window_e2e import (START_BUTTON, AUTOPLAY_BOX, ROW_TOP, WINDOW_BACKGROUND,  # noqa: E402
                        cards_in_row, wait_for)

APP_ID = "io.github.nuboteru.nuboteru"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
SMALL_ICON_SIZES = (16, 22, 24)
SAVE_BUTTON = (512 + 4 + 40, 248 + 136 + 11)   # 保存 in the score frame
SCORE_LABEL = (412 + 4, 84 + 12)
SCORE_BACKGROUND = (0xC0, 0xFF, 0xFF)
ROW_BORDER = 2

EXPECTED = {
    "bin/nuboteru", "bin/nuboteru-sim",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/nuboteru/tosvika.chm",
    "share/man/man6/nuboteru.6.gz", "share/man/man6/nuboteru-sim.6.gz",
    "share/icons/hicolor/scalable/apps/nuboteru.svg",
} | {f"share/icons/hicolor/{s}x{s}/apps/nuboteru.png" for s in ICON_SIZES}


def cached(build, name):
    """A variable of the build's CMake cache."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        return next(line.rstrip("\n").split("=", 1)[1] for line in f
                    if line.startswith(name + ":"))


def module_files(build):
    """The installed modules, below the library folder the build was
    configured with."""
    libdir = cached(build, "CMAKE_INSTALL_LIBDIR")
    return {f"{libdir}/nuboteru/nuboteru-sound.so", f"{libdir}/nuboteru/nuboteru-stats.so"}


def can_bind_in_place(prefix):
    """Whether the staged tree can be bound at the prefix for the game alone:
    root may make a mount namespace of its own, and the prefix must exist to
    be bound over."""
    if os.geteuid() != 0 or not os.path.isdir(prefix):
        return False
    # A container may let a namespace be made but no folder be bound in it.
    with tempfile.TemporaryDirectory() as empty:
        return run(["unshare", "--mount", "sh", "-c", 'mount --bind "$0" "$1"',
                    empty, prefix]).returncode == 0


def in_place(root, prefix, argv):
    """argv run in a mount namespace of its own where the staged tree stands
    at the prefix, as if installed there; the process keeps its id."""
    return ["unshare", "--mount", "sh", "-c", 'mount --bind "$0" "$1" && shift && exec "$@"',
            root, prefix, *argv]


def loaded(session, name):
    """Whether the running game has a library whose path holds name."""
    with open(f"/proc/{session.program.pid}/maps", encoding="utf-8") as f:
        return name in f.read()


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, **kwargs)


def installed_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    check(head[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def alpha_values(path):
    """The set of alpha values of a picture's pixels (ImageMagick)."""
    result = run(["convert", path, "-alpha", "extract", "-format", "%c", "histogram:info:-"])
    check(result.returncode == 0, f"convert {path}: {result.stderr}")
    return {int(m) for m in re.findall(r"^\s*\d+: \(\s*(\d+)", result.stdout, re.M)}


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def check_files(build, root):
    found = installed_files(root)
    expected = EXPECTED | module_files(build)
    check(found == expected, f"installed {sorted(found)}, expected {sorted(expected)}")
    for size in ICON_SIZES:
        got = png_size(os.path.join(root, f"share/icons/hicolor/{size}x{size}/apps/nuboteru.png"))
        check(got == (size, size), f"the {size}x{size} icon is {got}")
    with open(os.path.join(root, "share/icons/hicolor/scalable/apps/nuboteru.svg"), "rb") as f:
        check(b"<svg" in f.read(), "the scalable icon is not an SVG document")
    for size in SMALL_ICON_SIZES:
        icon = os.path.join(root, f"share/icons/hicolor/{size}x{size}/apps/nuboteru.png")
        check(alpha_values(icon) <= {0, 255},
              f"the {size}x{size} icon has soft edges {sorted(alpha_values(icon))}: "
              "scaled down, not drawn for its size")
    for program in ("nuboteru", "nuboteru-sim"):
        check(os.access(os.path.join(root, "bin", program), os.X_OK), f"{program} not executable")
    with open(os.path.join(root, "share/nuboteru/tosvika.chm"), "rb") as f:
        check(f.read(4) == b"ITSF", "tosvika.chm is not an HTML Help document")
    print("installed:", len(found), "files")


def check_desktop_files(root):
    desktop = os.path.join(root, f"share/applications/{APP_ID}.desktop")
    metainfo = os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml")
    for argv in (["desktop-file-validate", desktop],
                 ["appstreamcli", "validate", "--no-net", metainfo]):
        result = run(argv)
        check(result.returncode == 0, f"{' '.join(argv)} failed:\n{result.stdout}{result.stderr}")
        print(" ".join(argv[:2]), "passed")
    entry = desktop_entry(desktop)
    check(entry.get("Categories") == "Game;CardGame;", f"Categories={entry.get('Categories')}")
    check(entry.get("Exec") == "nuboteru", f"Exec={entry.get('Exec')}")
    for key in ("Name", "Name[ja]", "Comment", "Comment[ja]"):
        check(entry.get(key), f"the desktop entry has no {key}")
    check(entry["Name[ja]"] == "新ヌボテル", f"Name[ja]={entry['Name[ja]']}")
    check(entry.get("Icon") == "nuboteru", f"Icon={entry.get('Icon')}")
    check(entry.get("StartupWMClass") == "nuboteru",
          f"StartupWMClass={entry.get('StartupWMClass')}")
    with open(metainfo, encoding="utf-8") as f:
        xml = f.read()
    for needed in (f"<id>{APP_ID}</id>", f'<launchable type="desktop-id">{APP_ID}.desktop<',
                   "<binary>nuboteru</binary>", "<binary>nuboteru-sim</binary>",
                   "<content_rating", "<project_license>",
                   '<name xml:lang="ja">新ヌボテル</name>', '<summary xml:lang="ja">',
                   '<p xml:lang="ja">'):
        check(needed in xml, f"the metainfo lacks {needed}")
    # The project has no web page or bug tracker of its own: no address is
    # made up for one.
    check("<url" not in xml, "the metainfo names an address")
    # The English name reads as the title, and the English texts say the
    # game is in Japanese.
    check(entry["Name"] == "Shin Nuboteru", f"Name={entry['Name']}")
    check(re.search(r"<name>Shin Nuboteru</name>", xml), "the metainfo's English name")
    summary = re.search(r"<summary>([^<]*)</summary>", xml)
    for said, where in ((entry["Comment"], "the entry's Comment"),
                        (summary and summary.group(1), "the metainfo's summary")):
        check(said and "Japanese" in said, f"{where} does not say the game is in Japanese: {said}")
    releases = re.findall(r"<release [^>]*?(/?)>(.*?)(?:</release>|$)", xml, re.S)
    check(releases, "the metainfo has no release")
    for empty, body in releases:
        check(not empty and re.search(r"<description>\s*<(p|ul)>.*\S.*</(p|ul)>\s*</description>",
                                      body, re.S),
              f"a release without a description: {body!r}")


def check_one_version(root):
    """The programs, the metainfo's newest release and the manual pages all
    say the same version."""
    said = {}
    for program in ("nuboteru", "nuboteru-sim"):
        out = run([os.path.join(root, "bin", program), "--version"]).stdout.strip()
        check(out.startswith(program + " "), f"{program} --version said {out!r}")
        said[f"{program} --version"] = out.split(" ", 1)[1]
    with open(os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml"), encoding="utf-8") as f:
        said["the metainfo's newest release"] = re.search(r'<release version="([^"]+)"',
                                                          f.read()).group(1)
    for program in ("nuboteru", "nuboteru-sim"):
        with gzip.open(os.path.join(root, f"share/man/man6/{program}.6.gz"), "rt") as f:
            said[f"{program}(6)"] = re.match(r'\.TH \S+ 6 "[^"]*" "nuboteru ([^"]+)"',
                                             f.readline()).group(1)
    check(len(set(said.values())) == 1, f"the versions differ: {said}")
    print("every part says version", said["nuboteru --version"])


def options_of(help_text):
    return set(re.findall(r"--[a-z][a-z-]*", help_text))


def game_files_and_keys(source):
    """The files the game keeps in its data folder and the keys of its
    config, as the sources spell them."""
    names = set()
    for header in ("settings_files.h", "stats.h", "records.h", "kept_game.h"):
        with open(os.path.join(source, "src/store", header), encoding="utf-8") as f:
            text = f.read()
        names |= set(re.findall(r'constexpr std::string_view k\w*File = "([^"]+)"', text))
        names |= {"*" + e for e in re.findall(r'kRecordExtension = "([^"]+)"', text)}
    keys = set()
    ui = os.path.join(source, "src/ui")
    for folder, _, files in os.walk(ui):
        for name in files:
            if name.endswith(".cpp"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    keys |= set(re.findall(r'QString k\w*Key = QStringLiteral\("([^"]+)"\)',
                                           f.read()))
    check({"Option.txt", "Gamer.txt", "Stats.txt", "Kept.txt", "*.tos"} <= names,
          f"files read: {names}")
    check("window/size" in keys and len(keys) >= 5, f"config keys read: {keys}")
    return names, keys


def check_manual_pages(root, source):
    for program in ("nuboteru", "nuboteru-sim"):
        page = os.path.join(root, f"share/man/man6/{program}.6.gz")
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
        result = run(["man", "--warnings", "-E", "UTF-8", "-l", page], env=env)
        check(result.returncode == 0 and not result.stderr.strip(),
              f"man {program}: status {result.returncode}: {result.stderr}")
        text = re.sub(r".\x08", "", result.stdout).replace("\u2010", "-")
        usage = run([os.path.join(root, "bin", program), "--help"])
        said = usage.stdout + usage.stderr
        for option in options_of(said) - {"--help"} | {"--data-dir"}:
            check(option in text, f"the page of {program} does not tell of {option}")
        for needed in ("Option.txt", "Gamer.txt"):
            check(needed in text, f"the page of {program} does not name {needed}")
        if program == "nuboteru":
            files_section = text.split("\nFILES\n", 1)[-1].split("\nENVIRONMENT\n", 1)[0]
            names, keys = game_files_and_keys(source)
            for needed in sorted(names | keys):
                check(needed in files_section, f"the FILES of {program}(6) leave out {needed}")
            # The page and --help name the same files.
            for needed in sorted(names | {"tosvika.chm", "nuboteru.conf", "nuboteru-sound.so",
                                          "nuboteru-stats.so"}):
                check(needed in files_section, f"the FILES of {program}(6) leave out {needed}")
                check(needed in usage.stdout, f"{program} --help leaves out {needed}")
        with gzip.open(page) as f:
            check(f.read(4) == b".TH ", f"{page} is not a manual page")
    print("manual pages render without warnings")


def tracked_files(source):
    """The source tree's files: git's list, or what is there outside a
    checkout."""
    listed = run(["git", "-C", source, "ls-files"])
    if listed.returncode == 0 and listed.stdout.strip():
        return listed.stdout.split("\n")[:-1]
    return [os.path.relpath(os.path.join(d, n), source)
            for d, _, names in os.walk(source) if "/build" not in d + "/" for n in names]


def check_copyright_patterns(source):
    """Each pattern of every Files paragraph of the Debian copyright file
    matches at least one file of the source tree."""
    with open(os.path.join(source, "desktop/debian/copyright"), encoding="utf-8") as f:
        text = f.read()
    files = tracked_files(source)
    patterns = []
    for paragraph in re.split(r"\n\s*\n", text):
        match = re.search(r"^Files:(.*(?:\n[ \t].*)*)", paragraph, re.M)
        if match:
            patterns += match.group(1).split()
    check(patterns, "the copyright file has no Files paragraph")
    for pattern in patterns:
        regex = re.compile("".join(".*" if c == "*" else "." if c == "?" else re.escape(c)
                                   for c in pattern) + r"\Z")
        check(any(regex.match(name) for name in files),
              f"the copyright file's pattern {pattern} matches no file of the source tree")
    print("copyright patterns:", " ".join(patterns), "match the source tree")


def data_files(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else None


def fresh_places(work, name):
    """HOME, XDG_DATA_HOME and a working directory, all empty."""
    places = {k: os.path.join(work, name, k) for k in ("home", "xdg", "cwd")}
    for path in places.values():
        os.makedirs(path)
    return places


def launch(session, root, places, prefix=None):
    """The installed game, from the staged tree, or (with prefix) with that
    tree bound at the prefix."""
    env = {"HOME": places["home"], "XDG_DATA_HOME": places["xdg"],
           "XDG_CONFIG_HOME": os.path.join(places["home"], ".config"),
           "NUBOTERU_TIME_SCALE": "0.1"}
    # With this seed the first game ends with a hand emptied, not the stock.
    argv = [os.path.join(prefix or root, "bin/nuboteru"), "--seed", "1"]
    session.start(in_place(root, prefix, argv) if prefix else argv,
                  cwd=places["cwd"], extra_env=env)
    window = session.wait_for_window("新ヌボテル")
    wait_for("the window's first paint",
             lambda: session.screenshot()[508, 300] == WINDOW_BACKGROUND, 10)
    return window


def play_one_game(session):
    session.click(*START_BUTTON)

    def dealt():
        s = session.screenshot()
        return all(cards_in_row(s, p) == 5 for p in ROW_TOP)

    wait_for("five cards in each row", dealt, 15)
    session.click(*AUTOPLAY_BOX)

    def game_over():
        s = session.screenshot()
        return all(s[ROW_BORDER + SCORE_LABEL[0], ROW_TOP[p] + ROW_BORDER + SCORE_LABEL[1]]
                   == SCORE_BACKGROUND for p in ROW_TOP)

    wait_for("the end of the game", game_over, 180)


def check_window_names_its_entry(session, window, root):
    """The window's class is the desktop entry's StartupWMClass, so an X11
    dock pairs it with its launcher and icon. A Wayland compositor pairs it
    by the desktop file name the game gives Qt, which Qt 6.4 shows on no X11
    property: the program must at least hold that name (a QStringLiteral,
    in UTF-16)."""
    said = run(["xprop", "-id", window, "WM_CLASS"], env=session.env).stdout
    check('WM_CLASS(STRING) = "nuboteru", "nuboteru"' in said, f"the window's class: {said}")
    with open(os.path.join(root, "bin/nuboteru"), "rb") as f:
        check(APP_ID.encode("utf-16-le") in f.read(),
              f"the game does not give {APP_ID} as its desktop file name")
    print("the window's class is nuboteru; the game names", APP_ID)


def check_launched_game(root, prefix, work, out_dir, modules):
    places = fresh_places(work, "first")
    data = os.path.join(places["xdg"], "nuboteru")
    bound = can_bind_in_place(prefix)
    if not bound:
        print(f"not root, or no {prefix}: the game runs from the staged tree, "
              "where it must find no module")
    session = XSession()
    try:
        window = launch(session, root, places, prefix if bound else None)
        wait_for("the data folder", lambda: os.path.isdir(data), 10)
        check_window_names_its_entry(session, window, root)
        for name in ("nuboteru-sound.so", "nuboteru-stats.so", "libQt6Multimedia",
                     "libQt6Charts"):
            check(not loaded(session, name), f"{name} is loaded before it is needed")
    finally:
        session.close()
    check(data_files(data) == [], f"the data folder holds {data_files(data)}")
    check(installed_files(places["cwd"]) == set(), "the game wrote in its working directory")
    game_files = [f for f in installed_files(places["home"]) | installed_files(places["xdg"])
                  if f.endswith((".txt", ".tos"))]
    check(game_files == [], f"game files outside the data folder: {game_files}")
    print("the first start made", data)

    # Settings of its own: the winner scores 0, the cards move fast; and names.
    with open(os.path.join(data, "Option.txt"), "wb") as f:
        f.write(b"1,1,15,0,0\r\n")
    with open(os.path.join(data, "Gamer.txt"), "wb") as f:
        f.write(b"You,Com1,Com2,Com3\r\nAki,Ben,Cho,Dai\r\n")
    session = XSession()
    try:
        launch(session, root, places, prefix if bound else None)
        play_one_game(session)
        session.click(*SAVE_BUTTON)
        wait_for("the saved record", lambda: [n for n in os.listdir(data) if n.endswith(".tos")], 10)
        session.screenshot(os.path.join(out_dir, "installed-game-saved.png"))
        sound, stats = (os.path.join(prefix if bound else root, m) for m in sorted(modules))
        if bound:
            check(loaded(session, sound), f"a game has sounded, but {sound} is not loaded")
        check(not loaded(session, stats), f"{stats} is loaded before 成績 opened")
        subprocess.run(["xdotool", "key", "s"], env=session.env, check=True)
        if bound:
            wait_for("the statistics module", lambda: loaded(session, stats), 10)
            wait_for("成績", lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "^成績$"], env=session.env,
                capture_output=True).returncode == 0, 10)
            session.screenshot(os.path.join(out_dir, "installed-game-statistics.png"))
        else:
            # Found from the program's place, they would be these: never.
            time.sleep(1)
            for module in (sound, stats):
                check(not loaded(session, module), f"{module} was loaded from the staged tree")
    finally:
        session.close()
    records = [n for n in os.listdir(data) if n.endswith(".tos")]
    check(len(records) == 1, f"records in the data folder: {records}")
    with open(os.path.join(data, records[0]), "rb") as f:
        fields = f.read().decode("cp932").rstrip("\r\n").split(",")
    print("saved record:", records[0], fields)
    check(fields[:4] == ["Aki", "Ben", "Cho", "Dai"], f"the record's names are {fields[:4]}")
    first_game = [int(v) for v in fields[4:8]]
    # By default the winner would score minus the others' total.
    check(first_game.count(0) == 1 and min(first_game) >= 0,
          f"under 'the winner scores 0' the first game scored {first_game}")
    check(installed_files(places["cwd"]) == set(), "the game wrote in its working directory")


def as_nobody():
    """Under root, the game runs as nobody, whom permissions keep out."""
    if os.geteuid() != 0:
        return None

    def drop():
        os.setgid(65534)
        os.setgroups([])
        os.setuid(65534)
    return drop


def check_unwritable_folder(root, work, out_dir):
    places = fresh_places(work, "locked")
    data = os.path.join(places["xdg"], "nuboteru")
    os.makedirs(data)
    kept = {"Option.txt": b"1,1,15,0,0\r\n", "Gamer.txt": b"Aki,Ben,Cho,Dai\r\n",
            "old.tos": b"Aki,Ben,Cho,Dai,1,2,3,0\r\n"}
    for name, content in kept.items():
        with open(os.path.join(data, name), "wb") as f:
            f.write(content)
    for path in (work, os.path.join(work, "locked"), *places.values()):
        os.chmod(path, 0o777 if path == places["home"] or path == places["cwd"] else 0o755)
    os.chmod(data, 0o555)
    session = XSession()
    try:
        env = {"HOME": places["home"], "XDG_DATA_HOME": places["xdg"],
               "XDG_CONFIG_HOME": os.path.join(places["home"], ".config")}
        session.program = subprocess.Popen(
            [os.path.join(root, "bin/nuboteru")], cwd=places["cwd"],
            env=dict(session.env, **env), preexec_fn=as_nobody(),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)

        def two_windows():
            found = run(["xdotool", "search", "--onlyvisible", "--name", "新ヌボテル"],
                        env=session.env)
            return len(found.stdout.split()) >= 2

        wait_for("the window and the message box", two_windows, 30)
        session.screenshot(os.path.join(out_dir, "installed-unwritable-folder.png"))
        time.sleep(0.5)
        check(session.program.poll() is None, "the game ended")
    finally:
        session.close()
    said = session.program.stdout.read().decode(errors="replace")
    check(f"nuboteru: data folder {data}: ｱｸｾｽする権限がありません（Permission denied）" in said, f"the game said: {said!r}")
    os.chmod(data, 0o755)
    for name, content in kept.items():
        with open(os.path.join(data, name), "rb") as f:
            check(f.read() == content, f"{name} changed")
    check(sorted(os.listdir(data)) == sorted(kept), f"the folder now holds {os.listdir(data)}")
    print("an unwritable data folder was named and left as it was")


NOBODY = 65534


def as_user(uid):
    """Runs a child as uid (with its group of the same number), or as the
    caller when that is who uid is."""
    if uid == os.geteuid():
        return None

    def drop():
        os.setgid(uid)
        os.setgroups([])
        os.setuid(uid)
    return drop


def copy_tree(source, dest):
    """The source tree's files as they stand, committed or not, without
    what git ignores (the builds)."""
    listed = run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                  "--exclude-standard"])
    names = listed.stdout.split("\0")[:-1] if listed.returncode == 0 else tracked_files(source)
    for name in names:
        origin = os.path.join(source, name)
        if os.path.lexists(origin):
            os.makedirs(os.path.join(dest, os.path.dirname(name)), exist_ok=True)
            shutil.copy2(origin, os.path.join(dest, name), follow_symlinks=False)
    print("copied", len(names), "files of", source)


def snapshot(folder):
    """Every file and folder below folder, with what a write would change."""
    seen = {}
    for parent, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(parent, name)
            info = os.lstat(path)
            seen[os.path.relpath(path, folder)] = (info.st_ino, info.st_mtime_ns, info.st_size,
                                                    info.st_uid, info.st_mode)
    return seen


def not_owned_by(folder, uid):
    return sorted(os.path.relpath(os.path.join(parent, name), folder)
                  for parent, folders, files in os.walk(folder) for name in folders + files
                  if os.lstat(os.path.join(parent, name)).st_uid != uid)


def check_make_install(source, out_dir):
    work = tempfile.mkdtemp(prefix="nuboteru-make-install-")
    try:
        os.chmod(work, 0o755)
        tree, home, stage = (os.path.join(work, n) for n in ("tree", "home", "stage"))
        copy_tree(source, tree)
        os.makedirs(os.path.join(home, "ccache"))
        user = NOBODY if os.geteuid() == 0 else os.geteuid()
        if user != os.geteuid():
            subprocess.run(["chown", "-R", f"{user}:{user}", tree, home], check=True)
        env = dict(os.environ, HOME=home)
        if user != os.geteuid():
            # The user's own compiler cache, which root's build as the user
            # shares; paths below the tree hash alike in both build folders.
            env.update(CCACHE_DIR=os.path.join(home, "ccache"), CCACHE_BASEDIR=tree)
        make = ["make", "--no-print-directory", "-C", tree]
        open(os.path.join(out_dir, "make-install.log"), "w").close()
        staged = ["DESTDIR=" + stage, "PREFIX=/usr/local"]

        def step(what, argv, uid):
            started = time.monotonic()
            result = subprocess.run(argv, env=env, preexec_fn=as_user(uid), capture_output=True,
                                    text=True)
            with open(os.path.join(out_dir, "make-install.log"), "a") as log:
                log.write(f"== {what}: {' '.join(argv)}\n{result.stdout}{result.stderr}\n")
            check(result.returncode == 0, f"{what} failed:\n{result.stdout[-3000:]}"
                                          f"{result.stderr[-3000:]}")
            print(f"{what}: {time.monotonic() - started:.0f} s")

        step("the user's build of `make run`", make + ["run-files"], user)
        release = os.path.join(tree, "build/release")
        before = snapshot(release)
        for _ in range(2):
            step("make install as root", make + ["install"] + staged, os.geteuid())
        root = os.path.join(stage, "usr/local")
        for program in ("nuboteru", "nuboteru-sim"):
            check(os.access(os.path.join(root, "bin", program), os.X_OK),
                  f"make install did not install {program}")
        check(os.path.isfile(os.path.join(root, "share/nuboteru/tosvika.chm")),
              "make install did not install the help")
        changed = sorted(k for k in set(before) | set(snapshot(release))
                         if before.get(k) != snapshot(release).get(k))
        check(not changed, f"make install changed the user's build folder: {changed[:20]}")
        check(not_owned_by(tree, user) == [],
              f"make install left files the user does not own: {not_owned_by(tree, user)[:20]}")

        # The user's next `make run` builds again: a change to the game is
        # compiled and linked in the user's own folder.
        os.utime(os.path.join(tree, "src/app/main.cpp"))
        step("the user's build after the install", make + ["run-files"], user)

        step("make uninstall as root", make + ["uninstall"] + staged, os.geteuid())
        left = [os.path.relpath(os.path.join(d, n), stage)
                for d, folders, files in os.walk(stage) for n in folders + files]
        check(left == [], f"after two installs the uninstall left {sorted(left)}")
        check(not_owned_by(tree, user) == [],
              f"make uninstall left files the user does not own: {not_owned_by(tree, user)[:20]}")
        step("the user's make clean", make + ["clean"], user)
        check(not os.path.exists(os.path.join(tree, "build")), "make clean left the build folder")
        print("make install as root left the user's build as it was; installed twice and "
              "uninstalled, nothing is left")
    finally:
        subprocess.run(["chmod", "-R", "u+rwx", work])
        shutil.rmtree(work)


def main():
    if sys.argv[1] == "--by-make":
        source, out_dir = sys.argv[2:4]
        os.makedirs(out_dir, exist_ok=True)
        check_make_install(source, out_dir)
        return
    build, source, out_dir = sys.argv[1:4]
    os.makedirs(out_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="nuboteru-install-")
    try:
        stage = os.path.join(work, "stage")
        env = dict(os.environ, DESTDIR=stage)
        # The prefix the build was configured with: the game looks for its
        # modules and help there, and nowhere found from its own place.
        prefix = cached(build, "CMAKE_INSTALL_PREFIX")
        # A folder that was there before the install, empty, must stay.
        before = os.path.join(stage + prefix, "share/applications")
        os.makedirs(before)
        # Twice, as an upgrade in place does: the uninstall must still know
        # every folder the first one made.
        for _ in range(2):
            result = run(["cmake", "--install", build, "--prefix", prefix], env=env)
            check(result.returncode == 0,
                  f"cmake --install failed:\n{result.stdout}{result.stderr}")
        root = stage + prefix
        check_files(build, root)
        check_desktop_files(root)
        check_manual_pages(root, source)
        check_one_version(root)
        check_copyright_patterns(source)
        check_launched_game(root, prefix, work, out_dir, module_files(build))
        check_unwritable_folder(root, work, out_dir)

        # Another program's files in the same folders must stay.
        others = {"bin/another-game", "share/man/man6/another-game.6.gz"}
        for other in others:
            with open(os.path.join(root, other), "w") as f:
                f.write("not ours")
        result = run(["cmake", f"-DBUILD={build}", f"-DPREFIX={prefix}", "-P",
                      os.path.join(source, "desktop/uninstall.cmake")], env=env)
        check(result.returncode == 0, f"the uninstall failed:\n{result.stdout}{result.stderr}")
        left = installed_files(root)
        check(left == others, f"the uninstall left {sorted(left - others)}, "
                              f"removed {sorted(others - left)}")
        folders = {os.path.relpath(os.path.join(d, n), stage)
                   for d, names, _ in os.walk(stage) for n in names}
        parts = prefix.strip("/").split("/")
        kept = {"/".join(parts[:i]) for i in range(1, len(parts) + 1)}
        kept |= {f"{prefix[1:]}/{f}" for f in ("bin", "share", "share/man", "share/man/man6",
                                               "share/applications")}
        check(folders == kept, f"after the uninstall the folders are {sorted(folders)}, "
                               f"expected {sorted(kept)}")
        print("the uninstall removed every file of the game, and only those, and the "
              "folders the install made")

        # Once the other program is gone too, the next uninstall removes the
        # folders the install made that it had to keep, down to the ones
        # that were there before the install.
        for other in others:
            os.remove(os.path.join(root, other))
        result = run(["cmake", f"-DBUILD={build}", f"-DPREFIX={prefix}", "-P",
                      os.path.join(source, "desktop/uninstall.cmake")], env=env)
        check(result.returncode == 0, f"the uninstall failed:\n{result.stdout}{result.stderr}")
        folders = {os.path.relpath(os.path.join(d, n), stage)
                   for d, names, _ in os.walk(stage) for n in names}
        were_there = {"/".join(parts[:i]) for i in range(1, len(parts) + 1)}
        were_there |= {f"{prefix[1:]}/{f}" for f in ("share", "share/applications")}
        check(folders == were_there, f"with the other program gone the folders are "
                                     f"{sorted(folders)}, expected {sorted(were_there)}")
        print("and once they were empty, every folder the install made, but none that "
              "was there before")
    finally:
        subprocess.run(["chmod", "-R", "u+rwx", work])
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
