"""The import references: Python's csv and json modules reading the sample files the import
benchmarks wrote, from their bytes (decoding included), as the benchmarks read them.

Usage: python_reference.py SAMPLE_FOLDER RUNS
Prints one JSON object: the CPU seconds of each run, per file.
"""
import csv
import io
import json
import os
import sys
import time


def timed(read, runs):
    seconds = []
    for _ in range(runs):
        start = time.process_time()
        read()
        seconds.append(time.process_time() - start)
    return seconds


def main(argv):
    folder, runs = argv[1], int(argv[2])
    with open(os.path.join(folder, "export.csv"), "rb") as f:
        csv_bytes = f.read()
    with open(os.path.join(folder, "export.json"), "rb") as f:
        json_bytes = f.read()
    result = {
        "csv": timed(lambda: list(csv.reader(io.StringIO(csv_bytes.decode("utf-8"), newline=""))), runs),
        "json": timed(lambda: json.loads(json_bytes), runs),
    }
    print(json.dumps(result))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
