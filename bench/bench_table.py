"""Runs the benchmarks behind the performance goals and prints one table.

Usage: bench_table.py BENCH_FOLDER   (scripts/bench.sh builds the folder and calls this)

Every figure is the median of three runs; each run of a benchmark program is a process of its
own. "CPU" is the CPU time of the work, which the goals are set in; "wall" is the time on the
clock, which the owner waits and which grows with the machine's load: it is given for each row
measured on the main thread. Ratio is reference ÷ CPU: how many times faster than the reference
the measure is. The rows for 100,000 logins also give their growth: the figure ÷ the same
measure over 10,000 logins (goal: no more than 12 times, as the vault grows 10 times). The
thread column says where the work runs in the program: "main" is what the owner waits for with
the window unable to answer, "pool" runs on the work pool while the window goes on, "pool + main"
is a whole operation with its main-thread share in a row of its own.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

RUNS = 3
GROWTH = 12  # at most, from 10,000 to 100,000 logins
HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = ("kv_bench_sync_merge", "kv_bench_vault_search", "kv_bench_vault_unlock", "kv_bench_vault_changes",
            "kv_bench_import_csv", "kv_bench_import_file", "kv_bench_import_json", "kv_bench_window_import")
LANGUAGES = (("en", "English", ""), ("cs", "Czech", "cs_"), ("tr", "Turkish", "tr_"))
QUERIES = ("e", "ex", "exa", "exam", "login", "qwertz", "es1", "SITE12", "b", "bänk")
# Counters of main-thread time: CPU, and wall where the benchmark reports it.
COUNTERS = ("main_ms", "vault_ms", "main_max_ms", "main_wall_ms", "main_max_wall_ms", "wall_ms")


def run_benchmark(program, env):
    """Median milliseconds of each benchmark of one program: its CPU time (manual-time ones: their
    time) under its name, its wall time under "name:wall" (not for manual-time ones), and the
    median of each of its counters (name "benchmark:counter").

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
            if not manual:
                runs.setdefault(f"{name}:wall", []).append(b["real_time"] * scale)
            for counter in COUNTERS:
                if counter in b:
                    runs.setdefault(f"{name}:{counter}", []).append(b[counter])
    return {name: statistics.median(values) for name, values in runs.items()}


def ms(value):
    if value is None:
        return "—"
    return f"{value:.1f} ms" if value >= 10 else f"{value:.2f} ms"


def load():
    return " ".join(f"{x:.1f}" for x in os.getloadavg())


class Table:
    def __init__(self, figures):
        self.figures = figures
        self.rows = []

    def add(self, label, thread, goal, name, limit=None, reference=None, base=None, cpu=None, wall=None):
        """One measure: the benchmark `name` (or the figures given), checked against `limit` ms
        and, with `base` (the benchmark over 10,000 logins), against the growth goal."""
        f = self.figures
        cpu = f[name] if cpu is None else cpu
        if wall is None and thread == "main" and name is not None:
            wall = f.get(f"{name}:wall")
        growth = cpu / f[base] if base else None
        checks = []
        if limit is not None:
            checks.append(cpu <= limit)
        if growth is not None:
            checks.append(growth <= GROWTH)
        self.rows.append((label, thread, goal, cpu, wall, reference, growth, all(checks) if checks else None))

    def print(self):
        table = [("measure", "thread", "goal", "CPU", "wall", "reference", "ratio", "× 10,000", "")]
        for label, thread, goal, cpu, wall, reference, growth, met in self.rows:
            ref = f"{ms(reference[1])} ({reference[0]})" if reference else "—"
            ratio = f"{reference[1] / cpu:.1f}×" if reference else "—"
            grown = f"{growth:.1f}×" if growth is not None else "—"
            verdict = "" if met is None else ("met" if met else "MISSED")
            table.append((label, thread, goal, ms(cpu), ms(wall), ref, ratio, grown, verdict))
        widths = [max(len(r[i]) for r in table) for i in range(len(table[0]))]
        for i, r in enumerate(table):
            print("  ".join(cell.ljust(widths[k]) for k, cell in enumerate(r)).rstrip())
            if i == 0:
                print("  ".join("-" * w for w in widths))


def main(argv):
    folder = argv[1]
    env = dict(os.environ)
    load_before = load()
    with tempfile.TemporaryDirectory() as samples:
        env["KV_BENCH_SAMPLES"] = samples
        figures = {}
        for program in PROGRAMS:
            figures.update(run_benchmark(os.path.join(folder, program), env))
        python = json.loads(subprocess.run(
            ["/usr/bin/python3", os.path.join(HERE, "python_reference.py"), samples, str(RUNS)],
            check=True, capture_output=True, text=True).stdout)
    python_ms = {k: statistics.median(v) * 1e3 for k, v in python.items()}
    f = figures
    t = Table(figures)

    run = "BM_SyncRunTenThousand"
    t.add("Sync merge with beginSync/applySync, 10,000 logins", "pool + main", "≤ 30 ms", run, limit=30,
          wall=f.get(f"{run}:wall_ms"))
    t.add("  of which the hand-over on the main thread", "main", "≤ 16 ms", None, limit=16, cpu=f[f"{run}:main_ms"],
          wall=f.get(f"{run}:main_wall_ms"))
    t.add("    of which beginSync and applySync", "main", "—", None, cpu=f[f"{run}:vault_ms"])
    t.add("    the longest the main thread is held at once", "main", "—", None, cpu=f[f"{run}:main_max_ms"],
          wall=f.get(f"{run}:main_max_wall_ms"))
    t.add("  of which the merge", "pool", "—", "BM_MergeTenThousand")
    for name, label in (("BM_SnapshotEncodeTenThousand", "Snapshot encode, 10,000"),
                        ("BM_SnapshotDecodeTenThousand", "Snapshot decode, 10,000"),
                        ("BM_FingerprintTenThousand", "Fingerprints, 10,000"),
                        ("BM_IndexTenThousand", "Record checks, 10,000")):
        t.add(label, "pool", "—", name)

    for code, language, prefix in LANGUAGES:
        t.add(f"Unlock with search index, 10,000 logins, {language}", "main", "≤ 20 ms", f"unlock/{code}/10000",
              limit=20)
    for code, language, prefix in LANGUAGES:
        t.add(f"Unlock with search index, 100,000 logins, {language}", "main", "≤ 250 ms, ≤ 12×",
              f"unlock/{code}/100000", limit=250, base=f"unlock/{code}/10000")

    changes = (("BM_Add", "Add a login"), ("update/inPlace", "Edit a login (same place)"),
               ("update/moving", "Edit a login's title (new place)"), ("BM_Delete", "Delete a login"))
    for name, label in changes:
        t.add(f"{label}, 10,000 logins", "main", "≤ 8 ms", f"{name}/10000", limit=8)
    for name, label in changes:
        # The goal in milliseconds is set for adding and editing; a deletion has its growth goal.
        limit = None if name == "BM_Delete" else 30
        t.add(f"{label}, 100,000 logins", "main", "≤ 12×" if limit is None else "≤ 30 ms, ≤ 12×", f"{name}/100000",
              limit=limit, base=f"{name}/10000")

    for count, limit, goal in ((10000, 5, "≤ 5 ms"), (100000, 10, "≤ 10 ms, ≤ 12×")):
        for code, language, prefix in LANGUAGES:
            for query in QUERIES:
                name = f"search/{prefix}{query}/{count}"
                t.add(f'Search "{query}", {count:,} logins, {language}', "main", goal, name, limit=limit,
                      reference=("plain scan", f[f"plainScan/{query}/{count}"]),
                      base=f"search/{prefix}{query}/10000" if count == 100000 else None)

    for count in (10000, 100000):
        t.add(f"Import {count:,} new rows into {count:,} logins, in place", "pool + main",
              "≤ 12×" if count == 100000 else "—", f"BM_ImportRows/{count}/min_time:2.000",
              base="BM_ImportRows/10000/min_time:2.000" if count == 100000 else None)

    csv_ms = f["BM_ImportCsvFromBytes/min_time:2.000"]
    t.add("CSV import, 20 MB: reading the rows", "pool", "≤ 400 ms, ≥ 5×", "BM_ImportCsvFromBytes/min_time:2.000",
          reference=("Python csv", python_ms["csv"]))
    # The goal holds the ratio too.
    label, thread, goal, cpu, wall, reference, growth, met = t.rows[-1]
    t.rows[-1] = (label, thread, goal, cpu, wall, reference, growth, csv_ms <= 400 and python_ms["csv"] / csv_ms >= 5)
    # A whole import (reading, checking, ordering, writing, publishing) has no like in the Python
    # reference, which only reads: no ratio.
    whole = "BM_ImportFileIntoTenThousand/min_time:2.000"
    t.add("CSV import, 20 MB, whole, into 10,000 logins", "pool + main", "—", whole)
    t.add("  longest main-thread stretch of it (vault)", "main", "≤ 50 ms", None, limit=50,
          cpu=f[f"{whole}:main_max_ms"], wall=f.get(f"{whole}:main_max_wall_ms"))
    window = "BM_ImportFileIntoOpenWindow/min_time:2.000"
    t.add("  longest main-thread stretch, open window included", "main", "≤ 50 ms", None, limit=50,
          cpu=f[f"{window}:main_max_ms"], wall=f.get(f"{window}:main_max_wall_ms"))
    t.add("JSON import, 20 MB: reading the rows", "pool", "—", "BM_ImportJsonFromBytes/min_time:2.000",
          reference=("Python json.loads", python_ms["json"]))

    t.print()
    print(f"\nMedians of {RUNS} runs. CPU: CPU time, which the goals are set in; wall: clock time, for the "
          "rows on the main thread. Ratio = reference ÷ CPU; × 10,000 = the figure ÷ the same measure over "
          f"10,000 logins (goal ≤ {GROWTH}×). Thread: main = the window waits; pool = the work pool, the "
          f"window goes on. Load average (1, 5, 15 min): {load_before} at the start, {load()} at the end.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
