#!/usr/bin/env python3
"""Audits a target station file: checks it, and for a file that loads lists every station
with its group, kind, redundancy, units and the number of watched elements, and notes every
unit in use on which no fan is watched.

    audit_plant.py FILE        exit status 0 clean, 1 findings or faults, 2 unusable input
"""
import sys

import zelcfg

FANS = {e for e in zelcfg.Element if e.name.startswith("FAN_")}


def audit(path):
    plant = zelcfg.TargetFile()
    faults = plant.check_file(path)
    for fault in faults:
        print(fault)
    if any(f.is_error for f in faults):
        return 1
    plant.load(path)
    findings = 0
    print("%s: project %s, %d stations" % (path, plant.project, len(plant)))
    for stn in plant.stations:
        elements = stn.elements()
        units = stn.units()
        print("  %3d/%-3d %-8s %-7s %s %-8s units %-24s %2d elements" % (
            stn.domain, stn.station, stn.name, stn.group.name, stn.kind.name,
            stn.redundancy.name, ",".join(u.name for u in units) or "-", len(elements)))
        for unit in units:
            watched = {e for u, e in elements if u == unit}
            if not watched & FANS:
                print("    note: no fan watched on %s" % unit.name)
                findings += 1
    return 1 if findings else 0


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        return audit(argv[1])
    except zelcfg.ZelcfgError as e:
        print("%s: %s" % (argv[1], e), file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
