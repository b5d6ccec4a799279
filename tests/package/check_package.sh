#!/usr/bin/env bash
# Builds the Debian package once (scripts/package.sh: Release, build-package/) and checks it:
# its fields and relations, its files, their owner and modes, a stripped program that keeps its
# build id, no build path inside any file, the extracted desktop entry, metainfo and manual
# page, the extracted program starting offscreen on system libraries alone, and lintian: no
# error, and every warning one that the README's packaging section lists with its reason.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(scripts/package.sh)
build_dir=$(cd "$(dirname "$deb")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^project(Lintaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "lintaro_${version}_${arch}.deb" ] || fail "package named $(basename "$deb")"

# ---- the fields ----
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() {
  local got; got=$(field "$1")
  [ "$got" = "$2" ] || fail "field $1 is '$got', want '$2'"
}
expect_field Package lintaro
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Section video
expect_field Priority optional
expect_field Recommends "hunspell-en-us | hunspell-dictionary, qt6-translations-l10n"
expect_field Suggests cups
[ -z "$(field Homepage)" ] || fail "a Homepage field, but the project has no homepage"
field Maintainer | grep -qE '^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$' || fail "Maintainer '$(field Maintainer)'"
description=$(field Description)
[ "$(head -n1 <<<"$description")" = "editor for frame-based MicroDVD subtitle files" ] ||
  fail "the short description is '$(head -n1 <<<"$description")'"
[ "$(wc -l <<<"$description")" -ge 5 ] || fail "no long description: $description"
grep -q 'subtitle' <<<"$(tail -n +2 <<<"$description")" || fail "the long description: $description"

# ---- the files: exactly these, owned by root, directories and the program 0755, files 0644 ----
id=org.lintaro.Lintaro
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
{
  echo ./usr/bin/lintaro
  echo ./usr/share/applications/$id.desktop
  for n in 16 32 48 64 128 256; do echo ./usr/share/icons/hicolor/${n}x$n/apps/$id.png; done
  echo ./usr/share/icons/hicolor/scalable/apps/$id.svg
  echo ./usr/share/metainfo/$id.metainfo.xml
  echo ./usr/share/man/man1/lintaro.1.gz
  echo ./usr/share/doc/lintaro/copyright
  echo ./usr/share/doc/lintaro/changelog.Debian.gz
} | sort >"$work/expected"
diff "$work/expected" "$work/files" >&2 || fail "the package's files differ from the expected ones"
awk '$2 != "root/root" { print }' "$work/contents" >"$work/not_root"
[ ! -s "$work/not_root" ] || fail "entries not owned by root: $(cat "$work/not_root")"
awk '($1 ~ /^d/ || $6 == "./usr/bin/lintaro") && $1 !~ /^.rwxr-xr-x$/ { print }
     $1 ~ /^-/ && $6 != "./usr/bin/lintaro" && $1 != "-rw-r--r--" { print }' \
  "$work/contents" >"$work/modes"
[ ! -s "$work/modes" ] || fail "entries with unexpected modes: $(cat "$work/modes")"

root=$work/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin/lintaro

# ---- the program: stripped, its build id kept, nothing of the build folder inside ----
file -b "$bin" | grep -q ', stripped' || fail "the program is not stripped: $(file -b "$bin")"
readelf -n "$bin" | grep -q 'Build ID: [0-9a-f]\{40\}' || fail "the program has no build id"
! readelf -S "$bin" | grep -qE '\.debug_|\.symtab' || fail "the program keeps symbols or debug sections"
for path in "$source_dir" "$build_dir"; do
  if grep -rlaF "$path" "$root" >"$work/paths"; then
    fail "build path $path inside: $(cat "$work/paths")"
  fi
done

# ---- Depends: dpkg-shlibdeps's, one package for each library the program links ----
depends=$(field Depends)
depends_packages=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | sort -u)
[ -n "$depends_packages" ] || fail "no Depends"
grep -q '(>= ' <<<"$depends" || fail "Depends has no versions, so it is not dpkg-shlibdeps's: $depends"
needed_packages=$(
  readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | while read -r soname; do
    path=$(ldconfig -p | awk -v s="$soname" '$1 == s { print $NF; exit }')
    [ -n "$path" ] || { echo "unresolved:$soname"; continue; }
    { dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null ||
      dpkg -S "${path#/usr}" 2>/dev/null || echo "unowned:$path:"; } | head -n1 | cut -d: -f1
  done | sort -u)
[ "$depends_packages" = "$needed_packages" ] ||
  fail "Depends names '$(echo $depends_packages)', the linked libraries come from '$(echo $needed_packages)'"

# ---- the documentation ----
copyright=$root/usr/share/doc/lintaro/copyright
head -n1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'Files: \*' "$copyright" && grep -qx 'License: GPL-3+' "$copyright" ||
  fail "the copyright file does not put every file under the GPL-3+"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || fail "the copyright file does not point to the license"
gzip -t "$root/usr/share/doc/lintaro/changelog.Debian.gz" || fail "changelog.Debian.gz is no gzip"
zcat "$root/usr/share/doc/lintaro/changelog.Debian.gz" | head -n1 | grep -q "^lintaro ($version) " ||
  fail "the changelog's first entry is not version $version"
man=$root/usr/share/man/man1/lintaro.1.gz
gzip -t "$man" || fail "the manual page is no gzip"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man" >"$work/man.txt" 2>"$work/man.err" ||
  fail "man could not show the page: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "the manual page has faults: $(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES LANGUAGES DICTIONARIES; do
  grep -qx "$section" "$work/man.txt" || fail "the manual page has no $section section"
done
grep -q "^ *lintaro - " "$work/man.txt" || fail "the manual page's NAME line"

# ---- the desktop's files, as installed ----
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/as.out" 2>&1 ||
  { cat "$work/as.out" >&2; fail "appstreamcli validate"; }
grep -qF '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's license"

# ---- the extracted program on the system's libraries alone, offscreen, with a subtitle file ----
env -u LD_LIBRARY_PATH ldd "$bin" >"$work/ldd"
! grep -q 'not found' "$work/ldd" || fail "libraries not found: $(grep 'not found' "$work/ldd")"
printf '{0}{25}Hello|world\r\n{50}{75}Second row\r\n' >"$work/small.sub"
mkdir -m 700 "$work/runtime"
status=0
(cd "$work" && env -u LD_LIBRARY_PATH XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" \
  QT_QPA_PLATFORM=offscreen \
  timeout 3 "$bin" "$work/small.sub" >"$work/out" 2>&1) || status=$?
[ "$status" = 124 ] || { cat "$work/out" >&2; fail "the extracted program ended by itself (status $status)"; }
[ ! -s "$work/out" ] || { cat "$work/out" >&2; fail "the extracted program complained on start-up"; }

# ---- lintian: no error; each warning is one the README lists ----
if command -v lintian >/dev/null; then
  # Exits non-zero on an error and when lintian itself fails.
  lintian --fail-on error --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian" >&2; fail "lintian reports errors"; }
  readme_section=$(sed -n '/^## Packaging/,/^## /p' README.md)
  for tag in $(sed -n 's/^W: lintaro[^:]*: \([a-z0-9-]*\).*/\1/p' "$work/lintian" | sort -u); do
    grep -qF "\`$tag\`" <<<"$readme_section" ||
      fail "lintian warns '$tag', which the README's packaging section does not list"
  done
else
  echo "note: lintian is not installed: the package was not linted"
fi
echo "package checked: $deb"
