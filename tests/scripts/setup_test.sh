#!/usr/bin/env bash
# Set-up run twice: the second run starts no package manager and prints nothing, as root and as
# another user. The package manager, sudo and the user id are stand-ins that record their calls;
# dpkg-query is the real one, told in addition about what the stand-in apt-get "installed".
# Every listed package is a real package that dpkg has installed on this machine.
set -euo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Each name must be known to dpkg as installed itself, not merely provided by another package.
while read -r p; do
  status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
  [ "${status:0:2}" = "ii" ] || fail "'$p' is not an installed package (dpkg-query: '${status}')"
done < <("$setup" --list)

real_dpkg_query=$(command -v dpkg-query)
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"$work/calls"
if [ "\$1" = install ]; then for a in "\$@"; do [[ \$a == -* || \$a == install ]] || echo "\$a" >>"$work/installed"; done; fi
STUB
cat >"$work/bin/sudo" <<STUB
#!/usr/bin/env bash
echo "sudo \$*" >>"$work/calls"
exec "\$@"
STUB
cat >"$work/bin/id" <<STUB
#!/usr/bin/env bash
echo "\$FAKE_UID"
STUB
cat >"$work/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
"$real_dpkg_query" "\$@"
status=\$?
[ -f "$work/installed" ] && while read -r p; do echo "ii  \$p"; done <"$work/installed"
exit \$status
STUB
chmod +x "$work"/bin/*

for uid in 0 1000; do
  rm -f "$work/calls" "$work/installed"
  # A package the machine does not have, so that the first run has something to install.
  sed 's/^packages=($/packages=(\n  lintaro-test-missing-package/' "$setup" >"$work/setup.sh"
  export FAKE_UID=$uid
  PATH="$work/bin:$PATH" bash "$work/setup.sh" >"$work/out1" 2>&1 || fail "first run failed: $(cat "$work/out1")"
  grep -q 'install .*lintaro-test-missing-package' "$work/calls" || fail "first run installed nothing"
  if [ "$uid" != 0 ]; then grep -q '^sudo ' "$work/calls" || fail "a user's install is not run through sudo"; fi
  : >"$work/calls"
  PATH="$work/bin:$PATH" bash "$work/setup.sh" >"$work/out2" 2>&1 || fail "second run failed: $(cat "$work/out2")"
  [ ! -s "$work/calls" ] || fail "second run (uid $uid) started: $(cat "$work/calls")"
  [ ! -s "$work/out2" ] || fail "second run (uid $uid) printed: $(cat "$work/out2")"
done
echo "set-up runs once"
