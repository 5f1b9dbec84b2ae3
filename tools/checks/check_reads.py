#!/usr/bin/env python3
"""Fails when a source file outside src/data opens a file itself.

Every read of a data file goes through the safe reader in data/ (regular files only, no
blocking open, size caps): TIniFile, SafeFile, LoadJpeg. A page that opens a path with QFile,
a stream, a C or POSIX open or an image reader could hang on a FIFO in place of the file, or
read a file of any size. Compiled-in pictures are read with QResource, which opens no file.

Usage: check_reads.py [src folder]
"""
import re
import sys
from pathlib import Path

src = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "src")

# What opens a file. QFile's static helpers that open nothing (exists, encodeName, rename,
# remove, link) are not listed.
OPENS = [
    (re.compile(r"\bQFile\s+\w+\s*[({]"), "a QFile object"),
    (re.compile(r"\bQFile\s*[({]"), "a QFile object"),
    (re.compile(r"\b(std::)?[io]?fstream\b"), "a file stream"),
    (re.compile(r"\b(fopen|freopen|fdopen|open64|openat)\s*\("), "a C file open"),
    (re.compile(r"(^|[^\w.>])::open\s*\("), "a POSIX open"),
    (re.compile(r"\bQImageReader\b"), "an image reader"),
    (re.compile(r"\bQSettings\b"), "a settings file read past the safe reader"),
    (re.compile(r"\bQTextStream\s+\w+\s*\(\s*&"), "a text stream over a file"),
    (re.compile(r"\bQ(Image|Pixmap)\s*::\s*fromFile|\.load\s*\(\s*\w*(path|file|name)", re.I), "an image read from a file"),
]
COMMENT = re.compile(r"//.*$")


def problems(root: Path):
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or not path.is_file():
            continue
        rel = path.relative_to(root)
        if rel.parts[0] == "data":
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = COMMENT.sub("", line)
            if code.lstrip().startswith("#"):
                continue
            for pattern, what in OPENS:
                if pattern.search(code):
                    found.append(f"{rel}:{number}: {what} outside data/; read through SafeFile, TIniFile or LoadJpeg: {line.strip()}")
                    break
    return found


def main():
    if not src.is_dir():
        print(f"no such folder: {src}")
        return 2
    found = problems(src)
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
