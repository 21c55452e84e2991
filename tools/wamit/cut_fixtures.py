#!/usr/bin/env python3
"""Cuts the public WAMIT runs of ../shared/data/wamit down to the small
copies in tests/fixtures/wamit: a few periods of each run, the same in
every file of the run (and the zero- and infinite-frequency lines of the
.1 files), each file's header line kept; the geometry file cut to its
title and its ULEN, GRAV line. Run from the repository's root:

    python3 tools/wamit/cut_fixtures.py ../shared/data/wamit tests/fixtures/wamit
"""
import math
import shutil
import sys
from pathlib import Path

# run folder, run name, files, the positions (0-based) of the periods kept
# among the finite periods of the force file.
RUNS = [
    ("rm3", "rm3", ["1", "3"], [0, 24, 49]),
    ("sphere-drift", "sphere", ["1", "3", "8", "9"], [0, 19, 39]),
    ("barge-modes", "barge", ["1", "3", "4"], [0, 39, 199]),
]


def omega(period):
    return 2 * math.pi / period


def main(src, dst):
    src, dst = Path(src), Path(dst)
    dst.mkdir(parents=True, exist_ok=True)
    for folder, name, exts, picks in RUNS:
        out = dst / folder
        out.mkdir(exist_ok=True)
        force = (src / folder / f"{name}.3").read_text().splitlines()
        periods = []
        for line in force[1:]:
            p = float(line.split()[0])
            if not periods or periods[-1] != p:
                periods.append(p)
        keep = [omega(periods[k]) for k in picks]
        for ext in exts:
            lines = (src / folder / f"{name}.{ext}").read_text().splitlines()
            cut = [lines[0]]
            for line in lines[1:]:
                p = float(line.split()[0])
                if p <= 0 or any(abs(omega(p) - w) < 1e-4 for w in keep):
                    cut.append(line)
            (out / f"{name}.{ext}").write_text("\n".join(cut) + "\n")
        gdf = (src / folder / f"{name}.GDF").read_text().splitlines()
        (out / f"{name}.GDF").write_text("\n".join(gdf[:3]) + "\n")
    shutil.copy(src / "LICENSE-Apache-2.0.txt", dst / "LICENSE-Apache-2.0.txt")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
