#!/usr/bin/env python3
"""Instructions per frame of frame benchmarks, counted by callgrind: unlike
wall time, the count does not depend on what else the machine is running.

Each row names a benchmark and the function its loop calls once a frame
(marked noinline in the benchmark); the count is that function's inclusive
instructions divided by its calls, for the row and for its reference.

  bench/frame_instruction_counts.py build/bench/bench_Graph3DBench
  bench/frame_instruction_counts.py build/bench/bench_PlotView2DBench
"""

import functools
import re
import subprocess
import sys
import tempfile

# (benchmark, per-frame function) of a row, then of its reference.
ROWS = {
    "bench_Graph3DBench": [
        (("Frame/20", "DrawFrame"), ("Reference/20", "DrawReference")),
        (("Frame/100", "DrawFrame"), ("Reference/100", "DrawReference")),
        (("Frame/1000", "DrawFrame"), ("Reference/1000", "DrawReference")),
    ],
    "bench_PlotView2DBench": [
        (("AnimatedFrame/iterations:200", "DrawPlotFrame"), ("PlainFrame/iterations:200", "DrawPlainFrame")),
    ] + [((f"FrameAt/{t}", "DrawPlotFrame"), ("FrameAt/0", "DrawPlotFrame")) for t in (20, 50, 100, 200, 500, 1000)],
}
TOTAL = re.compile(r"^\s*([\d,]+) \(100\.0%\)\s+PROGRAM TOTALS")
CALLS = re.compile(r"^calls=(\d+)")


@functools.lru_cache(maxsize=None)
def per_call(binary, benchmark, function):
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}",
                        "--compress-strings=no", f"--toggle-collect=*{function}(*", binary,
                        f"--benchmark_filter=^{benchmark}$", "--benchmark_min_time=0.1"],
                       check=True, capture_output=True)
        # The calls into the function, from the raw profile (names written
        # out whole): each call site names it on a cfn= line and gives its
        # count on the calls= line after it.
        calls = 0
        pending = False
        with open(out.name) as profile:
            for line in profile:
                if line.startswith("cfn="):
                    pending = f"{function}(" in line
                elif pending:
                    c = CALLS.match(line)
                    if c:
                        calls += int(c.group(1))
                    pending = False
        summary = subprocess.run(["callgrind_annotate", out.name], check=True, capture_output=True,
                                 text=True).stdout
    total = next(int(m.group(1).replace(",", "")) for m in map(TOTAL.match, summary.splitlines()) if m)
    return total / calls if calls else float("nan")


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_Graph3DBench"
    rows = next(v for k, v in ROWS.items() if binary.endswith(k))
    print("row | instructions | reference | ratio")
    for (name, function), (ref_name, ref_function) in rows:
        row = per_call(binary, name, function)
        ref = per_call(binary, ref_name, ref_function)
        print(f"{name} | {row:.0f} | {ref:.0f} | {row / ref:.3f}")


if __name__ == "__main__":
    main()
