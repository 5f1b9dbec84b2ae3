#!/usr/bin/env bash
# Builds the .deb from a build tree, checks its control fields and file list, unpacks it into
# a scratch root, starts the unpacked program there and validates its desktop entry and
# AppStream metadata.
# Usage: package_test.sh <build folder>
set -euo pipefail

build=$(cd "$1" && pwd)
id=net.quillon.TarnvaleHandbook
scratch=$(mktemp -d)
pid=
cleanup() {
  [[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack"; }
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == tarnvale-handbook ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == 1.4-1 ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture: $(field Architecture)"
[[ "$(field Section)" == misc ]] || fail "Section: $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libturbojpeg0 libqt6webenginewidgets6 \
           qt6-translations-l10n fonts-liberation2 fonts-dejavu-core; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep"
done

# The synopsis once, then the long text as plain continuation lines (no CMake list separators).
description=$(field Description)
synopsis=$(head -n1 <<<"$description")
[[ "$synopsis" == "offline handbook for the game Tarnvale Online" ]] || fail "Description synopsis: $synopsis"
[[ $(grep -cF "$synopsis" <<<"$description") -eq 1 ]] || fail "Description repeats its synopsis: $description"
tail -n +2 <<<"$description" | grep -q . || fail "Description has no long text"
if tail -n +2 <<<"$description" | grep -Ev '^ [^ ;]|^ \.$'; then
  fail "Description lines above are not plain continuation lines"
fi
# Nothing pulled in that the program does not use.
[[ -z "$(field Recommends)" ]] || fail "Recommends: $(field Recommends)"

# File list: the program folder with its data beside the executable, the link in bin, the
# desktop files.
dpkg-deb -c "$deb" | awk '{ $1=$2=$3=$4=$5=""; sub(/^ +/, ""); print }' >"$scratch/files"
expect() { grep -Fxq -- "$1" "$scratch/files" || fail "package lacks $1"; }
prog=./usr/lib/tarnvale-handbook
expect "$prog/tarnvale-handbook"
expect "$prog/handbook_webview.so"
expect "$prog/.installed"
expect "./usr/bin/tarnvale-handbook -> ../lib/tarnvale-handbook/tarnvale-handbook"
expect "$prog/tarnvale-handbook-check"
expect "./usr/bin/tarnvale-handbook-check -> ../lib/tarnvale-handbook/tarnvale-handbook-check"
expect "./usr/share/applications/$id.desktop"
expect "./usr/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  expect "./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expect "./usr/share/doc/tarnvale-handbook/copyright"
expect "./usr/share/doc/tarnvale-handbook/changelog.Debian.gz"
expect "./usr/share/man/man1/tarnvale-handbook.1.gz"
expect "./usr/share/man/man1/tarnvale-handbook-check.1.gz"
# Every data file of the build's program folder is in the package, at the same place.
missing=$(comm -23 <(cd "$build/program" && find info MOBs npc guide -type f | sed "s|^|$prog/|" | sort) \
                   <(sort "$scratch/files"))
[[ -z "$missing" ]] || fail "package lacks data files: $missing"
if sed 's/ -> .*//' "$scratch/files" \
     | grep -Ev '^\./((usr|usr/lib|usr/share)/?|usr/bin(/.*)?|usr/lib/tarnvale-handbook(/.*)?|usr/share/(applications|metainfo|icons|doc|man)(/.*)?)?$'; then
  fail "files outside the expected folders"
fi

# Debian's own package checks: no error (warnings such as a first release closing no bug report
# are allowed).
lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log" >&2; fail "lintian"; }

# Unpacked into a scratch root, the program starts from bin, finds its data in the program
# folder, and keeps the player's files in the user's folder.
root=$scratch/root
home=$scratch/home
dpkg-deb -x "$deb" "$root"
mkdir -p "$home"
before=$(cd "$root/usr/lib/tarnvale-handbook" && find . | sort)
env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
  strace -f -qq -e trace=openat -o "$scratch/trace" "$root/usr/bin/tarnvale-handbook" \
  >"$scratch/run.log" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$scratch/run.log" >&2; fail "the program ended by itself"; }
# The program runs under strace, which ends when it does.
program=$(pgrep -P "$pid") || fail "no program process under strace"
kill -TERM "$program"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on SIGTERM"
wait "$pid" || true
pid=
grep -Eq "openat\(.*\"$root/usr/lib/tarnvale-handbook/info/Sword\.inf\", O_RDONLY.*\) = [0-9]+" "$scratch/trace" \
  || fail "the program did not open its data file info/Sword.inf"
[[ -d "$home/.local/share/Quillon/tarnvale-handbook" ]] || fail "no user folder in the user's data folder"
[[ -f "$home/.config/Quillon.conf" ]] || fail "no settings file"
after=$(cd "$root/usr/lib/tarnvale-handbook" && find . | sort)
[[ "$before" == "$after" ]] || fail "the program wrote into its folder: $(diff <(echo "$before") <(echo "$after"))"

# The copyright file in the machine-readable format, with a text for every licence it names.
copyright=$root/usr/share/doc/tarnvale-handbook/copyright
head -n1 "$copyright" | grep -Fxq "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  || fail "copyright is not in the machine-readable format"
while read -r licence; do
  grep -Eq "^License: $licence$" <(awk '/^Files:/{f=1} /^$/{f=0} !f' "$copyright") \
    || fail "copyright names the licence $licence without its text"
done < <(awk '/^Files:/{f=1} /^$/{f=0} f && /^License:/{print $2}' "$copyright" | sort -u)

# The data checker, started from bin, checks the installed data folder and finds nothing.
check_out=$("$root/usr/bin/tarnvale-handbook-check" 2>&1) || fail "data checker on the installed data: $check_out"
# Its manual page (and the program's) render without a warning from the formatter.
for page in tarnvale-handbook tarnvale-handbook-check; do
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z "$man_warnings" ]] || fail "manual page $page.1: $man_warnings"
done

# Desktop entry and metadata.
desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
echo "package ok"
