# What the end-to-end scripts share: the Wine environment, a scratch folder, the program's pid
# (ended when the script ends, whatever happened), reporting, bounded waits and screen colours.
# A script sets E2E_NAME (names its failure screenshots) and sources this after `set -euo pipefail`.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/tools/wine-env"

work="$(mktemp -d "${TMPDIR:-/tmp}/zk-e2e.XXXXXX")"
pid=""
failures=0
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

say() { printf 'e2e: %s\n' "$*"; }
# A failed check leaves a screenshot in ZK_E2E_SHOTS (when set) for the one who reads the log.
fail() {
  say "FAIL: $*"
  failures=$((failures + 1))
  if [ -n "${ZK_E2E_SHOTS:-}" ]; then
    mkdir -p "$ZK_E2E_SHOTS"
    import -window root "$ZK_E2E_SHOTS/${E2E_NAME:-e2e}-$$-fail-$failures.png" 2>/dev/null || true
  fi
}
die() { say "FAIL: $*"; exit 1; }
now() { awk '{printf "%d", $1 * 1000}' /proc/uptime; }

# wait_until SECONDS COMMAND...: polls COMMAND every 0.1 s until it succeeds or the time is up.
wait_until() {
  local limit=$(( $(now) + $1 * 1000 )); shift
  until "$@" >/dev/null 2>&1; do
    [ "$(now)" -lt "$limit" ] || return 1
    sleep 0.1
  done
}

# Mean colour of a region of the screen, as "R G B" (0-255).
screen_colour() { # X Y W H
  import -window root -crop "${3}x${4}+${1}+${2}" +repage -resize 1x1\! -depth 8 txt:- 2>/dev/null |
    sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# The first visible window with exactly this title (empty when there is none).
window_named() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }
# The window of the program started as $pid: waits up to SECONDS for it and prints its id; fails (use
# it as main="$(wait_for_window ...)" under set -e) when the program ends first or no window comes.
wait_for_window() { # TITLE SECONDS
  local found="" limit=$(( $(now) + $2 * 1000 ))
  while [ -z "$found" ] && [ "$(now)" -lt "$limit" ]; do
    found="$(window_named "$1")"
    kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log" 2>/dev/null)" >&2
    [ -n "$found" ] || sleep 0.2
  done
  [ -n "$found" ] || die "no window \"$1\" within $2 s" >&2
  echo "$found"
}
