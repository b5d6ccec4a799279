#!/bin/sh
# Installs the build into a temporary folder (DESTDIR) and checks what a desktop needs of it:
# the files in their places (with the manual page), a valid desktop entry and metainfo, icons of the right sizes, and
# the installed program starting to its main window.
# Usage: check_install.sh <cmake> <build dir> <desktop id>
set -eu
cmake=$1 build=$2 id=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
prefix=/usr

DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; fail "cmake --install"; }

# Exactly these files, all under DESTDIR and the prefix.
share=$root$prefix/share
expected="$root$prefix/bin/lintaro
$share/applications/$id.desktop
$share/icons/hicolor/scalable/apps/$id.svg
$share/metainfo/$id.metainfo.xml
$share/man/man1/lintaro.1.gz"
for n in 16 32 48 64 128 256; do
    expected="$expected
$share/icons/hicolor/${n}x$n/apps/$id.png"
done
find "$root" -type f | sort >"$tmp/actual"
printf '%s\n' "$expected" | sort >"$tmp/expected"
diff "$tmp/expected" "$tmp/actual" >&2 || fail "the installed files differ from the expected ones"
[ -x "$root$prefix/bin/lintaro" ] || fail "the program is not executable"

# The installed program does not look into the build folder for libraries.
if command -v readelf >/dev/null; then
    ! readelf -d "$root$prefix/bin/lintaro" | grep -E 'R(UN)?PATH' | grep -qF "$build" ||
        fail "the installed program keeps the build folder in its library path"
fi

# PNG width and height live at bytes 16..23 of the header.
for n in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${n}x$n/apps/$id.png
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png: not a PNG"
    size=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    want="0 0 $((n / 256)) $((n % 256)) 0 0 $((n / 256)) $((n % 256))"
    [ "$size" = "$want" ] || fail "$png: size bytes '$size', want '$want'"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The desktop entry says what the desktop needs, and is valid.
entry=$share/applications/$id.desktop
for line in "Type=Application" "Name=Lintaro" "GenericName=Subtitle Editor" "Exec=lintaro %F" \
    "MimeType=text/x-microdvd;" "Icon=$id" "Terminal=false" "Categories=AudioVideo;Video;Qt;" "StartupWMClass=Lintaro"; do
    grep -qxF "$line" "$entry" || fail "$entry: no line '$line'"
done
grep -q '^Comment=.' "$entry" || fail "$entry: no Comment"
desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate $share/metainfo/$id.metainfo.xml"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$share/metainfo/$id.metainfo.xml" || fail "the metainfo does not name the desktop entry"
grep -qF "<mediatype>text/x-microdvd</mediatype>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not provide the MicroDVD type"

# A desktop whose XDG data folders name the installed share folder offers the program for
# MicroDVD files (the type comes from the system's shared MIME database; the entry's TryExec
# finds the program on the PATH, as it would after an install into /usr). GIO reads the types
# from the folder's mimeinfo.cache, which a package's trigger writes with update-desktop-database.
if command -v gio >/dev/null && command -v update-desktop-database >/dev/null; then
    update-desktop-database "$share/applications" || fail "update-desktop-database"
    PATH="$root$prefix/bin:$PATH" XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
        XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
        gio mime text/x-microdvd >"$tmp/gio" 2>&1 || true
    grep -qF "$id.desktop" "$tmp/gio" ||
        { cat "$tmp/gio" >&2; fail "gio mime text/x-microdvd does not name $id.desktop"; }
else
    echo "note: gio or update-desktop-database missing: the MicroDVD type was not checked"
fi

# The installed program starts offscreen and keeps running, without complaints (a missing
# picture or plugin would be reported on standard error).
export XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program keeps its session on disk under the state folder: a scratch one, never the user's.
export XDG_STATE_HOME="$tmp/state"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root$prefix/bin/lintaro" >"$tmp/out" 2>&1 || status=$?
[ "$status" = 124 ] || { cat "$tmp/out" >&2; fail "the program ended by itself (status $status)"; }
[ ! -s "$tmp/out" ] || { cat "$tmp/out" >&2; fail "the program complained on start-up"; }

# On an X server: its main window shows, in the class the desktop entry names, with the icon.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null
then
    cat >"$tmp/on_x.sh" <<'SCRIPT'
set -eu
QT_QPA_PLATFORM=xcb "$1" & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --name '^Lintaro - Advanced Subtitle Editor$' | head -n1)
[ -n "$win" ] || { echo "FAIL: no main window" >&2; exit 1; }
xprop -id "$win" WM_CLASS | grep -qF '"lintaro", "Lintaro"' ||
    { echo "FAIL: WM_CLASS: $(xprop -id "$win" WM_CLASS)" >&2; exit 1; }
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (16 x 16)' ||
    { echo "FAIL: the window has no icon" >&2; exit 1; }
SCRIPT
    xvfb-run -a -s "-screen 0 1024x768x24" sh "$tmp/on_x.sh" "$root$prefix/bin/lintaro" ||
        fail "the program's window on an X server"
else
    echo "note: xvfb-run, xdotool or xprop missing: the window on an X server was not checked"
fi
echo "installed and checked: $root"
