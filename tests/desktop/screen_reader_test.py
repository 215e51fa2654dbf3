#!/usr/bin/env python3
"""Reads the running game through AT-SPI, as a screen reader does: every control it can reach
has a name, the boxes are named by their labels, and the play field tells the level, the worm's
length and the lives once a game starts.

Usage: screen_reader_test.py <grelk executable>. Run it on an X display inside a private D-Bus
session (dbus-run-session), which starts the accessibility bus on demand. Exits 77 (skipped)
where pyatspi or a display is missing."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("pyatspi is missing (Debian package python3-pyatspi): skipped")
    sys.exit(SKIP)

# Roles that only hold other controls: a screen reader reads what they hold.
CONTAINERS = {
    pyatspi.ROLE_FILLER,
    pyatspi.ROLE_PANEL,
    pyatspi.ROLE_SEPARATOR,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_APPLICATION,
}

failures = []
# (event type, source name, source description) of every event heard from the game.
heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name, event.source.description))
    except Exception:  # a source gone meanwhile
        pass


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def wait_for(what, deadline_seconds=30):
    """The first true value `what` gives before the deadline, else None."""
    deadline = time.monotonic() + deadline_seconds
    while time.monotonic() < deadline:
        try:
            value = what()
        except Exception:  # the tree may change under a walk; ask again
            value = None
        if value:
            return value
        # Events arrive through GLib's loop.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return None


def game_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, path=""):
    """Yields (node, path) for every node shown on screen."""
    if node is None:
        return
    state = node.getState()
    if node.getRole() != pyatspi.ROLE_APPLICATION and not state.contains(pyatspi.STATE_SHOWING):
        return
    here = path + "/" + (node.name or "?") + " [" + node.getRoleName() + "]"
    yield node, here
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), here)


def find(app, name, role=None):
    for node, _ in walk(app):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        return SKIP
    executable = sys.argv[1]
    home = tempfile.mkdtemp(prefix="grelk-screen-reader-")
    runtime = os.path.join(home, "runtime")
    os.mkdir(runtime, 0o700)
    env = dict(os.environ)
    env.update(
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, "config"),
        XDG_RUNTIME_DIR=runtime,
        QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        SDL_AUDIODRIVER="dummy",
    )
    game = subprocess.Popen([executable], env=env)
    try:
        app = wait_for(lambda: game_application(game.pid))
        if app is None:
            print("FAIL: the game never appeared on the accessibility bus")
            return 1
        frame = wait_for(lambda: find(app, "Grelk!", pyatspi.ROLE_FRAME))
        check(frame is not None, "no frame named Grelk!")

        # Every control the player can reach has a name.
        nodes = wait_for(lambda: [n for n in walk(app) if n[0].getRole() == pyatspi.ROLE_PUSH_BUTTON])
        check(nodes, "no buttons found")
        for node, path in walk(app):
            if node.getRole() not in CONTAINERS:
                check(bool(node.name and node.name.strip()), "no name: " + path)

        for name in ("New Game", "Pause", "Options", "Top Scores", "Instructions", "About", "Exit"):
            check(find(app, name) is not None, "no toolbar button " + name)
        for name in ("Score", "Level", "Lives: 0"):
            check(find(app, name, pyatspi.ROLE_TEXT) is not None, "no text box named " + name)
        field = find(app, "Play field")
        check(field is not None, "no play field")
        if field is not None:
            check("title picture" in field.description, "title undescribed: " + field.description)
        logo = find(app, "Dorvane")
        check(logo is not None and "logo" in logo.description, "the logo has no description")

        # New Game through the button's action, as a screen reader's user presses it; the news
        # comes as events, as a screen reader hears it.
        for kind in ("object:property-change:accessible-description",
                     "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(hear, kind)
        new_game = find(app, "New Game")
        if new_game is not None:
            new_game.queryAction().doAction(0)
            described = wait_for(
                lambda: field.description.startswith("Level 1, worm length 5, lives: 5") and field
            )
            check(described, "the play field does not describe level 1: " + field.description)
            check(wait_for(lambda: find(app, "Lives: 5")), "the life icons are not read as Lives: 5")
            check(wait_for(lambda: find(app, "Lives: 5", pyatspi.ROLE_TEXT)),
                  "the lives box does not tell the lives")
            check(
                wait_for(lambda: any(kind.endswith("description") and name == "Play field"
                                     and text.startswith("Level 1") for kind, name, text in heard)),
                "no event told the play field's new description")
            check(wait_for(lambda: any(kind.endswith("accessible-name") and name == "Lives: 5"
                                       for kind, name, _ in heard)),
                  "no event told the lives")
            level = find(app, "Level", pyatspi.ROLE_TEXT)
            if level is not None:
                text = level.queryText()
                check(text.getText(0, -1) == "1", "the level box does not read 1")
    finally:
        game.send_signal(signal.SIGTERM)
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print(len(failures), "failure(s)")
        return 1
    print("every control named; the play field tells the level, length and lives")
    return 0


if __name__ == "__main__":
    sys.exit(main())
