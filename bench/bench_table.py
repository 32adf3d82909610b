"""Runs the benchmarks behind the performance goals and prints one table.

Usage: bench_table.py BENCH_FOLDER   (scripts/bench.sh builds the folder and calls this)

Every figure is the median of three runs of CPU time; each run of a benchmark program is a
process of its own. Ratio is reference ÷ result: how many
times faster than the reference the measure is.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

RUNS = 3
HERE = os.path.dirname(os.path.abspath(__file__))


def run_benchmark(program, env):
    """Median CPU milliseconds of each benchmark of one program (manual-time ones: their time).

    Each run is a process of its own: the scheduler places a process on one CPU for its life, and
    on a shared machine CPUs differ in speed, so runs in one process would share one draw."""
    runs = {}
    for _ in range(RUNS):
        out = subprocess.run([program, "--benchmark_format=json"],
                             check=True, capture_output=True, text=True, env=env).stdout
        for b in json.loads(out)["benchmarks"]:
            name = b["run_name"].replace("/manual_time", "")
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            manual = "/manual_time" in b["run_name"]
            runs.setdefault(name, []).append((b["real_time"] if manual else b["cpu_time"]) * scale)
    return {name: statistics.median(values) for name, values in runs.items()}


def ms(value):
    if value is None:
        return "—"
    return f"{value:.1f} ms" if value >= 10 else f"{value:.2f} ms"


def main(argv):
    folder = argv[1]
    env = dict(os.environ)
    with tempfile.TemporaryDirectory() as samples:
        env["KV_BENCH_SAMPLES"] = samples
        figures = {}
        for program in ("kv_bench_sync_merge", "kv_bench_vault_search", "kv_bench_import_csv", "kv_bench_import_json"):
            figures.update(run_benchmark(os.path.join(folder, program), env))
        python = json.loads(subprocess.run(
            ["/usr/bin/python3", os.path.join(HERE, "python_reference.py"), samples, str(RUNS)],
            check=True, capture_output=True, text=True).stdout)
    python_ms = {k: statistics.median(v) * 1e3 for k, v in python.items()}

    rows = []  # measure, goal, result, reference (name, ms), goal check
    rows.append(("Sync merge, 10,000 logins", "≤ 30 ms", figures["BM_MergeTenThousand"], None, None,
                 figures["BM_MergeTenThousand"] <= 30))
    for name, label in (("BM_SnapshotEncodeTenThousand", "Snapshot encode, 10,000"),
                        ("BM_SnapshotDecodeTenThousand", "Snapshot decode, 10,000"),
                        ("BM_FingerprintTenThousand", "Fingerprints, 10,000"),
                        ("BM_IndexTenThousand", "Record checks, 10,000")):
        rows.append((label, "—", figures[name], None, None, None))
    for query in ("e", "ex", "exa", "exam", "login", "qwertz", "es1", "SITE12", "b", "bänk"):
        result = figures[f"search/{query}"]
        rows.append((f'Search "{query}", 10,000 logins', "≤ 5 ms", result,
                     "plain scan", figures[f"plainScan/{query}"], result <= 5))
    for query in ("b", "e"):
        result = figures[f"firstSearch/{query}"]
        rows.append((f'First search after unlock, "{query}"', "≤ 5 ms", result,
                     "plain scan", figures[f"plainScan/{query}"], result <= 5))
    csv_ms = figures["BM_ImportCsvFromBytes/min_time:2.000"]
    rows.append(("CSV import, 20 MB from bytes", "≤ 400 ms, ≥ 5×", csv_ms, "Python csv", python_ms["csv"],
                 csv_ms <= 400 and python_ms["csv"] / csv_ms >= 5))
    json_ms = figures["BM_ImportJsonFromBytes/min_time:2.000"]
    rows.append(("JSON import, 20 MB from bytes", "—", json_ms, "Python json.loads", python_ms["json"], None))

    table = [("measure", "goal", "result", "reference", "ratio", "")]
    for label, goal, result, ref_name, ref_ms, met in rows:
        reference = f"{ms(ref_ms)} ({ref_name})" if ref_name else "—"
        ratio = f"{ref_ms / result:.1f}×" if ref_ms else "—"
        verdict = "" if met is None else ("met" if met else "MISSED")
        table.append((label, goal, ms(result), reference, ratio, verdict))
    widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
    for i, r in enumerate(table):
        print("  ".join(cell.ljust(widths[k]) for k, cell in enumerate(r)).rstrip())
        if i == 0:
            print("  ".join("-" * w for w in widths))
    print(f"\nMedians of {RUNS} runs, CPU time; ratio = reference ÷ result. Load average: "
          + " ".join(f"{x:.1f}" for x in os.getloadavg()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
