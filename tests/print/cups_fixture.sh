#!/usr/bin/env bash
# A private print system for the printing tests: a cupsd of its own, listening only on a Unix
# socket, with virtual PDF printers whose pages land in a folder the tests read.
#
#   cups_fixture.sh start DIR   start the daemon and add the queues; the default is lintaro-pdf
#   cups_fixture.sh queue DIR NAME
#                               (re)add the PDF queue NAME (printing into DIR/out)
#   cups_fixture.sh stop DIR    stop the daemon and remove what start put outside DIR
#
# DIR/server holds the socket to put in CUPS_SERVER. Where the daemon cannot run (not root: the
# PDF back end runs only under a root cupsd) start writes the reason to DIR/skip and succeeds,
# and the printing tests skip with that reason.
set -euo pipefail

cmd=${1:?usage: cups_fixture.sh start|queue|stop DIR [NAME]}
dir=${2:?usage: cups_fixture.sh start|queue|stop DIR [NAME]}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

# The PDF back end reads its settings from /etc/cups/cups-pdf-<name>.conf for the device
# cups-pdf:/<name>; the name carries a token of this folder so that two fixtures do not meet.
token=$(printf '%s' "$dir" | md5sum | cut -c1-10)

server_socket() {
  # A Unix socket path must stay short.
  if [ ${#dir} -lt 90 ]; then echo "$dir/sock"; else echo "/tmp/lintaro-cups-$token.sock"; fi
}

add_queue() {
  local name=$1 device="lintaro-$token-$1"
  cat >"/etc/cups/cups-pdf-$device.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
UserUMask 0000
Grp root
CONF
  lpadmin -p "$name" -E -v "cups-pdf:/$device" -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
    -o TitlePref=1 -o Label=1 -o pdftops-renderer-default=pdftocairo
}

stop_daemon() {
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$dir/cupsd.pid"
  fi
  rm -f /etc/cups/cups-pdf-lintaro-"$token"-*.conf
}

case $cmd in
start)
  stop_daemon
  rm -rf "$dir/out" "$dir/skip" "$dir/server"
  if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the private cupsd with its PDF printers runs only as root" | tee "$dir/skip"
    exit 0
  fi
  for tool in cupsd lpadmin lpstat pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || {
      echo "cups_fixture.sh: $tool is missing (run scripts/setup.sh)" >&2
      exit 1
    }
  done
  socket=$(server_socket)
  rm -f "$socket"
  mkdir -p "$dir"/{conf/ppd,conf/ssl,spool/tmp,cache,state/certs,log,pdf-spool,home}
  mkdir -p -m 1777 "$dir/out"
  chmod 1777 "$dir/out"
  cat >"$dir/conf/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$dir/conf/cups-files.conf" <<CONF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
CONF
  cupsd -t -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" >"$dir/log/check.log" 2>&1 || {
    cat "$dir/log/check.log" >&2
    exit 1
  }
  cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/cupsd.pid"
  export CUPS_SERVER=$socket
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.05
  done
  lpstat -r | grep -q "is running" || {
    echo "cups_fixture.sh: cupsd did not start" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop_daemon
    exit 1
  }
  add_queue lintaro-pdf
  add_queue lintaro-other
  lpadmin -d lintaro-pdf
  echo "$socket" >"$dir/server"
  echo "cupsd running on $socket (pid $(cat "$dir/cupsd.pid"))"
  ;;
queue)
  export CUPS_SERVER
  CUPS_SERVER=$(cat "$dir/server")
  add_queue "${3:?queue name}"
  ;;
stop)
  stop_daemon
  rm -f "$dir/server"
  ;;
*)
  echo "cups_fixture.sh: unknown command $cmd" >&2
  exit 2
  ;;
esac
