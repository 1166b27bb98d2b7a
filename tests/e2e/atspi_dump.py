#!/usr/bin/python3
"""What a screen reader is told of a dialog: opens it with
nuboteru-dialog-demo (eight, joker, option, ...) under a private Xvfb and
accessibility bus, and prints every object of its window as AT-SPI
reports it: role, name, description, whether it is focusable and showing,
and where it lies. Then it says whether any focusable control has no name,
and whether anything focusable or showing lies outside the window's area.

Not part of `make test` (it needs python3-pyatspi, Debian's
python3-pyatspi package); a tool for looking.

Usage: atspi_dump.py DIALOG_DEMO WHICH [WHICH...]
"""
import os
import subprocess
import sys
import time

os.environ.pop("WAYLAND_DISPLAY", None)


def start_bus_and_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             "1920x1080x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        os.environ["DISPLAY"] = ":" + pipe.readline().strip()
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    return [launcher, xvfb]


def dump(demo, which):
    import pyatspi  # noqa: E402 (needs the display and the bus)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    env.pop("QT_QPA_PLATFORM", None)
    program = subprocess.Popen([demo, which], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        window = None
        deadline = time.monotonic() + 30
        while window is None and time.monotonic() < deadline:
            time.sleep(0.3)
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is None:
                    continue
                for top in app:
                    if top is not None and top.getState().contains(pyatspi.STATE_SHOWING):
                        window = top
        if window is None:
            raise SystemExit(f"{which}: no window appeared")
        time.sleep(0.5)
        area = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        lines = [f"== {which}: window \"{window.name}\" at {area.x},{area.y} "
                 f"{area.width}x{area.height}"]
        faults = []

        def walk(node, depth):
            states = node.getState()
            focusable = states.contains(pyatspi.STATE_FOCUSABLE)
            showing = states.contains(pyatspi.STATE_SHOWING)
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            inside = (box.x >= area.x and box.y >= area.y and
                      box.x + box.width <= area.x + area.width and
                      box.y + box.height <= area.y + area.height)
            flags = ",".join(f for f, on in (("focusable", focusable), ("showing", showing),
                                             ("focused", states.contains(pyatspi.STATE_FOCUSED)),
                                             ("checked", states.contains(pyatspi.STATE_CHECKED)))
                             if on)
            lines.append(f"{'  ' * depth}{node.getRoleName()} \"{node.name}\""
                         f"{' — ' + node.description if node.description else ''}"
                         f" [{flags}] {box.x},{box.y} {box.width}x{box.height}")
            if focusable and showing and not node.name.strip():
                faults.append(f"focusable without a name: {node.getRoleName()} at {box.x},{box.y}")
            if (focusable or showing) and not inside and depth > 0:
                faults.append(f"outside the window yet {flags}: {node.getRoleName()} "
                              f"\"{node.name}\" at {box.x},{box.y}")
            for child in node:
                if child is not None:
                    walk(child, depth + 1)

        walk(window, 0)
        lines.append("faults: " + ("; ".join(faults) if faults else "none"))
        return "\n".join(lines), not faults
    finally:
        program.terminate()
        program.wait()


def main():
    demo = sys.argv[1]
    helpers = start_bus_and_display()
    clean = True
    try:
        for which in sys.argv[2:]:
            text, ok = dump(demo, which)
            clean = clean and ok
            print(text)
            print()
    finally:
        for helper in helpers:
            helper.terminate()
            helper.wait()
    sys.exit(0 if clean else 1)


if __name__ == "__main__":
    main()
