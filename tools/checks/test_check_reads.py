#!/usr/bin/env python3
"""The read check on a fixture tree: every line marked BAD is reported, nothing else."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_reads  # noqa: E402

fixture = Path(sys.argv[1])
expected = set()
for path in fixture.rglob("*.cpp"):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.rstrip().endswith("// BAD"):
            expected.add(f"{path.relative_to(fixture)}:{number}")
reported = {":".join(problem.split(":")[:2]) for problem in check_reads.problems(fixture)}
if not expected:
    sys.exit("the fixture marks no line BAD")
for missed in sorted(expected - reported):
    print(f"not reported: {missed}")
for extra in sorted(reported - expected):
    print(f"reported wrongly: {extra}")
sys.exit(0 if reported == expected else 1)
