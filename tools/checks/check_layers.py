#!/usr/bin/env python3
"""Fails when an include runs against the layers of src/ or the includes form a circle.

data/ is core and sees only itself; widgets/ is the kit and sees data/; a page folder sees
data/, widgets/ and itself; app/ sits on top and nothing includes it. Core files (those the
core library builds) never include a widget header.

search/ reads every page's data through that page's own readers: besides data/, widgets/ and
itself it sees the page folders, but only their core files, never a page's widgets. Only app/
sees search/. check/ (the data checker) reads the data the same way.
"""
import re
import sys
from pathlib import Path

src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src")
pages = {"catalogue", "calc", "quests", "maps", "tables", "guides"}
allowed = {"data": {"data"}, "widgets": {"data", "widgets"}}
for page in pages:
    allowed[page] = {"data", "widgets", page}
searchers = {"search", "check"}
for folder in searchers:
    allowed[folder] = {"data", "widgets", folder} | pages
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
widget_header = re.compile(r'^\s*#\s*include\s+<(Q(Widget|Dialog|Abstract(Button|ScrollArea|ItemView)|'
                           r'Label|TableWidget|TableView|TabBar|MessageBox|Application|LineEdit|ComboBox|'
                           r'SpinBox|ListWidget|TreeWidget|Layout|BoxLayout|Style\w*|Frame|ScrollArea|'
                           r'PushButton|ToolButton|CheckBox|RadioButton|Splitter|StackedWidget|TabWidget)|'
                           r'QtWidgets/\w+)>', re.M)


def core_files():
    """Files listed in a folder's handbook_core sources."""
    files = set()
    for cmake in src.rglob("CMakeLists.txt"):
        for block in re.findall(r"target_sources\(handbook_core\s+PRIVATE(.*?)\)", cmake.read_text(), re.S):
            files.update(cmake.parent / name for name in block.split())
    return files


problems = []
graph = {}
core = core_files()
core_resolved = {path.resolve() for path in core}
for path in sorted(src.rglob("*")):
    if path.suffix not in {".h", ".cpp"}:
        continue
    rel = path.relative_to(src)
    folder = rel.parts[0]
    text = path.read_text(encoding="utf-8")
    edges = graph.setdefault(str(rel), set())
    for name in include.findall(text):
        target = (path.parent / name) if "/" not in name else (src / name)
        if not target.exists():
            continue
        target_rel = target.resolve().relative_to(src.resolve())
        edges.add(str(target_rel))
        to = target_rel.parts[0]
        if folder in allowed and to not in allowed[folder]:
            problems.append(f"{rel}: includes {target_rel} ({folder}/ may not see {to}/)")
        elif folder in searchers and to in pages and target.resolve() not in core_resolved:
            problems.append(f"{rel}: includes {target_rel} (search/ may see only the core files of {to}/)")
    if path in core and widget_header.search(text):
        problems.append(f"{rel}: core file includes a widget header")

# A circle of files: depth-first search over the include graph.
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
print(f"layers: {len(graph)} files, {len(problems)} problems")
sys.exit(1 if problems else 0)
