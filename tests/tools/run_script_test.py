"""./run.sh as a newcomer meets it: a real window on an X server of the test's own, clicked and typed into from outside
as far as the first choice, then closed as a window manager's close button does. Nothing of the run may outlive it.

Places come from the layouts, whose reference canvas of 1920x1080 the 1280x720 window draws at two thirds. What has
come on screen is read from the window's own pixels, in the look's flat colours, and from the log.
"""

import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
import unittest
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCREENSHOTS = ROOT / "build" / "screenshots"
WINDOW_SIZE = (1280, 720)
SCALE = WINDOW_SIZE[0] / 1920
# Larger than the window, so that a click placed on the screen and not in the window would miss.
SCREEN = "1600x900x24"
ACCOUNT = "newcomer"
PASSWORD = "Lantern-30"
TITLE = "^Reelpath$"

# Generous, since other tests share the machine; the waits poll quickly and end as soon as a thing has come.
POLL_SECONDS = 0.1
WINDOW_SECONDS = 120  # run.sh checks the packages and the build first
SCREEN_SECONDS = 30
CHOICE_SECONDS = 90  # two clips of ten seconds play before it
EXIT_SECONDS = 20  # the game waits up to 3 s for its exit report, then signs out
GONE_SECONDS = 10
REPLY_SECONDS = 10
HAND_SECONDS = 0.15  # between the pointer's coming and its press
KEY_MILLISECONDS = 40

# The looks to tell the screens by, each as it is and, where a button wears another, under the pointer.
CREAM = [(255, 240, 188)]
PINK = [(255, 59, 121), (216, 31, 94)]
TICKET = [(108, 50, 47)]
OPTION_PLATE = (108, 26, 24)
TOLERANCE = 14


def centre(x, y):
    """A point of the reference canvas, given from its middle with y up, in window pixels."""
    return round((960 + x) * SCALE), round((540 - y) * SCALE)


def corner(x, y):
    """A point of the reference canvas, given from its top-left corner, in window pixels."""
    return round(x * SCALE), round(y * SCALE)


# LaunchForm.xml: 240x76 at (-90, 50) from the bottom-right corner. The samples keep clear of the caption.
SKIP = corner(1920 - 90 - 120, 1080 - 50 - 38)
SKIP_PLATE = [corner(x, y) for x in (1620, 1650, 1755, 1785) for y in (975, 992, 1008)]
# LoginForm.xml: the panels sit at (440, -40), the tabs above them.
REGISTER_TAB = centre(672, 343)
NAME_INPUT = centre(440, -40 + 176)
PASSWORD_INPUT = centre(440, -40 + 86)
SIGN_IN = centre(440, -52)
# "Create account" on the one panel, "Play with one click" on the other; the samples keep clear of the caption.
PANEL_BUTTON = centre(440, -40 - 176)
PANEL_BUTTON_PLATE = [(PANEL_BUTTON[0] + dx, PANEL_BUTTON[1] + dy) for dx in (-170, 170) for dy in (-10, 0, 10)]
# MenuForm.xml: the list's left edge at 74 and its top at 540 + 160 - 700 / 2; a ticket is 380x100.
START = corner(74 + 190, 350 + 50)
START_TICKET = [corner(x, y) for x in (140, 180, 340, 370) for y in (368, 382, 416)]
# PlayForm.xml: the options' row is 58 high and its foot 270 above the bottom; the samples keep clear of its edges.
# Where along it the buttons go depends on their captions.
OPTION_ROWS = [round((1080 - 270 - 58 + 6 + 4 * step) * SCALE) for step in range(10)]
# Each option shows its plain plate on either side of its caption, some 16 pixels wide.
PLATE_RUN = 8
FIRST_CHOICE_OPTIONS = 2


def near(pixel, colour):
    return all(abs(a - b) <= TOLERANCE for a, b in zip(pixel, colour))


def plate_runs(image, rows, colour):
    """How many stretches of at least PLATE_RUN columns show that colour in all the rows."""
    runs, length = 0, 0
    for x in range(image.width):
        length = length + 1 if all(near(image.pixel(x, y), colour) for y in rows) else 0
        runs += length == PLATE_RUN
    return runs


class XImage:
    """A window's pixels as the X server sends them: four bytes each, blue first."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        at = (y * self.width + x) * 4
        blue, green, red = self.data[at : at + 3]
        return red, green, blue

    def png(self):
        rows = b"".join(
            b"\0" + bytes(value for x in range(self.width) for value in self.pixel(x, y)) for y in range(self.height)
        )

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


class XConnection:
    """Just enough of the X protocol to read a window's pixels and to ask it to close."""

    GET_IMAGE, INTERN_ATOM, SEND_EVENT, GET_INPUT_FOCUS = 73, 16, 25, 43
    Z_PIXMAP, CLIENT_MESSAGE, ALL_PLANES = 2, 33, 0xFFFFFFFF

    def __init__(self, display):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(REPLY_SECONDS)
        self.socket.connect(f"/tmp/.X11-unix/X{display}")
        self.socket.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
        status, _, _, _, length = struct.unpack("<BBHHH", self.read(8))
        self.read(4 * length)
        if status != 1:
            raise RuntimeError(f"the X server on :{display} refused the connection")

    def close(self):
        self.socket.close()

    def read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.socket.recv(size - len(data))
            if not chunk:
                raise RuntimeError("the X server closed the connection")
            data += chunk
        return data

    def reply(self):
        head = self.read(32)
        # Events that every client gets, such as a changed keyboard mapping, come between the replies.
        while head[0] > 1:
            head = self.read(32)
        if head[0] == 0:
            raise RuntimeError(f"X error {head[1]} for request {head[10]}")
        (length,) = struct.unpack_from("<I", head, 4)
        return head, self.read(4 * length)

    def image(self, window, width, height):
        request = (self.GET_IMAGE, self.Z_PIXMAP, 5, window, 0, 0, width, height, self.ALL_PLANES)
        self.socket.sendall(struct.pack("<BBHIhhHHI", *request))
        head, data = self.reply()
        if head[1] != 24 or len(data) < width * height * 4:
            raise RuntimeError(f"a window image of depth {head[1]} in {len(data)} bytes")
        return XImage(width, height, data)

    def atom(self, name):
        padded = name.encode() + b"\0" * (-len(name) % 4)
        self.socket.sendall(struct.pack("<BBHHxx", self.INTERN_ATOM, 0, 2 + len(padded) // 4, len(name)) + padded)
        head, _ = self.reply()
        return struct.unpack_from("<I", head, 8)[0]

    def ask_to_close(self, window):
        """WM_DELETE_WINDOW to the window's owner: what a window manager sends for its close button."""
        protocols, delete = self.atom("WM_PROTOCOLS"), self.atom("WM_DELETE_WINDOW")
        event = struct.pack("<BBHII5I", self.CLIENT_MESSAGE, 32, 0, window, protocols, delete, 0, 0, 0, 0)
        self.socket.sendall(struct.pack("<BBHII", self.SEND_EVENT, 0, 11, window, 0) + event)
        # It has no reply of its own: one that has tells whether it failed.
        self.socket.sendall(struct.pack("<BxH", self.GET_INPUT_FOCUS, 1))
        self.reply()


class Log:
    """What run.sh writes, the game's log and the server's, gathered as it comes."""

    def __init__(self, stream):
        self.lines = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.gather, args=(stream,), daemon=True)
        self.reader.start()

    def gather(self, stream):
        for line in iter(stream.readline, ""):
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def find(self, pattern, start=0):
        """The index of the first line from start on that matches, or None."""
        with self.lock:
            return next((i for i in range(start, len(self.lines)) if re.search(pattern, self.lines[i])), None)

    def end(self):
        with self.lock:
            return len(self.lines)

    def text(self):
        with self.lock:
            return "\n".join(self.lines)


def stat(pid):
    """A process's state and process group, or None once it has ended, reaped or not."""
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except (FileNotFoundError, ProcessLookupError):
        return None
    return None if fields[0] == "Z" else (fields[0], int(fields[2]))


def alive(pid):
    return stat(pid) is not None


def leftovers(folder, group):
    """The running processes of the run: those in its process group, and those whose command line names its folder,
    as the server does in a session of its own."""
    named = subprocess.run(["pgrep", "-f", str(folder)], capture_output=True, text=True).stdout.split()
    running = (pid.name for pid in Path("/proc").iterdir() if pid.name.isdigit())
    grouped = [pid for pid in running if (stat(pid) or ("", 0))[1] == group]
    return sorted({int(pid) for pid in named + grouped if int(pid) != os.getpid() and alive(pid)})


def comm(pid):
    try:
        return Path(f"/proc/{pid}/comm").read_text().strip()
    except FileNotFoundError:
        return None


MISSING = [program for program in ("Xvfb", "xdotool") if not shutil.which(program)]


@unittest.skipIf(MISSING, f"{' and '.join(MISSING)} not installed: packages.txt has them as xvfb and xdotool")
class RunScript(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="reelpath-run-"))
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.started = time.monotonic()
        self.window = None
        self.start_display()
        self.start_game()

    def start_display(self):
        ready_read, ready_write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ready_write), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=[ready_write],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        self.addCleanup(self.stop_display)
        os.close(ready_write)
        with os.fdopen(ready_read) as ready:
            number = ready.readline().strip()
        if not number.isdigit():
            self.fail("Xvfb named no display")
        self.display = f":{number}"
        self.x = XConnection(number)
        self.addCleanup(self.x.close)

    def stop_display(self):
        self.xvfb.terminate()
        self.xvfb.wait(GONE_SECONDS)

    def start_game(self):
        home = self.folder / "home"
        home.mkdir()
        # Another home, and no session bus: the saved password would go to the keyring of whoever runs the tests.
        dropped = ("XDG_", "WAYLAND_", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY")
        environment = {key: value for key, value in os.environ.items() if not key.startswith(dropped)}
        environment.update(HOME=str(home), XDG_DATA_HOME=str(home / "data"), DISPLAY=self.display)
        size = "x".join(map(str, WINDOW_SIZE))
        self.game = subprocess.Popen(
            ["./run.sh", "--data", str(self.folder / "data"), "--size", size],
            cwd=ROOT,
            env=environment,
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            text=True,
            errors="replace",
            start_new_session=True,
        )
        self.addCleanup(self.stop_game)
        self.log = Log(self.game.stdout)

    def stop_game(self):
        """Whatever the test left running, ended however it ended."""
        for pid in leftovers(self.folder, self.game.pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.game.wait(GONE_SECONDS)
        self.log.reader.join(GONE_SECONDS)
        self.game.stdout.close()

    def note(self, step):
        print(f"{time.monotonic() - self.started:6.1f} s  {step}", flush=True)

    def wait_for(self, what, seconds, check, while_running=True, detail=lambda: ""):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if while_running and self.game.poll() is not None:
                self.fail(f"run.sh ended with {self.game.returncode} while waiting for {what}\n{self.log.text()}")
            if (result := check()) is not None and result is not False:
                self.note(what)
                return result
            time.sleep(POLL_SECONDS)
        self.keep_screenshot()
        self.fail(f"{what}: not within {seconds} s{detail()}\n{self.log.text()}")

    def keep_screenshot(self):
        """What the window showed when a wait gave up, beside the other tests' screenshots."""
        if self.window is None or self.game.poll() is not None:
            return
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        (SCREENSHOTS / "RunScript.png").write_bytes(self.image().png())

    def wait_log(self, pattern, start=0):
        return self.wait_for(f"log line /{pattern}/", SCREEN_SECONDS, lambda: self.log.find(pattern, start))

    def image(self):
        return self.x.image(self.window, *WINDOW_SIZE)

    def shows(self, points, looks):
        image = self.image()
        return any(all(near(image.pixel(x, y), colour) for x, y in points) for colour in looks)

    def wait_shown(self, what, points, looks):
        self.wait_for(what, SCREEN_SECONDS, lambda: self.shows(points, looks))

    def xdotool(self, *arguments):
        return subprocess.run(
            ["xdotool", *map(str, arguments)],
            env={**os.environ, "DISPLAY": self.display},
            capture_output=True,
            text=True,
        )

    def click(self, point):
        done = self.xdotool("mousemove", "--window", self.window, *point, "sleep", HAND_SECONDS, "click", "1")
        self.assertEqual(done.returncode, 0, done.stderr)

    def type(self, text):
        done = self.xdotool("type", "--delay", KEY_MILLISECONDS, text)
        self.assertEqual(done.returncode, 0, done.stderr)

    def find_window(self):
        found = self.xdotool("search", "--name", TITLE).stdout.split()
        return int(found[0]) if found else None

    def game_and_server(self):
        """Their pids, once both run; run.sh has become the game by then."""
        pids = leftovers(self.folder, self.game.pid)
        return pids if {comm(pid) for pid in pids} == {"reelpath", "reelpath-server"} else None

    def test_a_newcomer_plays_to_the_first_choice_and_closes_the_window(self):
        self.window = self.wait_for("the game's window", WINDOW_SECONDS, self.find_window)
        pids = self.wait_for("the game and its server", SCREEN_SECONDS, self.game_and_server)
        self.skip_intro()
        self.register_and_sign_in()
        self.play_to_first_choice()
        self.close_window(pids)

    def skip_intro(self):
        """Skipped once its button shows, or over by itself."""
        launch = self.wait_log(r"LaunchForm\.xml")
        self.wait_for(
            "the intro's skip button or its end",
            SCREEN_SECONDS,
            lambda: self.shows(SKIP_PLATE, CREAM) or self.log.find("Enter ProcedureLogin", launch),
        )
        if self.log.find("Enter ProcedureLogin", launch) is None:
            self.click(SKIP)
        self.wait_log("Enter ProcedureLogin", launch)

    def register_and_sign_in(self):
        """A new account, as the login screen asks: its tab, a name and a password, then signing in with them."""
        self.wait_shown("the sign-in panel", PANEL_BUTTON_PLATE, PINK)
        self.click(REGISTER_TAB)
        self.wait_shown("the register panel", PANEL_BUTTON_PLATE, CREAM)
        self.click(NAME_INPUT)
        self.type(ACCOUNT)
        self.click(PASSWORD_INPUT)
        self.type(PASSWORD)
        self.click(PANEL_BUTTON)
        registered = self.wait_log(r"Post url:\S*/user/register")
        self.wait_log(r"userId = \S+", registered)
        self.wait_shown("the sign-in panel again", PANEL_BUTTON_PLATE, PINK)
        self.click(SIGN_IN)
        self.wait_log("Enter ProcedureMain", registered)

    def play_to_first_choice(self):
        self.wait_shown("the main menu", START_TICKET, TICKET)
        self.click(START)
        self.wait_log(r"Post url:\S*/user/start_story")
        self.wait_for(
            "the first choice",
            CHOICE_SECONDS,
            lambda: plate_runs(self.image(), OPTION_ROWS, OPTION_PLATE) >= 2 * FIRST_CHOICE_OPTIONS,
        )

    def close_window(self, pids):
        """Closed from outside, the game reports its end, signs out and quits, and its server ends with it."""
        quitting = self.log.end()
        self.x.ask_to_close(self.window)
        try:
            code = self.game.wait(EXIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail(f"run.sh still runs {EXIT_SECONDS} s after its window was closed\n{self.log.text()}")
        self.note("run.sh ended")
        self.assertEqual(code, 0, self.log.text())
        for step in ("OnApplicationQuit", '"eventName":"app_exit"', r"Post url:\S*/auth/loginout"):
            self.assertIsNotNone(self.log.find(step, quitting), f"the quit logged no /{step}/\n{self.log.text()}")

        def left():
            return sorted(set(leftovers(self.folder, self.game.pid) + [pid for pid in pids if alive(pid)]))

        def named():
            return "; still running: " + ", ".join(f"{pid} {comm(pid)}" for pid in left())

        self.wait_for("every process of the run ended", GONE_SECONDS, lambda: not left(), False, named)
        self.stop_display()
        self.assertFalse(alive(self.xvfb.pid), "Xvfb outlived the test")
        errors = [line for line in self.log.lines if re.match(r"[\d:.]+ +(error|critical)\b", line)]
        self.assertEqual(errors, [], self.log.text())


if __name__ == "__main__":
    unittest.main(verbosity=2)
