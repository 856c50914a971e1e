# Sourced by tools/test, tools/run and tools/bench: building the presets and the X + Wine session
# that Windows programs run in. Everything started here is stopped by zk_session_stop, by pid.
# shellcheck shell=bash

ZK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ZK_ROOT/tools/wine-env"

# Object files are cached outside the clone; paths relative to the clone make a fresh clone hit too.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ZK_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

ZK_LOG_DIR="$ZK_ROOT/build/logs"
ZK_XVFB_PID=""
ZK_WINESERVER_PID=""
ZK_SESSION_TMP=""

zk_say() { printf '%s: %s\n' "${ZK_TOOL:-zelkova}" "$*" >&2; }
zk_die() { zk_say "$*"; exit 1; }

# Monotonic seconds with two decimals, for the timings the tools print.
zk_now() { awk '{printf "%.2f", $1}' /proc/uptime; }
zk_since() { awk -v a="$1" -v b="$(zk_now)" 'BEGIN{printf "%.1f s", b - a}'; }

zk_setup() {
  local t; t=$(zk_now)
  "$ZK_ROOT/tools/setup"
  zk_say "setup done in $(zk_since "$t")"
}

# How many compile jobs this machine can feed: one per core, bounded by memory (a mingw compile of
# a GDI+ unit takes up to about 1 GiB). ZK_JOBS overrides it, e.g. for several clones building at once.
zk_jobs() {
  if [ -n "${ZK_JOBS:-}" ]; then
    echo "$ZK_JOBS"
    return
  fi
  local cores mem_gib
  cores=$(nproc 2>/dev/null || echo 2)
  mem_gib=$(awk '/^MemAvailable:/ {printf "%d", $2 / 1048576}' /proc/meminfo 2>/dev/null || echo 2)
  [ "$mem_gib" -ge 1 ] || mem_gib=1
  if [ "$mem_gib" -lt "$cores" ]; then echo "$mem_gib"; else echo "$cores"; fi
}

# zk_build PRESET [TARGET...]: configure (cheap when already configured) and build incrementally.
zk_build() {
  local preset="$1"; shift
  local t; t=$(zk_now)
  mkdir -p "$ZK_LOG_DIR"
  local targets=()
  local x
  for x in "$@"; do targets+=(--target "$x"); done
  (cd "$ZK_ROOT" && cmake --preset "$preset" >"$ZK_LOG_DIR/configure-$preset.log" 2>&1) || {
    cat "$ZK_LOG_DIR/configure-$preset.log" >&2
    zk_say "configuring $preset failed"
    return 1
  }
  (cd "$ZK_ROOT" && cmake --build --preset "$preset" --parallel "$(zk_jobs)" "${targets[@]}") || {
    zk_say "building $preset failed"
    return 1
  }
  zk_say "$preset built in $(zk_since "$t")"
}

# A scratch folder for this run, removed by zk_session_stop (sets ZK_SESSION_TMP).
zk_session_tmp() {
  if [ -z "$ZK_SESSION_TMP" ]; then
    ZK_SESSION_TMP="$(mktemp -d "${TMPDIR:-/tmp}/zelkova.XXXXXX")"
  fi
}

# A private X server on a free display (ZK_XVFB_SCREEN, default 1280x1024); exports DISPLAY.
zk_start_xvfb() {
  zk_session_tmp
  local fdfile="$ZK_SESSION_TMP/display"
  : >"$fdfile"
  Xvfb -displayfd 3 -screen 0 "${ZK_XVFB_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
    3>"$fdfile" >"$ZK_LOG_DIR/xvfb.log" 2>&1 </dev/null &
  ZK_XVFB_PID=$!
  local i
  for i in $(seq 100); do
    if [ -s "$fdfile" ]; then
      export DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
      zk_say "Xvfb (pid $ZK_XVFB_PID) on display $DISPLAY"
      return 0
    fi
    kill -0 "$ZK_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  cat "$ZK_LOG_DIR/xvfb.log" >&2
  zk_die "Xvfb did not start"
}

# A persistent wineserver for the prefix (every Wine start then costs ~0.2 s instead of seconds),
# warmed once. When another one already serves the prefix, it is used and left alone.
zk_start_wineserver() {
  local i pid
  for i in $(seq 10); do
    "$WINESERVER" -f -p >>"$ZK_LOG_DIR/wineserver.log" 2>&1 </dev/null &
    pid=$!
    sleep 0.3
    if kill -0 "$pid" 2>/dev/null; then
      ZK_WINESERVER_PID=$pid
      break
    fi
    wait "$pid" 2>/dev/null || true
    # Usually the server of the session that just ended, still shutting down: wait for it to go
    # rather than hand our programs a server that is about to end them.
    timeout 3 "$WINESERVER" -w >/dev/null 2>&1 </dev/null || true
  done
  if [ -n "$ZK_WINESERVER_PID" ]; then
    zk_say "wineserver (pid $ZK_WINESERVER_PID) for $WINEPREFIX"
  else
    zk_say "another wineserver serves $WINEPREFIX; using it"
  fi
  # Wine's service processes inherit the standard handles: keep them away from our pipes.
  "$WINE" rundll32 user32.dll,GetDesktopWindow </dev/null >>"$ZK_LOG_DIR/wine-session.log" 2>&1 || true
}

# One session at a time per prefix: two would share one wineserver, and the first to finish would
# end the other's programs. The lock is a file holding the owner's pid, so no process inherits it.
ZK_SESSION_LOCKED=""
zk_session_lock() {
  [ -z "$ZK_SESSION_LOCKED" ] || return 0
  local lock="$WINEPREFIX.session" waited=0 owner
  while :; do
    owner="$( (
      flock 8
      if (set -C; echo "$$" >"$lock") 2>/dev/null; then
        exit 0
      fi
      other="$(cat "$lock" 2>/dev/null || true)"
      if [ -n "$other" ] && ! kill -0 "$other" 2>/dev/null; then
        echo "$$" >"$lock" # left behind by a session that died
        exit 0
      fi
      echo "${other:-?}"
    ) 8>"$lock.guard")"
    if [ -z "$owner" ]; then
      ZK_SESSION_LOCKED=1
      return 0
    fi
    if [ "$waited" = 0 ]; then
      zk_say "waiting for the Wine session of pid $owner to end (at most ${ZK_SESSION_WAIT:-900} s)"
    fi
    waited=$((waited + 1))
    [ "$waited" -le "${ZK_SESSION_WAIT:-900}" ] || zk_die "gave up waiting for pid $owner"
    sleep 1
  done
}

zk_session_unlock() {
  if [ -n "$ZK_SESSION_LOCKED" ]; then
    local lock="$WINEPREFIX.session"
    [ "$(cat "$lock" 2>/dev/null || true)" != "$$" ] || rm -f "$lock"
    ZK_SESSION_LOCKED=""
  fi
}

# zk_session_start [--use-display]: Xvfb (unless --use-display and DISPLAY is set) and wineserver.
zk_session_start() {
  mkdir -p "$ZK_LOG_DIR"
  zk_session_lock
  local t; t=$(zk_now)
  if [ "${1:-}" = --use-display ] && [ -n "${DISPLAY:-}" ]; then
    zk_say "using display $DISPLAY"
  else
    zk_start_xvfb
  fi
  zk_start_wineserver
  zk_say "session ready in $(zk_since "$t")"
}

zk_wait_gone() { # PID TIMEOUT_TENTHS
  local i
  for i in $(seq "$2"); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

zk_session_stop() {
  if [ -n "$ZK_WINESERVER_PID" ]; then
    # Ends every process of our server (the programs and Wine's services), then the server.
    "$WINESERVER" -k >/dev/null 2>&1 || true
    zk_wait_gone "$ZK_WINESERVER_PID" 50 || kill -KILL "$ZK_WINESERVER_PID" 2>/dev/null || true
    wait "$ZK_WINESERVER_PID" 2>/dev/null || true
    ZK_WINESERVER_PID=""
  fi
  if [ -n "$ZK_XVFB_PID" ]; then
    kill -TERM "$ZK_XVFB_PID" 2>/dev/null || true
    zk_wait_gone "$ZK_XVFB_PID" 30 || kill -KILL "$ZK_XVFB_PID" 2>/dev/null || true
    wait "$ZK_XVFB_PID" 2>/dev/null || true
    ZK_XVFB_PID=""
  fi
  if [ -n "$ZK_SESSION_TMP" ]; then
    rm -rf "$ZK_SESSION_TMP"
    ZK_SESSION_TMP=""
  fi
  zk_session_unlock
}
