#!/usr/bin/env python3
"""Frames per second of the game in its window, scene by scene, as a player meets them.

Drives a release build through its console (--console --show-fps) on a virtual display of
1280 by 720: the menu, the garage, levels 1, 25 and 50 driven by the autopilot, and the open
world. For each scene it prints the median of the seconds' frame rates and the slowest second.
Run it on two cores with Mesa's software renderer as the budgets are set for:

    taskset -c 0,1 scripts/window-fps.py [--quality 1] [--seconds 10] [--game PATH]
"""
import argparse
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

MENU = ["press //AcceptButton", "press //DoneButton"]
SCENES = [
    ("menu", MENU),
    ("garage", ["press //GarageButton"]),
    ("level 1", ["set-pref LevelNo 1", "load-scene TrackGamePlay", "autopilot on"]),
    ("level 25", ["set-pref LevelNo 25", "load-scene TrackGamePlay", "autopilot on"]),
    ("level 50", ["set-pref LevelNo 50", "load-scene TrackGamePlay", "autopilot on"]),
    ("open world", ["load-scene Terrain", "autopilot on"]),
]


def start_display():
    """A virtual display of the budget's size, unless one is given."""
    if os.environ.get("DISPLAY"):
        return None
    for number in range(50, 90):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            server = subprocess.Popen(
                ["Xvfb", f":{number}", "-screen", "0", "1280x720x24"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.environ["DISPLAY"] = f":{number}"
            time.sleep(1.5)
            return server
    sys.exit("no free display number for Xvfb")


def read_lines(stream, lines):
    for line in stream:
        lines.put(line.rstrip("\n"))


class Game:
    def __init__(self, path, data_dir):
        env = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"),
                   ALSOFT_DRIVERS="null")
        self.process = subprocess.Popen(
            [path, "--console", "--show-fps", "--data-dir", data_dir],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, env=env)
        self.lines = queue.Queue()
        threading.Thread(target=read_lines, args=(self.process.stdout, self.lines),
                         daemon=True).start()

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            line = self.lines.get(timeout=30)
            if line == "ok":
                return
            if line.startswith("failed:"):
                sys.exit(f"'{command}': {line}")
        sys.exit(f"'{command}' got no answer")

    def rates_for(self, seconds):
        """The frame rates the game printed over the next `seconds`."""
        while not self.lines.empty():
            self.lines.get()
        rates, deadline = [], time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            if line.startswith("fps "):
                rates.append(float(line.split()[1]))
        return rates

    def quit(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=20)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.process.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--game", default=os.path.join(here, "..", "build/release/app/offroad"))
    parser.add_argument("--quality", type=int, default=1)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--settle", type=float, default=4)
    parser.add_argument("--scene", action="append", choices=[name for name, _ in SCENES],
                        help="time only this scene (repeatable); the others are still passed through")
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit(f"no game at {args.game}: build it with cmake --preset release")
    server = start_display()
    data_dir = tempfile.mkdtemp(prefix="window-fps-")
    game = Game(args.game, data_dir)
    try:
        time.sleep(args.settle + 3)  # the splash and loading screen lead to the menu
        print(f"quality {args.quality}, {args.seconds:g} s a scene")
        print(f"{'scene':<12}{'median fps':>12}{'slowest second':>16}")
        for name, commands in SCENES:
            # A scene may take the level the settings hold: the one measured is set after it.
            for command in commands + [f"quality {args.quality}"]:
                game.send(command)
            if args.scene and name not in args.scene:
                continue
            time.sleep(args.settle)
            rates = game.rates_for(args.seconds)
            if not rates:
                sys.exit(f"{name}: the game printed no frame rate")
            print(f"{name:<12}{statistics.median(rates):>12.1f}{min(rates):>16.1f}",
                  flush=True)
    finally:
        game.quit()
        shutil.rmtree(data_dir, ignore_errors=True)
        if server:
            server.terminate()


if __name__ == "__main__":
    main()
