"""A display of its own with the game running on it, and a mouse."""

import os
import signal
import subprocess
import time
from pathlib import Path

from PIL import ImageGrab

ROOT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 640, 1136  # the images of this size are shown pixel for pixel
PATIENCE = 90  # seconds; only a failing run waits this long
BUILD_PATIENCE = 3600


class Failure(Exception):
    pass


class Desktop:
    """The game fills the display. It keeps its data in `folder`/data; all that is printed goes to `folder`/output.txt."""

    def __init__(self, folder):
        self.data = folder / "data"
        self._output = open(folder / "output.txt", "w")
        self._game = self._server = None

    def __enter__(self):
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=self._output, text=True)
        number = self._server.stdout.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self._display = ":" + number

        # Where it is noon, no new day brings its gift in the middle of the run.
        self._environment = dict(os.environ, DISPLAY=self._display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                                 TZ=f"NOON{time.gmtime().tm_hour - 12:+d}")
        return self

    def __exit__(self, *_):
        self.kill_game()
        self._server.terminate()
        self._server.wait()

    def start_game(self):
        self._game = subprocess.Popen([ROOT / "run", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", self.data],
                                      env=self._environment, stdout=self._output, stderr=self._output,
                                      start_new_session=True)
        self.wait_for("the window", lambda: self.look().getbbox(), BUILD_PATIENCE)

    def kill_game(self):
        if self._game and self._game.poll() is None:
            os.killpg(self._game.pid, signal.SIGKILL)
            self._game.wait()
        self._game = None

    def exit_status(self):
        try:
            return self._game.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end") from None

    def look(self):
        return ImageGrab.grab(xdisplay=self._display)

    def wait_for(self, what, condition, patience=PATIENCE):
        """Returns the first true answer of `condition`."""
        deadline = time.monotonic() + patience
        while not (answer := condition()):
            if self._game and self._game.poll() is not None:
                raise Failure(f"the game ended with status {self._game.returncode} before showing {what}")
            if time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}")
            time.sleep(0.03)
        return answer

    def click(self, point):
        self.press(point)
        self.release()

    def press(self, point):
        self._xdotool("mousemove", *point, "mousedown", 1)

    def move_through(self, *points):
        self._xdotool(*(word for point in points for word in ("mousemove", *point)))

    def release(self):
        self._xdotool("mouseup", 1)

    def press_escape(self):
        self._xdotool("search", "--onlyvisible", "--class", "tarnwhistle", "windowfocus", "--sync")
        self._xdotool("key", "Escape")

    def _xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self._environment, check=True, timeout=PATIENCE)
