#!/bin/sh
# with_accessibility_bus.sh LAUNCHER COMMAND...: runs the command with Qt's accessibility switched
# on as it is for a screen reader, in a private D-Bus session with the accessibility bus launcher.
# The bus's socket goes into a runtime folder of this run's own.
launcher=$1
shift
XDG_RUNTIME_DIR=$(mktemp -d) || exit 1
export XDG_RUNTIME_DIR
dbus-run-session -- sh -c '
  "$0" --launch-immediately &
  pid=$!
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
  status=$?
  kill "$pid" 2>/dev/null
  exit "$status"' "$launcher" "$@"
status=$?
rm -rf "$XDG_RUNTIME_DIR"
exit "$status"
