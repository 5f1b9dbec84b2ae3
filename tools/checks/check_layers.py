#!/usr/bin/env python3
"""Fails when an include runs against the layers of src/ or the includes form a circle.

data/ is core and sees only itself; widgets/ is the kit and sees data/; a page folder sees
data/, widgets/ and itself; app/ sits on top and nothing includes it. Core files (those the
core library builds) never include a widget header.

search/ reads every page's data through that page's own readers: besides data/, widgets/ and
itself it sees the page folders, but only their core files, never a page's widgets. Only app/
sees search/. check/ (the data checker) reads the data the same way.

Includes are resolved as the compiler resolves them: a quoted name in the including file's own
folder first, then below src/ (the one include folder of the project); an angle name below src/
only. A quoted name found nowhere, or an angle name whose first part is a folder of src/ and
that is not there, is an error: the check cannot judge what it cannot find. Other angle names
are system headers. A file and its header count as one unit, so two units that include each
other through their .cpp files are a circle too.
"""
import os
import re
import sys
from pathlib import Path

src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src").resolve()
pages = {"catalogue", "calc", "quests", "maps", "tables", "guides"}
allowed = {"data": {"data"}, "widgets": {"data", "widgets"}}
for page in pages:
    allowed[page] = {"data", "widgets", page}
searchers = {"search", "check"}
for folder in searchers:
    allowed[folder] = {"data", "widgets", folder} | pages
include = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]', re.M)
widget_header = re.compile(r'^\s*#\s*include\s+<(Q(Widget|Dialog|Abstract(Button|ScrollArea|ItemView)|'
                           r'Label|TableWidget|TableView|TabBar|MessageBox|Application|LineEdit|ComboBox|'
                           r'SpinBox|ListWidget|TreeWidget|Layout|BoxLayout|Style\w*|Frame|ScrollArea|'
                           r'PushButton|ToolButton|CheckBox|RadioButton|Splitter|StackedWidget|TabWidget)|'
                           r'QtWidgets/\w+)>', re.M)
top_folders = {p.name for p in src.iterdir() if p.is_dir()}


def core_files():
    """Files listed in a folder's handbook_core sources."""
    files = set()
    for cmake in src.rglob("CMakeLists.txt"):
        for block in re.findall(r"target_sources\(handbook_core\s+PRIVATE(.*?)\)", cmake.read_text(), re.S):
            files.update((cmake.parent / name).resolve() for name in block.split())
    return files


def resolve(path, quoted, name):
    """The file the compiler would open, or None; the second value says whether the name is
    the project's (so that not finding it is an error)."""
    candidates = ([path.parent / name] if quoted else []) + [src / name]
    for candidate in candidates:
        if candidate.is_file():
            return Path(os.path.normpath(candidate)), True
    return None, quoted or Path(name).parts[0] in top_folders


def unit(rel):
    """A file with its header: "data/TIniFile" for TIniFile.h and TIniFile.cpp."""
    return str(rel.with_suffix(""))


problems = []
graph = {}
core = core_files()
for path in sorted(src.rglob("*")):
    if path.suffix not in {".h", ".cpp"}:
        continue
    rel = path.relative_to(src)
    folder = rel.parts[0]
    text = path.read_text(encoding="utf-8")
    edges = graph.setdefault(unit(rel), set())
    for bracket, name in include.findall(text):
        spelled = f'"{name}"' if bracket == '"' else f"<{name}>"
        target, project = resolve(path, bracket == '"', name)
        if target is None:
            if project:
                problems.append(f"{rel}: includes {spelled}, which is not in its folder nor below src/")
            continue
        try:
            target_rel = target.relative_to(src)
        except ValueError:
            problems.append(f"{rel}: includes {spelled}, which lies outside src/")
            continue
        if unit(target_rel) != unit(rel):
            edges.add(unit(target_rel))
        to = target_rel.parts[0]
        if folder in allowed and to not in allowed[folder]:
            problems.append(f"{rel}: includes {target_rel} as {spelled} ({folder}/ may not see {to}/)")
        elif folder in searchers and to in pages and target.resolve() not in core:
            problems.append(f"{rel}: includes {target_rel} as {spelled} (search/ may see only the core files of {to}/)")
    if path.resolve() in core and widget_header.search(text):
        problems.append(f"{rel}: core file includes a widget header")

# A circle of units: depth-first search over the include graph.
state = {}


def visit(node, stack):
    state[node] = 1
    for nxt in sorted(graph.get(node, ())):
        if state.get(nxt) == 1:
            problems.append("include circle: " + " -> ".join(stack[stack.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, stack + [nxt])
    state[node] = 2


for node in sorted(graph):
    if node not in state:
        visit(node, [node])

for p in problems:
    print(p)
print(f"layers: {len(graph)} units, {len(problems)} problems")
sys.exit(1 if problems else 0)
