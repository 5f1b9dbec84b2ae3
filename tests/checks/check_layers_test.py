#!/usr/bin/env python3
"""Runs the layer check over a small tree that breaks each of its rules once, in each spelling
of an include the compiler accepts, beside includes that are fine (a page's own sub-folder
found before src/, system headers, app/ seeing everything). Every break must be reported, and
nothing else."""
import subprocess
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
checker = here.parents[1] / "tools" / "checks" / "check_layers.py"
fixture = here / "layers_fixture" / "src"

expected = {
    'data/Reader.cpp: includes widgets/Plain.h as "widgets/Plain.h" (data/ may not see widgets/)',
    'widgets/Kit.cpp: includes calc/Rules.h as "../calc/Rules.h" (widgets/ may not see calc/)',
    'calc/Form.cpp: includes maps/Map.h as <maps/Map.h> (calc/ may not see maps/)',
    'maps/Map.cpp: includes app/Shell.h as "../app/Shell.h" (maps/ may not see app/)',
    'tables/Table.cpp: includes app/Shell.h as <app/Shell.h> (tables/ may not see app/)',
    'search/Find.cpp: includes calc/Form.h as "calc/Form.h" (search/ may see only the core files of calc/)',
    'calc/Rules.cpp: core file includes a widget header',
    'guides/List.cpp: includes "Missing.h", which is not in its folder nor below src/',
    'guides/List.cpp: includes "../../outside.h", which lies outside src/',
    'quests/Quest.cpp: includes <data/Gone.h>, which is not in its folder nor below src/',
    'include circle: data/Ini -> data/Text -> data/Ini',
}

run = subprocess.run([sys.executable, str(checker), str(fixture)], capture_output=True, text=True)
reported = set(run.stdout.splitlines()[:-1])
failed = False
for line in sorted(expected - reported):
    print(f"not reported: {line}")
    failed = True
for line in sorted(reported - expected):
    print(f"reported wrongly: {line}")
    failed = True
if run.returncode != 1:
    print(f"exit code {run.returncode}, expected 1\n{run.stderr}")
    failed = True
print("check_layers: " + ("FAILED" if failed else f"all {len(expected)} planted faults reported, nothing else"))
sys.exit(1 if failed else 0)
