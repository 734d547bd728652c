#!/usr/bin/env python3
"""What the game's slowest frames spent their time on.

    build/release/bin/bench scenes > scenes.txt 2> slow.txt &
    perf record -k CLOCK_MONOTONIC --call-graph dwarf,16384 -F 300 -t $(pgrep -n bench) -o scenes.data
    bench/slow_frames.py scenes.data slow.txt [ROW]

`bench scenes` lists every frame over 33 ms on standard error with the steady clock's time of its end. This takes the
main thread's samples of each such frame and prints the functions that most of them passed through. A frame with few
samples waited for something other than the main thread: the rasteriser's threads, or a busy machine.
"""
import collections
import re
import subprocess
import sys

SLOW = re.compile(r"slow frame: ([\d.]+) ms, ending at ([\d.]+) s, (.*)")
# Frames that every sample passes through, which say nothing.
PLUMBING = re.compile(r"^(_start|main|__libc_start.*|Playtest::.*|Player::.*|Lap::.*|Walker::.*|std::_Function_handler"
                      r"<nlohmann.*|engine::Runtime::runFrame|engine::Director::runFrame|engine::Scheduler::.*|)$")


def samples_between(data, start, end):
    script = subprocess.run(["perf", "script", "-i", data, "--time", f"{start:.6f},{end:.6f}", "-F", "ip,sym",
                             "--no-inline"], capture_output=True, text=True, check=True).stdout
    for sample in script.split("\n\n"):
        frames = [line.strip().split(None, 1) for line in sample.strip().splitlines()]
        names = [re.sub(r"(\+0x[0-9a-f]+|\(.*)$", "", frame[1] if len(frame) > 1 else "?")[:100] for frame in frames]
        if names:
            yield names


def main(data, listing, only=None):
    for line in open(listing):
        slow = SLOW.match(line)
        if not slow or (only and only not in slow[3]):
            continue
        millis, end, row = float(slow[1]), float(slow[2]), slow[3]
        leaves, passed, count = collections.Counter(), collections.Counter(), 0
        for names in samples_between(data, end - millis / 1000, end):
            count += 1
            leaves[names[0]] += 1
            passed.update(set(name for name in names if not PLUMBING.match(name)))
        print(f"{row}: {millis} ms, {count} samples")
        print("  on top: " + "; ".join(f"{n} {name}" for name, n in leaves.most_common(5)))
        for name, n in passed.most_common(20):
            print(f"  {n:4d} {name}")


if __name__ == "__main__":
    main(*sys.argv[1:])
