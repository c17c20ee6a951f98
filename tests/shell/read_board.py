#!/usr/bin/env python3
"""A screen reader's client reads the real game through the accessibility bus.

Usage: read_board.py PROGRAM FOLDER. Run on a private X server inside a session bus of its
own (the test starts both). Starts the game in FOLDER with its accessibility bridge on,
finds the board's table, moves the keyboard's cursor onto an empty cell with the arrows,
places a number there with Space and hears the cell's value change. Exits 0 when all is
seen, 1 on a failure, 77 when the accessibility bus cannot be reached on this machine.
"""

import os
import subprocess
import sys
import time

SKIP = 77


def say(*words):
    print(*words, flush=True)


import pyatspi  # pylint: disable=wrong-import-position
from gi.repository import GLib  # pylint: disable=wrong-import-position


def within(seconds, condition):
    """The condition's first true answer, polled until the time runs out (None then)."""
    end = time.monotonic() + seconds
    while True:
        # Events the listeners wait for are read between polls.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        try:
            answer = condition()
        except Exception:  # pylint: disable=broad-except
            answer = None  # an object that went away while it was read
        if answer:
            return answer
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def find(node, role, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == role:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def game_table():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name.startswith("Q-I-RO"):
            return find(app, pyatspi.ROLE_TABLE)
    return None


def focused_cell(table):
    for i in range(table.childCount):
        cell = table.getChildAtIndex(i)
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
    return None


def place_of(table, cell):
    index = cell.getIndexInParent()
    grid = table.queryTable()
    return grid.getRowAtIndex(index), grid.getColumnAtIndex(index)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def display_answers():
    return subprocess.run(["xdotool", "getdisplaygeometry"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, check=False).returncode == 0


def main():
    program, folder = sys.argv[1], sys.argv[2]
    env = dict(os.environ)
    env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               SDL_AUDIODRIVER="dummy", LANG="en_US.UTF-8", LC_ALL="")
    game = subprocess.Popen([program], cwd=folder, env=env)
    try:
        return read(game)
    finally:
        game.terminate()
        try:
            game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()


def read(game):
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:  # pylint: disable=broad-except
        say("SKIP: the accessibility bus did not start:", error)
        return SKIP
    table = within(60, game_table)
    if table is None:
        if game.poll() is not None:
            say("FAIL: the game ended with", game.returncode, "on display",
                os.environ.get("DISPLAY"), "which answers" if display_answers() else
                "which does not answer")
            return 1
        say("FAIL: no table of the game on the accessibility bus")
        return 1
    grid = table.queryTable()
    say("table:", table.name, grid.nRows, "rows", grid.nColumns, "columns",
        table.childCount, "cells")
    if grid.nRows < 2 or grid.nColumns < 2 or table.childCount < 6:
        say("FAIL: the table has no board's size")
        return 1

    values = []

    def heard(event):
        values.append(event.source.name)

    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value")

    # The first arrow puts the cursor on the board; the next ones move it until it rests on a
    # cell the player may fill.
    key("Right")
    cell = within(20, lambda: focused_cell(table))
    if cell is None:
        say("FAIL: no cell took the focus after an arrow")
        return 1
    for _ in range(table.childCount):
        if cell.name in ("empty", "vide"):
            break
        before = place_of(table, cell)
        key("Right")
        moved = within(10, lambda b=before: (lambda c: c if c and place_of(table, c) != b
                                             else None)(focused_cell(table)))
        if moved is None:
            key("Down")
            moved = within(10, lambda b=before: (lambda c: c if c and place_of(table, c) != b
                                                 else None)(focused_cell(table)))
        if moved is None:
            say("FAIL: the focus stayed on", before)
            return 1
        cell = moved
    row, column = place_of(table, cell)
    say("focused cell:", row + 1, column + 1, repr(cell.name), repr(cell.description))
    if cell.name not in ("empty", "vide"):
        say("FAIL: no empty cell under the cursor")
        return 1

    # A number its peers refuse leaves the cell empty and names the cell in the way; the
    # next is tried then.
    def refused():
        return any("refused" in table.getChildAtIndex(i).name for i in range(table.childCount))

    for number in range(1, 7):
        key(str(number))  # any key takes the last refusal's mark away
        if within(10, lambda: not refused()) is None:
            say("FAIL: the refusal's mark stayed")
            return 1
        key("space")

        def outcome(n=number):
            if cell.queryValue().currentValue == n:
                return "placed"
            return "refused" if refused() else None

        answer = within(20, outcome)
        say("number", number, "->", answer, repr(cell.name))
        if answer == "placed":
            if not cell.name.startswith(str(number)):
                say("FAIL: the cell's name does not say its number")
                return 1
            if within(10, lambda: cell.name in values) is None:
                say("FAIL: no value-change event for the cell; heard", values)
                return 1
            say("value change heard for", repr(cell.name))
            return 0
        if answer is None:
            say("FAIL: the cell neither changed nor was refused")
            return 1
    say("FAIL: every number was refused")
    return 1


if __name__ == "__main__":
    sys.exit(main())
