#!/usr/bin/env python3
"""Instructions per evaluation of each graph-expression benchmark, counted by
callgrind: unlike wall time, the count does not depend on what else the
machine is running.

For every benchmark run it takes the function the benchmark loop calls most
(our Evaluate or EvaluateMany, muParser's Eval) and
divides its inclusive count by its calls (by the points, for the batch).
muParser compiles on its first Eval; the runs are long enough for that call
to add at most a few instructions per evaluation.

  bench/instruction_counts.py build/bench/bench_GraphExpressionBench
"""

import re
import subprocess
import sys
import tempfile

# The direct formulas are left out: the counts found for them were below
# what their own calls into libm cost when those were counted alone.
BENCHMARKS = ["BM_Quenmoral", "BM_QuenmoralBatch", "BM_MuParser"]
FORMULAS = 5
POINTS_PER_BATCH_CALL = 1024
CALLER = re.compile(r"^\s*([\d,]+) .*< .*\((\d[\d,]*)x\)")
CALLEE = re.compile(r"^\s*[\d,]+ .*\*\s+\S*?:(.*) \[")


def per_evaluation(binary, name, formula):
    with tempfile.NamedTemporaryFile(suffix=".callgrind") as out:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out.name}", binary,
                        f"--benchmark_filter=^{name}/{formula}$", "--benchmark_min_time=0.2"],
                       check=True, capture_output=True)
        tree = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--tree=caller", out.name],
                              check=True, capture_output=True, text=True).stdout
    best = None  # (instructions, calls) of the callee the loop spends most in
    pending = None
    for line in tree.splitlines():
        caller = CALLER.match(line)
        if caller and f"::{name}(" in line:
            pending = (int(caller.group(1).replace(",", "")), int(caller.group(2).replace(",", "")))
            continue
        callee = CALLEE.match(line)
        if callee and pending:
            if not callee.group(1).startswith("benchmark::") and (best is None or pending[0] > best[0]):
                best = pending
        pending = None
    if best is None:
        return float("nan")
    points = best[1] * (POINTS_PER_BATCH_CALL if name == "BM_QuenmoralBatch" else 1)
    return best[0] / points


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_GraphExpressionBench"
    print("formula | " + " | ".join(BENCHMARKS))
    for formula in range(FORMULAS):
        counts = [per_evaluation(binary, name, formula) for name in BENCHMARKS]
        print(f"{formula} | " + " | ".join(f"{c:.0f}" for c in counts))


if __name__ == "__main__":
    main()
