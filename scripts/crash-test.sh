#!/usr/bin/env bash
# Kills a working session at random moments and checks that nothing it was told saved is
# lost and that the database stays sound.
#
#   bash scripts/crash-test.sh [RUNS]            embedded engine, one database file
#   SERVER=1 bash scripts/crash-test.sh [RUNS]   through a test server (scripts/fbserver.sh):
#                                                after each client kill the server is killed
#                                                too, then started again
#
# Each run starts a scripted session (build/bin/vqsession) that edits through the datasets
# until it is killed (an edit adds 1 to one of ten shared rows; every tenth also inserts a
# row). Once it says it is writing, it is killed with SIGKILL at a random moment between
# 0.05 s and 3 s later; a run whose session had already ended is not counted (and fails the
# test: the session never ends by itself). Then every edit the session reported saved must
# be in the database (a row holds at least the last value reported saved for it, and every
# reported insert is there), no row may hold more than the edit in flight would have given,
# and `gfix -v -full` must report no error (its warnings are counted and printed). Each kill
# prints how many edits were saved and whether one was in flight (sent to the database, its
# answer not yet back). RUNS defaults to 50.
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
inflight_total=0
warnings_total=0
for run in $(seq 1 "$RUNS"); do
  out="$work/run$run.out"
  "$SESSION" edits "$db" --id 0 --edits 0 --rows 10 --inserts "$run" --seed "$run" >"$out" 2>"$work/run$run.err" &
  child=$!
  # the kill is timed from the moment the session writes, not from its start-up
  for _ in $(seq 1 600); do
    grep -q '^writing' "$out" 2>/dev/null && break
    kill -0 "$child" 2>/dev/null || break
    sleep 0.05
  done
  delay="$(python3 -c "import random; print(round(random.uniform(0.05, 3.0), 3))")"
  sleep "$delay"
  if ! kill -KILL "$child" 2>/dev/null; then
    wait "$child" 2>/dev/null || true
    echo "run $run: the session had ended before its kill at $delay s:" >&2
    tail -3 "$out" "$work/run$run.err" >&2
    exit 1
  fi
  wait "$child" 2>/dev/null || true
  child=""
  if [ -n "${SERVER:-}" ]; then
    bash scripts/fbserver.sh kill "$root"
    bash scripts/fbserver.sh start "$root"
  fi
  echo 'SET HEADING OFF; SELECT "CodeMateriel", "QuantiteEnStock" FROM "tblMaterielPedagogique";' | isql >"$work/db$run.txt"
  result="$(python3 - "$out" "$work/db$run.txt" <<'PY'
import sys
saved, inserted, posting, inserting = {}, [], None, None
for line in open(sys.argv[1], encoding="utf-8"):
    f = line.split()
    if f[:1] == ["posting"]:
        posting = (f[2], int(f[3]))
    elif f[:1] == ["saved"]:
        saved[f[2]] = int(f[3]); posting = None
    elif f[:1] == ["inserting"]:
        inserting = f[2]
    elif f[:1] == ["inserted"]:
        inserted.append(f[2]); inserting = None
    elif f[:1] in (["error"], ["gave"], ["lost"], ["missing"]):
        print("session-error " + line.strip()); sys.exit(0)
stored = {}
for line in open(sys.argv[2], encoding="utf-8"):
    f = line.split()
    if len(f) == 2:
        stored[f[0]] = int(f[1])
lost = [c for c, v in saved.items() if stored.get(c, -1) < v]
lost += [c for c in inserted if c not in stored]
# nothing beyond what was sent: a row holds its last saved value, or the one in flight
ceiling = dict(saved)
if posting: ceiling[posting[0]] = max(ceiling.get(posting[0], 0), posting[1])
invented = [c for c, v in stored.items() if c.startswith("WS-") and v > ceiling.get(c, 0)]
inflight = (1 if posting else 0) + (1 if inserting else 0)
landed = "-"
if posting:
    landed = "kept" if stored.get(posting[0], -1) >= posting[1] else "not kept"
elif inserting:
    landed = "kept" if inserting in stored else "not kept"
reported = sum(1 for l in open(sys.argv[1], encoding="utf-8") if l.startswith(("saved", "inserted")))
print(f"{reported} {len(lost) + len(invented)} {inflight} {landed.replace(' ', '_')} {' '.join(lost + invented)}")
PY
)"
  case "$result" in session-error*) echo "run $run: $result" >&2; exit 1 ;; esac
  read -r reported lost inflight landed _ <<<"$result"
  saved_total=$((saved_total + reported))
  lost_total=$((lost_total + lost))
  inflight_total=$((inflight_total + inflight))
  # Errors fail the run. Warnings (a page left allocated but unused by the kill, which the
  # engine reuses or gfix -mend frees) are counted and shown, never hidden.
  gfix_ok=1
  gfix_out="$(gfix -v -full -user SYSDBA "$db" 2>&1)" || gfix_ok=0
  if [ "$gfix_ok" -eq 0 ] || grep -Eiq 'errors?[[:space:]]*:[[:space:]]*[1-9]' <<<"$gfix_out" ||
     grep -v -Ei 'summary of validation errors|warnings[[:space:]]*:' <<<"$gfix_out" | grep -q '[^[:space:]]'; then
    echo "run $run: gfix -v -full reported: $gfix_out" >&2
    exit 1
  fi
  warnings="$(grep -Eio 'warnings[[:space:]]*:[[:space:]]*[0-9]+' <<<"$gfix_out" | awk -F: '{s += $2} END {print s + 0}' || true)"
  warnings="${warnings:-0}"
  warnings_total=$((warnings_total + warnings))
  gfix_said="gfix clean"
  [ "$warnings" -gt 0 ] && gfix_said="gfix: no error, $warnings warning(s): $(tr '\n\t' '  ' <<<"$gfix_out" | tr -s ' ')"
  flight="none in flight"
  [ "$inflight" -gt 0 ] && flight="$inflight in flight (${landed//_/ })"
  echo "run $run: killed $delay s into writing, $reported edits reported saved, $flight, $lost lost, $gfix_said"
  if [ "$lost" -ne 0 ]; then echo "run $run: LOST $result" >&2; exit 1; fi
done
mode=embedded; [ -n "${SERVER:-}" ] && mode=server
echo "crash test ($mode): $RUNS kills mid-session, $saved_total edits reported saved, $inflight_total kills with an edit in flight, $lost_total lost, $warnings_total gfix warnings, no gfix error"
