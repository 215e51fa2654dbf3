#!/usr/bin/env python3
"""Plays a short game with Orca, Debian's screen reader, listening, and checks from Orca's debug
file that it spoke the game's news: the level set up, the start, pause and resume, "Where Am
I?", each life lost, game over with the place in the top ten, the name entry, and the answer to
New Game's question. Once in English and once in German.

Usage: orca_speech_test.py <grelk executable>. Run it on an X display with a window manager,
inside a private D-Bus session (dbus-run-session). Exits 77 (skipped), saying why, where Orca
or xdotool is missing or Orca does not start."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

SKIP = 77

# What Orca must speak, in order, in each language: (what the test does first, what is heard).
# Lives are lost by running into the top wall: Space turns the worm up.
ENGLISH = {
    "level": "Level 1. Space starts.",
    "go": "Go!",
    "paused": "Paused",
    "resumed": "Resumed",
    "where": "Column ",
    "crash": "Crash! Lives left: 4.",
    "crash_any": "Crash!",
    "last": "Crash! That was the last life.",
    # The score is whatever zimbles the worm met on its way up.
    "over": ", place 1 in the top ten.",
    "kept": "The game goes on, paused.",
}
GERMAN = {
    "level": "Level 1. Leertaste startet.",
    "go": "Los!",
    "paused": "Pausiert",
    "resumed": "Fortgesetzt",
    "where": "Spalte ",
    "crash": "Zusammenstoß! Verbleibende Leben: 4.",
    "crash_any": "Zusammenstoß!",
    "last": "Zusammenstoß! Das war das letzte Leben.",
    "over": ", Platz 1 unter den besten zehn.",
    "kept": "Das Spiel geht weiter, pausiert.",
}


class Skip(Exception):
    pass


class GiveUp(Exception):
    pass


class DebugFile:
    """Orca's debug file, read as Orca writes it. Orca writes it through an ordinary buffered
    file, which would reach the disk in large pieces at unknown times; a terminal is written
    line by line, so the debug file given to Orca is a pseudo-terminal, copied to `path`."""

    def __init__(self, path):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.name = os.ttyname(slave)
        self.slave = slave
        self.lines = []
        self.lock = threading.Lock()
        self.copy = open(path, "w", encoding="utf-8")
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        pending = b""
        while True:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if not data:
                return
            pending += data
            *whole, pending = pending.split(b"\n")
            with self.lock:
                for line in whole:
                    text = line.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(text)
                    self.copy.write(text + "\n")

    def all(self):
        with self.lock:
            return list(self.lines)

    def spoken(self):
        """Every SPEECH OUTPUT line so far."""
        return [line for line in self.all() if "SPEECH OUTPUT" in line]

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.copy.close()


def wait_for(what, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = what()
        if value:
            return value
        time.sleep(0.05)
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=False)


def play(executable, language, words, home):
    log_path = os.path.join(home, "orca-" + language + ".out")
    prefs = os.path.join(home, "orca-prefs-" + language)
    os.makedirs(prefs, exist_ok=True)
    env = dict(os.environ)
    env.update(
        HOME=home,
        XDG_CONFIG_HOME=os.path.join(home, "config-" + language),
        XDG_DATA_HOME=os.path.join(home, "data-" + language),
        QT_QPA_PLATFORM="xcb",
        QT_ACCESSIBILITY="1",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        SDL_AUDIODRIVER="dummy",
        LANGUAGE=language,
        LANG=("de_DE.UTF-8" if language == "de" else "en_US.UTF-8"),
    )
    debug = DebugFile(log_path)
    spoken = debug.spoken
    orca = game = None
    try:
        # Orca listens once its default script is active. Now and then it ends while starting
        # up under a fresh session; another try starts it.
        for _ in range(3):
            orca = subprocess.Popen(
                ["orca", "--replace", "--user-prefs", prefs, "--debug-file", debug.name],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if wait_for(lambda: orca.poll() is not None or any(
                    "activating script for" in line for line in debug.all()), 15) \
                    and orca.poll() is None:
                break
            orca.kill()
            orca.wait()
        else:
            raise Skip("Orca did not start")
        game = subprocess.Popen([executable], env=env)
        missing = []
        # Where the next message is looked for: each is heard after the one before.
        cursor = [len(spoken())]

        def heard(text):
            lines = spoken()
            for index in range(cursor[0], len(lines)):
                if text in lines[index]:
                    cursor[0] = index + 1
                    return True
            return False

        def hear(text, seconds=10):
            if wait_for(lambda: heard(text), seconds):
                return True
            missing.append(text)
            print("not heard:", repr(text))
            # Past a few, the rest would only be waited for in vain.
            if len(missing) >= 3:
                raise GiveUp()
            return False

        if not wait_for(lambda: subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--name", "Grelk"],
                stdout=subprocess.DEVNULL).returncode == 0, 30):
            print("FAIL: the game's window never showed")
            return ["window"]
        time.sleep(0.5)
        # Options: the speed slider (after Cancel and New Game) to Fast, then its New Game.
        key("ctrl+o")
        time.sleep(0.5)
        key("Tab", "Tab", "End", "shift+Tab", "space")
        hear(words["level"])
        key("space")
        hear(words["go"])
        key("p")
        hear(words["paused"])
        key("ctrl+l")
        hear(words["where"])
        key("p")
        hear(words["resumed"])
        # Up into the top wall, life after life.
        hear(words["crash"])
        for _ in range(4):
            hear(words["level"])
            key("space")
            if not hear(words["crash_any"]):
                break
        # The last crash was the last life.
        check = spoken()[cursor[0] - 1] if cursor[0] else ""
        if words["last"] not in check:
            missing.append(words["last"])
            print("not heard:", repr(words["last"]))
        hear(words["over"])
        key("A", "n", "n", "Return")
        # A new game, and its question answered No: the game goes on.
        time.sleep(0.5)
        key("ctrl+n")
        hear(words["level"])
        key("space")
        hear(words["go"])
        key("ctrl+n")
        time.sleep(0.5)
        key("Return")
        hear(words["kept"])
        return missing
    except GiveUp:
        return missing
    finally:
        for process in (game, orca):
            if process is None:
                continue
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        debug.close()
        if os.environ.get("GRELK_KEEP_ORCA_LOG"):
            shutil.copy(log_path, os.environ["GRELK_KEEP_ORCA_LOG"] + "-" + language)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    if not os.environ.get("DISPLAY"):
        print("no X display: skipped")
        return SKIP
    for tool in ("orca", "xdotool"):
        if shutil.which(tool) is None:
            print(tool, "is missing: skipped")
            return SKIP
    home = tempfile.mkdtemp(prefix="grelk-orca-")
    try:
        failures = []
        for language, words in (("en", ENGLISH), ("de", GERMAN)):
            failures += [language + ": " + text for text in play(sys.argv[1], language, words,
                                                                   home)]
    except Skip as why:
        print(str(why) + ": skipped")
        return SKIP
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print("FAIL: Orca did not speak", failures)
        return 1
    print("Orca spoke the game's news in English and German")
    return 0


if __name__ == "__main__":
    sys.exit(main())
