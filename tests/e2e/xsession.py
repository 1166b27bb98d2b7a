"""A private X server and the game in it, driven as a player drives it.

Shared by the end-to-end test and the window benchmark: starts Xvfb on a
display of its own (24-bit, as the mask painting needs), starts a program in
it, clicks with xdotool and reads pixels of the screen with ImageMagick.
Under Xvfb without a window manager a window has no frame, so its client
area is what the screen shows; clicks and pixels are given in the client
area's coordinates, from where the window was found.
"""
import os
import subprocess
import tempfile
import time


class XSession:
    def __init__(self, width=1024, height=768):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        # The game follows the desktop's language: the sessions are Japanese,
        # as the tests read the table, whatever the machine's own locale; a
        # test of another language says so in its extra_env.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"
        self.program = None
        self.origin = (0, 0)  # the window's client area on the screen

    def start(self, argv, cwd, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        self.program = subprocess.Popen(argv, cwd=cwd, env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        return self.program

    def wait_for_window(self, name, timeout=30.0):
        """The id of the first visible window whose name matches."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                                   env=self.env, capture_output=True, text=True)
            if found.returncode == 0 and found.stdout.split():
                window = found.stdout.split()[0]
                geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                          env=self.env, capture_output=True, text=True,
                                          check=True).stdout
                fields = dict(line.split("=", 1) for line in geometry.split())
                self.origin = (int(fields["X"]), int(fields["Y"]))
                return window
            if self.program is not None and self.program.poll() is not None:
                raise RuntimeError(f"the program ended with status {self.program.returncode}: "
                                   f"{self.program.stdout.read().decode(errors='replace')}")
            time.sleep(0.05)
        raise TimeoutError(f"no window named {name} within {timeout} s")

    def click(self, x, y):
        x, y = x + self.origin[0], y + self.origin[1]
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def screenshot(self, path=None):
        """The screen as a pixel reader in window coordinates; the whole screen
        is also saved as PNG at path."""
        with tempfile.TemporaryDirectory() as work:
            ppm = os.path.join(work, "screen.ppm")
            subprocess.run(["import", "-window", "root", "-depth", "8", ppm], env=self.env, check=True)
            if path:
                subprocess.run(["convert", ppm, path], check=True)
            return Screen(ppm, self.origin)

    def close(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.xvfb.terminate()
        self.xvfb.wait()


class Screen:
    """Pixels of a binary PPM (P6, 8 bits) as (r, g, b) tuples, read at
    coordinates relative to origin."""

    def __init__(self, ppm_path, origin=(0, 0)):
        self.origin = origin
        with open(ppm_path, "rb") as f:
            data = f.read()
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise ValueError("not an 8-bit binary PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def __getitem__(self, xy):
        x, y = xy[0] + self.origin[0], xy[1] + self.origin[1]
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])
