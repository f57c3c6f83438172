#!/usr/bin/env python3
"""Start-up benchmark: the program against a bare Qt window, pair by pair, under Xvfb.

    bench/startup.py [--runs N] [--callgrind] [--program PATH] [--bare PATH] [--trick-benchmark PATH] [--display :N]

A start is measured to two ends, in starts of their own: to the first exposed window
(TOURS_EXIT_WHEN_SHOWN=1: the start writes that moment and quits once the window has drawn
itself), and to idle (TOURS_EXIT_WHEN_IDLE=1: it goes on to the first moment it has nothing
left to do, the program once it has set up the two page fonts in the idle time after its
first window, and writes that moment and quits). For each end, each pair starts the bare
window and the program, in the order bare-program then program-bare then again (ABBA), so
that a load that rises or falls during a pair weighs on both alike. Measured per start:
launch to the end's moment (wall), the CPU time of the process (user + system, which another
engineer's build disturbs far less than the wall time), and its peak resident memory.
Printed: the load average, the medians of each, and the program/bare ratio of each pair with
its median, its quartiles and its extremes. With --callgrind, one start of each to each end
under callgrind, and the instructions each took. Then, when the trick benchmark is built, the
peak memory of a run after one pass over every trick and page against its peak once its
first window is open.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


# The two ends of a start: the variable that asks for it, the line the start writes then.
ENDS = (("to the first exposed window", "TOURS_EXIT_WHEN_SHOWN", "exposed"),
        ("to idle after the page fonts", "TOURS_EXIT_WHEN_IDLE", "idle"))


def launch(path, env, end):
    """(ms to the end's moment, CPU ms, peak RSS in MiB) of one start."""
    _, variable, moment = end
    start = time.monotonic_ns()
    child = subprocess.Popen([path], env=dict(env, **{variable: "1"}), stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    reached = [line for line in out.splitlines() if line.startswith(moment + " ")]
    if not reached:
        sys.exit(f"{path} exited ({child.returncode}) without writing its {moment} moment")
    wall = (int(reached[0].split()[1]) - start) / 1e6
    return wall, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def instructions(path, env, end):
    """Instructions one start takes to the end's moment, counted by callgrind."""
    _, variable, moment = end
    child = subprocess.Popen(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", path],
                             env=dict(env, **{variable: "1"}), stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, text=True)
    out, err = child.communicate()
    # The start's own count: a child it forks (the D-Bus library's, looking for a session
    # bus) writes one too, of the instructions before the fork.
    collected = re.search(r"^==%d== Collected : (\d+)" % child.pid, err, re.MULTILINE)
    if moment not in out or not collected:
        sys.exit(f"{path} under callgrind ({child.returncode}) did not reach its {moment} moment")
    return int(collected.group(1))


def spread(values):
    """median [first quartile - third quartile] (lowest - highest)"""
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return f"{q2:5.2f} [{q1:.2f}-{q3:.2f}] ({min(values):.2f}-{max(values):.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=30, help="pairs of starts")
    parser.add_argument("--callgrind", action="store_true",
                        help="also count the instructions of one start of each to each end (valgrind)")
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
    if args.callgrind and not shutil.which("valgrind"):
        sys.exit("valgrind is missing: apt-get install valgrind")
    if args.runs < 2:
        sys.exit("--runs: at least 2 pairs")

    server = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    load_before = os.getloadavg()
    try:
        time.sleep(1)
        if server.poll() is not None:
            sys.exit(f"Xvfb could not start on {args.display}")
        env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb")
        for key in ("QT_SCALE_FACTOR", "QT_FONT_DPI", "TOURS_EXIT_WHEN_SHOWN", "TOURS_EXIT_WHEN_IDLE"):
            env.pop(key, None)
        # One start of each first, not counted: disk caches and font caches warm up.
        for end in ENDS:
            launch(args.bare, env, end)
            launch(args.program, env, end)
        # starts[end] = (bare starts, program starts); both ends in every pair, so that they
        # meet the same load.
        starts = {end: ([], []) for end in ENDS}
        for pair in range(args.runs):
            for end in ENDS:
                bare, program = starts[end]
                if pair % 2 == 0:
                    bare.append(launch(args.bare, env, end))
                    program.append(launch(args.program, env, end))
                else:
                    program.append(launch(args.program, env, end))
                    bare.append(launch(args.bare, env, end))
        counted = {end: (instructions(args.bare, env, end), instructions(args.program, env, end))
                   for end in ENDS} if args.callgrind else {}
    finally:
        server.terminate()
        server.wait()
    load_after = os.getloadavg()

    print(f"{args.runs} pairs of starts to each end, in ABBA order, under Xvfb; "
          "ratios program/bare per pair: median [quartiles] (extremes)")
    print("load average (1, 5, 15 min): before %.1f %.1f %.1f, after %.1f %.1f %.1f on %d processors"
          % (*load_before, *load_after, os.cpu_count()))
    # What is sought of a start to its first window; none is set for the start to idle.
    reach = {"wall time": 1.15, "CPU time per start": 1.15, "peak resident memory": 1.2}
    for end in ENDS:
        print(end[0])
        bare, program = starts[end]
        for index, what, unit in ((0, "wall time", "ms"), (1, "CPU time per start", "ms"),
                                  (2, "peak resident memory", "MiB")):
            b = statistics.median(s[index] for s in bare)
            p = statistics.median(s[index] for s in program)
            ratios = [pr[index] / ba[index] for pr, ba in zip(program, bare)]
            sought = f"  (reach {reach[what]})" if end is ENDS[0] else ""
            print(f"  {what:21s} bare {b:6.1f} {unit:3s}  program {p:6.1f} {unit:3s}  "
                  f"ratio {spread(ratios)}{sought}")
        if end in counted:
            b, p = counted[end]
            print(f"  {'instructions':21s} bare {b / 1e6:6.1f} M    program {p / 1e6:6.1f} M    "
                  f"ratio {p / b:5.2f}  (callgrind, one start each)")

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
