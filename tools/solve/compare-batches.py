#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Compares two batch CSVs of kestrune-solve deal for deal.

Usage:
  kestrune-solve --batch 1000000000 1000 --time 1000 > before.csv
  (change the solver, rebuild)
  kestrune-solve --batch 1000000000 1000 --time 1000 > after.csv
  python3 tools/solve/compare-batches.py [--strict] before.csv after.csv

Give both runs the same --nodes, --memory and --jobs, and a --time long
enough that no deal runs out of it: a deal cut short by the clock depends on
the machine's load, not on the solver.

Lists every deal whose verdict changed, and every deal that only one of the
two files holds, then sums up positions, time and line lengths of the deals
both hold. With --strict, a deal decided alike in another number of
positions or by a line of another length counts as changed too: a change
meant to leave the search as it is must keep both.

Exit status: 0 when no result changed, 1 when one did, 2 on bad input.
"""

import argparse
import csv
import sys

COLUMNS = ["clock", "verdict", "nodes", "ms", "length"]


def read(path):
    deals = {}
    try:
        with open(path, newline="") as f:
            rows = csv.reader(f)
            header = next(rows, None)
            if header != COLUMNS:
                raise ValueError(f"{path}: not a batch CSV (its header is {header})")
            for number, row in enumerate(rows, start=2):
                if len(row) != len(COLUMNS):
                    raise ValueError(f"{path}:{number}: {len(row)} fields, not {len(COLUMNS)}")
                clock, verdict, nodes, ms, length = row
                deals[int(clock)] = (verdict, int(nodes), int(ms), int(length))
    except OSError as error:
        raise ValueError(f"{path}: {error.strerror}") from error
    except ValueError as error:
        if "invalid literal" in str(error):
            raise ValueError(f"{path}: a field that is not a number ({error})") from error
        raise
    return deals


def main():
    parser = argparse.ArgumentParser(description="Compares two batch CSVs of kestrune-solve deal for deal.")
    parser.add_argument("--strict", action="store_true",
                        help="a change in positions or line length is a change too")
    parser.add_argument("before")
    parser.add_argument("after")
    args = parser.parse_args()
    try:
        before = read(args.before)
        after = read(args.after)
    except ValueError as error:
        print(f"error: {error}", file=sys.stderr)
        return 2

    common = sorted(before.keys() & after.keys())
    only_before = sorted(before.keys() - after.keys())
    only_after = sorted(after.keys() - before.keys())
    verdicts = [c for c in common if before[c][0] != after[c][0]]
    nodes = [c for c in common if before[c][0] == after[c][0] and before[c][1] != after[c][1]]
    lengths = [c for c in common if before[c][0] == after[c][0] and before[c][3] != after[c][3]]

    for clock in verdicts:
        b, a = before[clock], after[clock]
        print(f"verdict {clock}: {b[0]} ({b[1]} positions) -> {a[0]} ({a[1]} positions)")
    if args.strict:
        for clock in nodes:
            print(f"positions {clock}: {before[clock][1]} -> {after[clock][1]} ({before[clock][0]})")
        for clock in lengths:
            print(f"length {clock}: {before[clock][3]} -> {after[clock][3]} moves")
    for path, clocks in ((args.before, only_before), (args.after, only_after)):
        if clocks:
            shown = " ".join(str(c) for c in clocks[:10])
            print(f"only in {path}: {len(clocks)} deals: {shown}{' ...' if len(clocks) > 10 else ''}")

    def total(deals, field):
        return sum(deals[c][field] for c in common)

    def tally(deals):
        counts = {}
        for c in common:
            counts[deals[c][0]] = counts.get(deals[c][0], 0) + 1
        return ", ".join(f"{n} {v}" for v, n in sorted(counts.items()))

    print(f"deals in both: {len(common)}; verdicts changed: {len(verdicts)}; "
          f"positions changed: {len(nodes)}; line lengths changed: {len(lengths)}")
    print(f"before: {tally(before)}; {total(before, 1)} positions, {total(before, 2) / 1000:.1f} s, "
          f"{total(before, 3)} moves")
    print(f"after:  {tally(after)}; {total(after, 1)} positions, {total(after, 2) / 1000:.1f} s, "
          f"{total(after, 3)} moves")

    changed = verdicts or only_before or only_after or (args.strict and (nodes or lengths))
    return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())
