"""Solves a 16-piece puzzle by eye and mouse."""

import numpy as np
from PIL import Image

import eyes

SIDE = 4
CELLS = [(column, row) for column in range(SIDE) for row in range(SIDE)]
CORE = 32  # a piece is known by this square at its middle, which no socket or neighbour's knob reaches
OUT_OF_LINE = 4  # pixels; enough to keep two loose neighbours from joining


def _survey(pixels):
    """The centre and side of the board, which lies on a plain table, and the middle of the white tray below that."""
    is_table = (pixels == pixels[len(pixels) // 2, 0]).all(axis=2)
    table_rows = np.flatnonzero(is_table[:, 0])
    top, bottom = table_rows[0], table_rows[-1] + 1
    ys, xs = np.nonzero(~is_table[top + CORE:bottom])  # the top bar's badges hang over the table
    side = int(xs.max() + 1 - xs.min())
    centre = (int(xs.min()) + side // 2, int(top + CORE + ys.min()) + side // 2)
    tray_rows = np.flatnonzero((pixels[bottom:] == 255).all(axis=2).any(axis=1))
    return centre, side, int(bottom + tray_rows.mean())


class Puzzle:
    """Made while the board is still empty. Remembers where it has put each piece."""

    def __init__(self, desktop):
        self._desktop = desktop
        self._centre, self._size, self._tray_y = _survey(np.asarray(desktop.look()))
        (downloaded,) = (desktop.data / "data" / "full_size").iterdir()
        self._picture = Image.open(downloaded).convert("RGB").resize((self._size, self._size), Image.LANCZOS)
        self.locked = set()
        self.loose = {}  # cell: point

    def in_tray(self):
        return [cell for cell in CELLS if cell not in self.locked and cell not in self.loose]

    def is_as_left(self):
        """Whether the board shows every piece that was put there, and no other."""
        screen = self._desktop.look()
        return all(self._shows(screen, cell, self.loose.get(cell, self._home(cell))) != (cell in self.in_tray())
                   for cell in CELLS)

    def place_one(self):
        """Takes a piece from the tray to its home. An inner piece with nothing to hold on to stays loose there."""
        cell = self._lift()
        tray_with_gap = self._tray()
        if self._would_lock(cell):
            self.locked.add(cell)
            self._desktop.move_through(self._home(cell))
        else:
            shift = OUT_OF_LINE if sum(cell) % 2 else -OUT_OF_LINE
            self.loose[cell] = tuple(coordinate + shift for coordinate in self._home(cell))
            self._desktop.move_through(self.loose[cell])
        self._desktop.release()

        # The gap closes when the move has been stored. A last piece may have no need to shift.
        if len(self.in_tray()) > 1:
            self._desktop.wait_for("the tray to close its gap", lambda: self._tray() != tray_with_gap)
        if self.in_tray():
            self._desktop.wait_for(f"piece {cell} on the board", self.is_as_left)

    def finish(self):
        while len(self.in_tray()) > 1:
            self.place_one()
        for cell in list(self.loose):
            self._desktop.press(self.loose.pop(cell))
            self._desktop.move_through(self._home(cell))
            self._desktop.release()
            self.locked.add(cell)
            self._desktop.wait_for(f"piece {cell} to lock", self.is_as_left)
        self.place_one()

    def _lift(self):
        """Holds a piece over the middle of the board, where four cells meet and none locks, and says which it is."""
        x = self._desktop.wait_for("a piece in the tray", self._piece_in_tray)
        self._desktop.press((x, self._tray_y))
        self._desktop.move_through(*((x, self._tray_y - rise) for rise in (50, 100, 200)), self._centre)
        return self._desktop.wait_for("a piece in the hand", self._piece_in_hand)

    def _piece_in_tray(self):
        """An x well inside a piece, as near the middle of the tray as can be."""
        white = (np.asarray(self._tray()) == 255).all(axis=(0, 2))
        covered = [x for x in range(CORE * 3, len(white) - CORE * 2) if not white[x - CORE:x + CORE].any()]
        return min(covered, key=lambda x: abs(x - len(white) // 2), default=None)

    def _piece_in_hand(self):
        screen = self._desktop.look()
        cell = min(self.in_tray(), key=lambda cell: self._difference(screen, cell, self._centre))
        return self._shows(screen, cell, self._centre) and cell

    def _tray(self):
        screen = self._desktop.look()
        return eyes.around(screen, (screen.width // 2, self._tray_y), screen.width, CORE)

    def _would_lock(self, cell):
        on_edge = {0, SIDE - 1} & set(cell)
        return on_edge or any(abs(cell[0] - column) + abs(cell[1] - row) == 1 for column, row in self.locked)

    def _in_picture(self, cell):
        return tuple((2 * index + 1) * self._size // (2 * SIDE) for index in cell)

    def _home(self, cell):
        return tuple(middle - self._size // 2 + offset for middle, offset in zip(self._centre, self._in_picture(cell)))

    def _shows(self, screen, cell, point):
        return self._difference(screen, cell, point) < eyes.SAME

    def _difference(self, screen, cell, point):
        """Compared coarsely, since a piece may lie a pixel or two beside its part of the picture."""
        wanted = eyes.around(self._picture, self._in_picture(cell), CORE, CORE).reduce(4)
        return min(eyes.difference(eyes.around(screen, (point[0] + dx, point[1] + dy), CORE, CORE).reduce(4), wanted)
                   for dx in (-1, 0, 1) for dy in (-1, 0, 1))
