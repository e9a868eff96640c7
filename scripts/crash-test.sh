#!/usr/bin/env bash
# Kills a working session at random moments and checks that nothing it was told saved is
# lost and that the database stays sound.
#
#   bash scripts/crash-test.sh [RUNS]            embedded engine, one database file
#   SERVER=1 bash scripts/crash-test.sh [RUNS]   through a test server (scripts/fbserver.sh):
#                                                after each client kill the server is killed
#                                                too, then started again
#
# Each run starts a scripted session (build/bin/vqsession) of 1,000 edits through the
# datasets (an edit adds 1 to one of ten shared rows; every tenth also inserts a row) and
# kills it with SIGKILL after a random delay. Then every edit the session reported saved must
# be in the database (a row holds at least the last value reported for it, and every
# reported insert is there) and `gfix -v -full` must report no error. RUNS defaults to 50.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-50}"
BUILD_DIR="${BUILD_DIR:-build}"
bash scripts/install-deps.sh
[ -n "${SERVER:-}" ] && bash scripts/fbserver.sh install
bash scripts/build.sh
SESSION="$BUILD_DIR/bin/vqsession"

fbserver="$PWD/scripts/fbserver.sh"
work="$(mktemp -d /tmp/vqcrash.XXXXXX)"
root=""
cleanup() {
  if [ -n "${child:-}" ]; then kill -KILL "$child" 2>/dev/null || true; fi
  if [ -n "$root" ]; then bash "$fbserver" remove "$root"; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -n "${SERVER:-}" ]; then
  root="$(bash scripts/fbserver.sh create)"
  set -a
  # shellcheck disable=SC1091
  . "$root/env"
  set +a
  db_file="$VQ_SERVER_DIR/crash.fdb"
  db="$VQ_SERVER:$db_file"
  # the session and the checks work as SYSDBA of the test server (its password through the
  # environment, never on a command line)
  export VQ_USER=SYSDBA VQ_PASSWORD="$VQ_SERVER_SYSDBA_PASSWORD" ISC_USER=SYSDBA
  export ISC_PASSWORD="$VQ_SERVER_SYSDBA_PASSWORD"
else
  db_file="$work/crash.fdb"
  db="$db_file"
  export ISC_USER=SYSDBA
fi
cp "$BUILD_DIR/data/empty.fdb" "$db_file"
chmod 600 "$db_file"

isql() { isql-fb -q -user SYSDBA "$db" "$@"; }
{
  for r in $(seq 0 9); do
    echo "INSERT INTO \"tblMaterielPedagogique\" (\"CodeMateriel\", \"Designation\", \"QuantiteEnStock\") VALUES ('WS-$r', 'Shared $r', 0);"
  done
  echo "COMMIT;"
} | isql

saved_total=0
lost_total=0
for run in $(seq 1 "$RUNS"); do
  out="$work/run$run.out"
  "$SESSION" edits "$db" --id 0 --edits 1000 --rows 10 --inserts "$run" --seed "$run" >"$out" 2>"$work/run$run.err" &
  child=$!
  # a random moment between 0.05 s and about 4 s into the session
  sleep "$(python3 -c "import random; print(round(random.uniform(0.05, 4.0), 3))")"
  kill -KILL "$child" 2>/dev/null || true
  wait "$child" 2>/dev/null || true
  child=""
  if [ -n "${SERVER:-}" ]; then
    bash scripts/fbserver.sh kill "$root"
    bash scripts/fbserver.sh start "$root"
  fi
  echo 'SET HEADING OFF; SELECT "CodeMateriel", "QuantiteEnStock" FROM "tblMaterielPedagogique";' | isql >"$work/db$run.txt"
  result="$(python3 - "$out" "$work/db$run.txt" <<'PY'
import sys
saved, inserted = {}, []
for line in open(sys.argv[1], encoding="utf-8"):
    f = line.split()
    if f[:1] == ["saved"]:
        saved[f[2]] = int(f[3])
    elif f[:1] == ["inserted"]:
        inserted.append(f[2])
    elif f[:1] in (["error"], ["gave"], ["lost"]):
        print("session-error " + line.strip()); sys.exit(0)
stored = {}
for line in open(sys.argv[2], encoding="utf-8"):
    f = line.split()
    if len(f) == 2:
        stored[f[0]] = int(f[1])
lost = [c for c, v in saved.items() if stored.get(c, -1) < v]
lost += [c for c in inserted if c not in stored]
reported = sum(1 for _ in open(sys.argv[1], encoding="utf-8") if _.startswith(("saved", "inserted")))
print(f"{reported} {len(lost)} {' '.join(lost)}")
PY
)"
  case "$result" in session-error*) echo "run $run: $result" >&2; exit 1 ;; esac
  read -r reported lost _ <<<"$result"
  saved_total=$((saved_total + reported))
  lost_total=$((lost_total + lost))
  if ! gfix_out="$(gfix -v -full -user SYSDBA "$db" 2>&1)" || [ -n "$gfix_out" ]; then
    echo "run $run: gfix -v -full reported: $gfix_out" >&2
    exit 1
  fi
  echo "run $run: $reported edits reported saved, $lost lost, gfix clean"
  if [ "$lost" -ne 0 ]; then echo "run $run: LOST $result" >&2; exit 1; fi
done
mode=embedded; [ -n "${SERVER:-}" ] && mode=server
echo "crash test ($mode): $RUNS kills, $saved_total edits reported saved, $lost_total lost"
