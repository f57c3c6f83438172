#!/usr/bin/env python3
"""Start-up benchmark: the program against a bare Qt window, pair by pair, under Xvfb.

    bench/startup.py [--runs N] [--program PATH] [--bare PATH] [--display :N]

Each run launches the bare window then the program (alternately, so that the machine's
load falls on both alike), each with TOURS_EXIT_WHEN_SHOWN=1: it writes the moment its
first window is exposed and quits. Measured: launch to first exposed window, and the
peak resident memory of the process. Prints the medians and the program/bare ratios.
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
    """(milliseconds to the first exposed window, peak RSS in MiB) of one start."""
    start = time.monotonic_ns()
    child = subprocess.Popen([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    exposed = [line for line in out.splitlines() if line.startswith("exposed ")]
    if not exposed:
        sys.exit(f"{path} exited ({child.returncode}) without exposing a window")
    return (int(exposed[0].split()[1]) - start) / 1e6, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "tours-de-magie"))
    parser.add_argument("--bare", default=os.path.join(ROOT, "build", "bench", "bare_window"))
    parser.add_argument("--display", default=":%d" % (90 + os.getpid() % 100))
    args = parser.parse_args()
    for path in (args.program, args.bare):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path}: not built (see README, Benchmarks)")
    if not shutil.which("Xvfb"):
        sys.exit("Xvfb is missing: apt-get install xvfb")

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
        for _ in range(args.runs):
            bare.append(launch(args.bare, env))
            program.append(launch(args.program, env))
    finally:
        server.terminate()
        server.wait()

    def median(samples, index):
        return statistics.median(s[index] for s in samples)

    bare_ms, program_ms = median(bare, 0), median(program, 0)
    bare_mib, program_mib = median(bare, 1), median(program, 1)
    print(f"{args.runs} starts of each, alternately, under Xvfb")
    print(f"first exposed window  bare {bare_ms:7.1f} ms   program {program_ms:7.1f} ms   ratio {program_ms / bare_ms:.2f} (reach 1.30)")
    print(f"peak resident memory  bare {bare_mib:7.1f} MiB  program {program_mib:7.1f} MiB  ratio {program_mib / bare_mib:.2f} (reach 1.50)")


if __name__ == "__main__":
    main()
