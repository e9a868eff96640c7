#!/usr/bin/env bash
# A Firebird server of our own for the tests, on 127.0.0.1 and a free port, with its own
# configuration, security database, lock and log folders in a temporary folder. The
# machine's own Firebird set-up (/etc/firebird, its security database, its service) is
# never used or changed.
#
#   fbserver.sh install          installs Debian's firebird3.0-server when missing, without
#                                letting the package start its service
#   fbserver.sh create           makes a new server folder, starts the server, prints the folder
#   fbserver.sh start  FOLDER    starts the server of FOLDER again (same port, same users)
#   fbserver.sh stop   FOLDER    stops it (INT, then KILL after 10 s)
#   fbserver.sh kill   FOLDER    kills it at once (SIGKILL)
#   fbserver.sh remove FOLDER    stops it and deletes the folder
#
# FOLDER/env holds what a client needs (mode 600): VQ_SERVER (127.0.0.1/port),
# VQ_SERVER_DIR (where its databases go), VQ_SERVER_USER / VQ_SERVER_PASSWORD (the test
# user), VQ_SERVER_SYSDBA_PASSWORD, VQ_SERVER_ROOT. Passwords are random for each folder and
# are never printed.
set -euo pipefail

FB_LIB=/usr/lib/x86_64-linux-gnu/firebird/3.0
SERVER_BIN=/usr/sbin/firebird

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_server() {
  if [ -x "$SERVER_BIN" ]; then return; fi
  # The package's postinst starts its system service; a policy-rc.d that denies every start
  # keeps it stopped (one that is already there is left as it is).
  local policy=/usr/sbin/policy-rc.d added=""
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | as_root tee "$policy" >/dev/null
    as_root chmod 755 "$policy"
    added=1
  fi
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends \
    firebird3.0-server || { [ -n "$added" ] && as_root rm -f "$policy"; exit 1; }
  if [ -n "$added" ]; then as_root rm -f "$policy"; fi
}

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

random_password() { head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16; }

server_env() { # FOLDER: the engine's own environment for that folder
  echo "FIREBIRD=$1" "FIREBIRD_LOCK=$1/lock" "FIREBIRD_TMP=$1/tmp"
}

start_server() {
  local root="$1"
  # shellcheck disable=SC1091
  . "$root/env"
  if [ -f "$root/pid" ] && alive "$(cat "$root/pid")"; then return; fi
  # The server writes its log to the machine's Firebird log folder whatever its
  # configuration says; in a mount namespace of its own that folder is our log folder.
  local -a launch=()
  if unshare -m --propagation private true 2>/dev/null && [ -d /var/log/firebird ]; then
    launch=(unshare -m --propagation private sh -c \
      'mount --bind "$0/log" /var/log/firebird && exec "$1"' "$root" "$SERVER_BIN")
  else
    launch=("$SERVER_BIN")
  fi
  env $(server_env "$root") "${launch[@]}" >"$root/log/server.out" 2>&1 &
  echo $! >"$root/pid"
  local port="${VQ_SERVER#*/}"
  for _ in $(seq 1 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then return; fi
    if ! alive "$(cat "$root/pid")"; then break; fi
    sleep 0.1
  done
  echo "fbserver: the server of $root did not start:" >&2
  cat "$root/log/server.out" >&2 || true
  exit 1
}

alive() { # PID: running (a zombie waiting to be reaped has ended)
  local st
  st="$(ps -o stat= -p "$1" 2>/dev/null)" || return 1
  [ -n "$st" ] && [ "${st#Z}" = "$st" ]
}

stop_server() {
  local root="$1" sig="${2:-INT}"
  [ -f "$root/pid" ] || return 0
  local pid
  pid="$(cat "$root/pid")"
  if alive "$pid"; then
    kill "-$sig" "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do
      alive "$pid" || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -f "$root/pid"
}

create_server() {
  local root
  root="$(mktemp -d /tmp/vqfbserver.XXXXXX)"
  mkdir -p "$root/lock" "$root/tmp" "$root/log" "$root/db"
  for f in plugins intl lib UDF firebird.msg; do ln -s "$FB_LIB/$f" "$root/$f"; done
  cp "$FB_LIB/plugins.conf" "$root/plugins.conf"
  : >"$root/databases.conf"
  local port sysdba user_pw
  port="$(free_port)"
  sysdba="$(random_password)"
  user_pw="$(random_password)"
  cat >"$root/firebird.conf" <<EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $root/security3.fdb
ServerMode = Super
AuthServer = Srp
UserManager = Srp
UdfAccess = None
EOF
  (umask 077; cat >"$root/env" <<EOF
VQ_SERVER=127.0.0.1/$port
VQ_SERVER_DIR=$root/db
VQ_SERVER_ROOT=$root
VQ_SERVER_USER=VQTEST
VQ_SERVER_PASSWORD=$user_pw
VQ_SERVER_SYSDBA_PASSWORD=$sysdba
EOF
)
  # The security database, made by the embedded engine with this folder's configuration;
  # the passwords go through standard input, never on a command line.
  env $(server_env "$root") isql-fb -q -user SYSDBA >"$root/log/security.out" 2>&1 <<EOF
CREATE DATABASE '$root/security3.fdb';
CREATE USER SYSDBA PASSWORD '$sysdba' USING PLUGIN Srp;
CREATE USER VQTEST PASSWORD '$user_pw' USING PLUGIN Srp;
COMMIT;
EOF
  if grep -q "Statement failed" "$root/log/security.out"; then
    cat "$root/log/security.out" >&2
    exit 1
  fi
  start_server "$root"
  echo "$root"
}

case "${1:-}" in
  install) install_server ;;
  create) create_server ;;
  start) start_server "$2" ;;
  stop) stop_server "$2" INT ;;
  kill) stop_server "$2" KILL ;;
  remove)
    stop_server "$2" INT
    case "$2" in /tmp/vqfbserver.*) rm -rf "$2" ;; esac
    ;;
  *) sed -n '2,19p' "$0" >&2; exit 2 ;;
esac
