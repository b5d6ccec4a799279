#!/usr/bin/env bash
# The program's command line, through the real program: --help and --version answer on standard
# output, a wrong command line is refused with status 2 before any window opens, and on an X
# server two files open beside each other (the caption names both).
# Usage: command_line_test.sh <lintaro> <fixtures folder>
set -euo pipefail
lintaro=$(realpath "$1") fixtures=$(realpath "$2")
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The program keeps its session on disk under the state folder: a scratch one, never the user's.
export XDG_STATE_HOME="$tmp/state"

# No display at all: a window, or even the connection for one, would end the program otherwise.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C QT_QPA_PLATFORM=xcb timeout 10 "$lintaro" "$@" \
        >"$tmp/out" 2>"$tmp/err" || status=$?
}

run --help
[ "$status" = 0 ] || fail "--help: status $status"
[ ! -s "$tmp/err" ] || fail "--help wrote to standard error: $(cat "$tmp/err")"
head -n1 "$tmp/out" | grep -qxF 'Usage: lintaro [--help | --version] [--] [SOURCE [DESTINATION]]' ||
    fail "--help: $(cat "$tmp/out")"
grep -qF -- '--version' "$tmp/out" || fail "--help does not name --version"

run --version
[ "$status" = 0 ] || fail "--version: status $status"
grep -qxE 'Lintaro [0-9]+\.[0-9]+\.[0-9]+' "$tmp/out" || fail "--version: $(cat "$tmp/out")"

# Refused: the error in one line, then the usage; nothing on standard output.
refused() {
    expected=$1
    shift
    run "$@"
    [ "$status" = 2 ] || fail "$*: status $status, $(cat "$tmp/err")"
    [ ! -s "$tmp/out" ] || fail "$*: wrote to standard output"
    [ "$(sed -n 1p "$tmp/err")" = "$expected" ] || fail "$*: $(sed -n 1p "$tmp/err")"
    sed -n 2p "$tmp/err" | grep -q '^Usage: lintaro ' || fail "$*: no usage"
    [ "$(wc -l <"$tmp/err")" = 2 ] || fail "$*: $(cat "$tmp/err")"
}
refused "lintaro: unknown option '--bogus'" --bogus
refused "lintaro: unknown option '-x'" a.sub -x
refused "lintaro: too many files: 'c.sub' (at most a source and a destination)" a.sub b.sub c.sub
refused "lintaro: too many files: 'c.sub' (at most a source and a destination)" -- a b.sub c.sub

# In the user's language: the translations are in before the arguments are read.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=sl_SI.UTF-8 QT_QPA_PLATFORM=xcb timeout 10 \
    "$lintaro" --bogus >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" = 2 ] || fail "Slovenian --bogus: status $status"
[ "$(sed -n 1p "$tmp/err")" = "lintaro: neznana izbira »--bogus«" ] ||
    fail "Slovenian --bogus: $(cat "$tmp/err")"

# Two files on an X server, the source's name beginning with "-" after "--": both load, and the
# caption names them as Load Destination sets it.
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
    mkdir "$tmp/work"
    cp "$fixtures/codepage/fr_windows1252.sub" "$tmp/work/-original.sub"
    cp "$fixtures/codepage/sl_windows1250.sub" "$tmp/work/prevod.sub"
    cat >"$tmp/on_x.sh" <<'SCRIPT'
set -eu
cd "$1"
QT_QPA_PLATFORM=xcb "$2" -- -original.sub prevod.sub & pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# Kept and shown as whole paths, as the file dialogs give them.
want="Lintaro [$PWD/-original.sub] -> [$PWD/prevod.sub]"
for _ in $(seq 100); do
    for win in $(xdotool search --name '^Lintaro \[' 2>/dev/null); do
        [ "$(xdotool getwindowname "$win")" = "$want" ] && exit 0
    done
    sleep 0.2
done
echo "FAIL: no window captioned '$want'" >&2
xdotool search --name 'Lintaro' getwindowname %@ >&2 || true
exit 1
SCRIPT
    xvfb-run -a -s "-screen 0 1024x768x24" sh "$tmp/on_x.sh" "$tmp/work" "$lintaro" ||
        fail "two files on the command line"

    # Three files from the desktop, where no terminal shows what is printed: a message box says
    # what is wrong; closing it ends the program with status 2.
    cat >"$tmp/box_on_x.sh" <<'SCRIPT'
set -u
QT_QPA_PLATFORM=xcb LC_ALL=C "$1" a.sub b.sub c.sub </dev/null >"$2/box_out" 2>"$2/box_err" &
pid=$!
box=
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Error' 2>/dev/null | head -n1)
    [ -n "$box" ] && break
    sleep 0.2
done
if [ -z "$box" ]; then
    echo "FAIL: no message box" >&2
    kill $pid 2>/dev/null
    exit 1
fi
xdotool windowfocus --sync "$box" key Return
status=0
wait $pid || status=$?
[ "$status" = 2 ] || { echo "FAIL: status $status after the box" >&2; exit 1; }
SCRIPT
    xvfb-run -a -s "-screen 0 1024x768x24" sh "$tmp/box_on_x.sh" "$lintaro" "$tmp" ||
        fail "three files without a terminal"
    grep -qF "lintaro: too many files: 'c.sub'" "$tmp/box_err" ||
        fail "three files without a terminal printed: $(cat "$tmp/box_err")"
else
    echo "note: xvfb-run or xdotool missing: the files on the command line were not opened"
fi
echo "command line checked"
