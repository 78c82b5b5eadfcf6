#!/usr/bin/env python3
"""Prints the figures of zelcfg_ratios runs side by side: one column pair per system.

    bench/side_by_side.py NATIVE.tsv WINDOWS.tsv

Each file holds the lines zelcfg_ratios --table=FILE writes: work, floor, work ms, floor ms,
ratio, target (0: reported only), clock.
"""

import sys


def read_table(path):
    rows = []
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 7:
                    rows.append(parts)
    except OSError:
        pass
    return rows


def verdict(ratio, target):
    if target <= 0:
        return ""
    return "met" if ratio <= target else "NOT MET"


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    tables = [read_table(path) for path in sys.argv[1:3]]
    names = ("Linux (native)", "Windows DLL (Wine)")
    keys = []
    for table in tables:
        for row in table:
            if (row[0], row[1]) not in keys:
                keys.append((row[0], row[1]))
    head = "%-32s %-28s %-7s" % ("work", "floor", "target")
    print("%s | %-29s | %-29s" % (head, names[0], names[1]))
    print("%s | %-29s | %-29s" % (" " * len(head), "work ms floor ms ratio", "work ms floor ms ratio"))
    for key in keys:
        cells = []
        for table in tables:
            row = next((r for r in table if (r[0], r[1]) == key), None)
            if row is None:
                cells.append("%-29s" % "-")
                continue
            work, floor, ratio, target = float(row[2]), float(row[3]), float(row[4]), float(row[5])
            if row[6] == "count":
                cells.append("%-29s" % ("%.1f faults/load %s" % (ratio, verdict(ratio, target))))
            else:
                cells.append("%7.2f %8.2f %5.2f %-7s" % (work, floor, ratio, verdict(ratio, target)))
        target = next((float(r[5]) for t in tables for r in t if (r[0], r[1]) == key), 0)
        limit = "<= %.2f" % target if target > 0 else ""
        print("%-32s %-28s %-7s | %s | %s" % (key[0][:32], key[1][:28], limit, cells[0], cells[1]))

if __name__ == "__main__":
    main()
