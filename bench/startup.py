#!/usr/bin/env python3
"""Start-up benchmark: the program against a bare Qt window, pair by pair, under Xvfb.

    bench/startup.py [--runs N] [--program PATH] [--bare PATH] [--trick-benchmark PATH] [--display :N]

Each pair starts the bare window and the program, in the order bare-program then
program-bare then again (ABBA), so that a load that rises or falls during a pair weighs on
both alike. Each start has TOURS_EXIT_WHEN_SHOWN=1: it writes the moment its first window is
exposed and quits. Measured per start: launch to first exposed window (wall), the CPU time
of the process (user + system, which another engineer's build disturbs far less than the
wall time), and its peak resident memory. Printed: the medians of each, and the program/bare
ratio of each pair with its median, its quartiles and its extremes. Then, when the trick
benchmark is built, the peak memory of a run after one pass over every trick and page
against its peak once its first window is open.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def launch(path, env):
    """(ms to the first exposed window, CPU ms, peak RSS in MiB) of one start."""
    start = time.monotonic_ns()
    child = subprocess.Popen([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    exposed = [line for line in out.splitlines() if line.startswith("exposed ")]
    if not exposed:
        sys.exit(f"{path} exited ({child.returncode}) without exposing a window")
    wall = (int(exposed[0].split()[1]) - start) / 1e6
    return wall, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def spread(values):
    """median [first quartile - third quartile] (lowest - highest)"""
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return f"{q2:5.2f} [{q1:.2f}-{q3:.2f}] ({min(values):.2f}-{max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=30, help="pairs of starts")
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "tours-de-magie"))
    parser.add_argument("--bare", default=os.path.join(ROOT, "build", "bench", "bare_window"))
    parser.add_argument("--trick-benchmark", default=None,
                        help="default: trick_benchmark beside the bare window")
    parser.add_argument("--display", default=":%d" % (90 + os.getpid() % 100))
    args = parser.parse_args()
    for path in (args.program, args.bare):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path}: not built (see README, Speed and robustness)")
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is missing: apt-get install xvfb")
    if args.runs < 2:
        sys.exit("--runs: at least 2 pairs")

    server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        if server.poll() is not None:
            sys.exit(f"Xvfb could not start on {args.display}")
        env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb", TOURS_EXIT_WHEN_SHOWN="1")
        for key in ("QT_SCALE_FACTOR", "QT_FONT_DPI"):
            env.pop(key, None)
        # One start of each first, not counted: disk caches and font caches warm up.
        launch(args.bare, env)
        launch(args.program, env)
        bare, program = [], []
        for pair in range(args.runs):
            if pair % 2 == 0:
                bare.append(launch(args.bare, env))
                program.append(launch(args.program, env))
            else:
                program.append(launch(args.program, env))
                bare.append(launch(args.bare, env))
    finally:
        server.terminate()
        server.wait()

    print(f"{args.runs} pairs of starts, in ABBA order, under Xvfb; "
          "ratios program/bare per pair: median [quartiles] (extremes)")
    for index, what, unit, reach in ((0, "first exposed window", "ms", 1.15),
                                     (1, "CPU time per start", "ms", 1.15),
                                     (2, "peak resident memory", "MiB", 1.2)):
        b = statistics.median(s[index] for s in bare)
        p = statistics.median(s[index] for s in program)
        ratios = [pr[index] / ba[index] for pr, ba in zip(program, bare)]
        print(f"{what:21s} bare {b:6.1f} {unit:3s}  program {p:6.1f} {unit:3s}  "
              f"ratio {spread(ratios)}  (reach {reach})")

    trick_benchmark = args.trick_benchmark or os.path.join(os.path.dirname(args.bare), "trick_benchmark")
    if os.access(trick_benchmark, os.X_OK):
        out = subprocess.run([trick_benchmark, "2"], capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            if line.startswith("peak memory") or line.startswith("first use"):
                print(line)
    else:
        print(f"{trick_benchmark}: not built (-DTOURS_TESTS=ON): no figure for a run over every trick")


if __name__ == "__main__":
    main()
