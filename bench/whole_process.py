#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole-process figures, each beside its yardstick from the same build:

- start-up: from the start of the process to the first painted main window, the CPU
  time that the process took until then and its resident memory at that moment, for
  Mundora in each edition (2004, and 2025 with --edition 2025) and for a minimal Qt
  Widgets dialog with the same 273 texts; without a session bus, and with one, as every
  desktop runs, where Qt asks it for the accessibility bus and the desktop's settings;
- first opening: in a fresh process, from Enter to the first paint of the result
  window's map, for Mundora and for a bare dialog with the same controls and the
  same two decodes;
- the years window: start-up of the program with the window linked in (Qt Charts and
  its data) and with only the loader of its module, each beside the minimal dialog;
  and in a fresh process, from "Years..." to the chart's first paint, loading the
  module, beside a bare dialog of the same parts in a process that links Qt Charts.

The programs run alternately, each run a fresh process; the figures are medians.
Windows go to Qt's offscreen platform, or with --platform xcb to an Xvfb server of
their own (a real X server, which adds its own latency to every program alike).
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
ASSETS = SOURCE / "assets"
RUN_LIMIT_S = 60


class SessionBus:
    """A D-Bus session bus of its own, as a desktop session has, for the duration."""

    def __init__(self):
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            self.close()
            raise RuntimeError("dbus-daemon did not start")

    def close(self):
        self.daemon.terminate()
        self.daemon.wait(timeout=10)


class Display:
    """An Xvfb server on a free display number, or the offscreen platform."""

    def __init__(self, platform):
        self.platform = platform
        self.server = None
        self.env = dict(os.environ)
        self.env.pop("QT_QPA_PLATFORM", None)
        if platform == "offscreen":
            # A screen of the Xvfb server's size, where every window fits; offscreen's
            # own (800 x 800) would make the result window scroll.
            self.screen = tempfile.NamedTemporaryFile("w", suffix=".json", prefix="mundora-bench-")
            json.dump({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280,
                                    "height": 1024}]}, self.screen)
            self.screen.flush()
            self.env["QT_QPA_PLATFORM"] = "offscreen:configfile=" + self.screen.name
            return
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.runtime = tempfile.TemporaryDirectory(prefix="mundora-bench-")
        ready_read, ready_write = os.pipe()
        # -displayfd: Xvfb picks a free number and writes it once it takes connections.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(ready_write), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=[ready_write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ready_write)
        with os.fdopen(ready_read) as ready:
            number = ready.readline().strip()
        if not number:
            self.close()
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        self.env["XDG_RUNTIME_DIR"] = self.runtime.name

    def close(self):
        if self.server:
            self.server.terminate()
            self.server.wait(timeout=10)
            self.server = None


def run(command, env):
    """Runs command in the assets folder; its standard output and error, and the CPU
    milliseconds that it took, user and system."""
    with tempfile.TemporaryFile("w+") as out, tempfile.TemporaryFile("w+") as err:
        process = subprocess.Popen(command, cwd=ASSETS, env=env, stdout=out, stderr=err,
                                   text=True)
        deadline = time.monotonic() + RUN_LIMIT_S
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                process.kill()
                raise RuntimeError(f"{command[0]} ran for more than {RUN_LIMIT_S} s")
            time.sleep(0.001)
        process.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        stdout, stderr = out.read(), err.read()
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]} exited with {process.returncode}: {stderr.strip()}")
    return stdout, stderr, (usage.ru_utime + usage.ru_stime) * 1000


def start_up(command, probe, env, window):
    """Milliseconds from the start to the first paint of a window of class window, the
    resident MiB then, and the CPU milliseconds until then."""
    probed = dict(env, LD_PRELOAD=str(probe))
    started = time.monotonic_ns()
    _, err, cpu = run([str(part) for part in command], probed)
    for line in err.splitlines():
        if line.startswith("first-paint "):
            _, painted, rss_kib, shown = line.split()
            if shown != window:
                # A Mundora running elsewhere on the machine makes this one warn and end.
                raise RuntimeError(f"{command[0].name} first showed a {shown}, not a {window}"
                                   " (does Mundora run already?)")
            return (int(painted) - started) / 1e6, int(rss_kib) / 1024, cpu
    raise RuntimeError(f"{command[0].name} painted no window: {err.strip()}")


def first_opening(program, which, env):
    out, _, _ = run([str(program), which], env)
    return float(out.strip())


def alternate(runs, measures):
    """Runs every measure once per round, in turns, and once more beforehand to warm the
    disk cache; the results per measure."""
    for measure in measures.values():
        measure()
    results = {name: [] for name in measures}
    names = list(measures)
    for round_number in range(runs):
        order = names if round_number % 2 == 0 else names[::-1]
        for name in order:
            results[name].append(measures[name]())
    return results


def report_row(figure, ours, baseline, unit, target):
    ratio = ours / baseline
    print(f"{figure:<40} {ours:9.1f} {unit:<3} {baseline:9.1f} {unit:<3} {ratio:6.2f}  {target}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", type=Path, help="the Release build tree")
    parser.add_argument("--runs", type=int, default=15, help="rounds of alternate runs")
    parser.add_argument("--platform", choices=["offscreen", "xcb"], default="offscreen")
    args = parser.parse_args()

    build = args.build.resolve()
    mundora = build / "src/app/mundora"
    minimal = build / "bench/process/mundora_minimal_dialog"
    probe = build / "bench/process/libmundora_first_paint_probe.so"
    opening = build / "bench/process/mundora_first_opening"
    linked = build / "bench/process/mundora_years_linked"
    loaded = build / "bench/process/mundora_years_loaded"
    first_years = build / "bench/process/mundora_first_years"
    for needed in (mundora, minimal, probe, opening, linked, loaded, first_years):
        if not needed.exists():
            sys.exit(f"{needed} is missing: cmake --build {args.build} --target bench")

    if args.platform == "xcb" and not shutil.which("Xvfb"):
        sys.exit("--platform xcb needs Xvfb (Debian package xvfb)")
    if not shutil.which("dbus-daemon"):
        sys.exit("the start-up with a session bus needs dbus-daemon (Debian package dbus-daemon)")
    load_before = os.getloadavg()[0]
    display = Display(args.platform)
    bus = SessionBus()
    with_bus = dict(display.env, DBUS_SESSION_BUS_ADDRESS=bus.address)
    without_bus = dict(display.env)
    without_bus.pop("DBUS_SESSION_BUS_ADDRESS", None)
    try:
        starts = alternate(args.runs, {
            "mundora": lambda: start_up([mundora], probe, without_bus, "MainWindow"),
            "mundora 2025": lambda: start_up([mundora, "--edition", "2025"], probe, without_bus, "MainWindow"),
            "minimal": lambda: start_up([minimal], probe, without_bus, "QDialog"),
            "mundora, bus": lambda: start_up([mundora], probe, with_bus, "MainWindow"),
            "mundora 2025, bus": lambda: start_up([mundora, "--edition", "2025"], probe,
                                                  with_bus, "MainWindow"),
            "minimal, bus": lambda: start_up([minimal], probe, with_bus, "QDialog"),
            "years linked": lambda: start_up([linked], probe, without_bus, "MainWindow"),
            "years module": lambda: start_up([loaded], probe, without_bus, "MainWindow"),
        })
        openings = alternate(args.runs, {
            "mundora": lambda: first_opening(opening, "mundora", display.env),
            "bare": lambda: first_opening(opening, "bare", display.env),
        })
        years_openings = alternate(args.runs, {
            "module": lambda: first_opening(first_years, "module", display.env),
            "bare": lambda: first_opening(first_years, "bare", display.env),
        })
    finally:
        bus.close()
        display.close()

    def median(results, name, index=None):
        values = results[name] if index is None else [r[index] for r in results[name]]
        return statistics.median(values)

    print(f"Whole-process figures: medians of {args.runs} alternate runs on {args.platform}; "
          f"load average before: {load_before:.2f}")
    print(f"{'figure':<40} {'mundora':>13} {'baseline':>13} {'ratio':>6}  target")
    for bus_name in ("", ", bus"):
        for edition, name in (("", "mundora"), (", 2025", "mundora 2025")):
            ours, minimal_name = name + bus_name, "minimal" + bus_name
            report_row(f"start-up to first paint{edition}{bus_name}", median(starts, ours, 0),
                       median(starts, minimal_name, 0), "ms", "<= 1.05x (minimal dialog)")
            report_row(f"CPU time to first paint{edition}{bus_name}", median(starts, ours, 2),
                       median(starts, minimal_name, 2), "ms", "<= 1.05x (minimal dialog)")
            report_row(f"resident memory at first paint{edition}{bus_name}",
                       median(starts, ours, 1), median(starts, minimal_name, 1), "MiB",
                       "<= 1.2x (minimal dialog)")
    report_row("first result window, Enter to map", median(openings, "mundora"),
               median(openings, "bare"), "ms", "< 30 ms, <= 1.5x (bare dialog)")
    for way in ("linked", "module"):
        report_row(f"start-up to first paint, years {way}", median(starts, f"years {way}", 0),
                   median(starts, "minimal", 0), "ms", "<= 1.15x (minimal dialog)")
        report_row(f"resident memory at first paint, years {way}",
                   median(starts, f"years {way}", 1), median(starts, "minimal", 1), "MiB",
                   "<= 1.2x (minimal dialog)")
    report_row("start-up, years linked against module", median(starts, "years linked", 0),
               median(starts, "years module", 0), "ms", "(what the module saves)")
    report_row("first years window, to the chart", median(years_openings, "module"),
               median(years_openings, "bare"), "ms", "(bare dialog, Qt Charts linked)")


if __name__ == "__main__":
    main()
