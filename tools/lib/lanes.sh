# Sourced by tools/test after session.sh: test lanes, so that ctest can run tests side by side.
# A lane is a private X display and a Wine prefix with a wineserver of its own: tests in different
# lanes never share the pointer, the focus, the foreground window or the prefix's settings, so any
# two tests may run at once. Lane prefixes are made afresh for every run from the project's prefix
# (hard links, with the registry files copied, since those are what Wine writes), so nothing a run
# leaves in a lane reaches the next run. ctest hands each test a lane through its resource
# allocation (every test asks for one slot of `lane`, see tests/CMakeLists.txt); tools/wine-env
# then points WINEPREFIX and DISPLAY at that lane. Without lanes the same tests run one at a time
# in the session's own prefix and display.
# shellcheck shell=bash

ZK_LANES_DIR=""
ZK_LANE_COUNT=0
ZK_LANE_XVFB_PIDS=()
ZK_LANE_SERVER_PIDS=()

# How many lanes a run gets by default: one per core, bounded by memory (a lane's Wine processes
# and the tests in it take up to about 1.5 GiB) and by 8, past which the machine's cores, not the
# lanes, limit the run; ZK_JOBS, where set to share the machine, bounds it too. ZK_TEST_LANES
# overrides it; 1 runs the tests one at a time.
zk_lanes_default() {
  if [ -n "${ZK_TEST_LANES:-}" ]; then
    echo "$ZK_TEST_LANES"
    return
  fi
  local cores mem_gib n
  cores=$(nproc 2>/dev/null || echo 1)
  mem_gib=$(awk '/^MemAvailable:/ {printf "%d", $2 / 1048576}' /proc/meminfo 2>/dev/null || echo 2)
  n=$cores
  [ $((mem_gib * 2 / 3)) -ge "$n" ] || n=$((mem_gib * 2 / 3))
  [ "$n" -le 8 ] || n=8
  if [ -n "${ZK_JOBS:-}" ] && [ "$ZK_JOBS" -lt "$n" ]; then n=$ZK_JOBS; fi
  [ "$n" -ge 1 ] || n=1
  echo "$n"
}

zk_lane_prefix() { echo "$WINEPREFIX.lane$1"; }

# zk_lanes_prepare N: the lanes' prefixes, copied under the session's lock while the project's
# prefix is idle (before its wineserver starts; a server left by a program that just ended is given
# a few seconds to save the registry and go).
zk_lanes_prepare() {
  ZK_LANE_COUNT="$1"
  [ "$ZK_LANE_COUNT" -gt 1 ] || { ZK_LANE_COUNT=0; return 0; }
  zk_session_lock
  timeout 10 "$WINESERVER" -w >/dev/null 2>&1 </dev/null || true
  local t i prefix f
  t=$(zk_now)
  for i in $(seq "$ZK_LANE_COUNT"); do
    prefix="$(zk_lane_prefix "$i")"
    rm -rf "$prefix"
    # A server still saving the registry may remove its temporary file while it is being linked:
    # such a file is no part of the prefix, so only what the lane needs is checked afterwards.
    cp -al "$WINEPREFIX" "$prefix" 2>/dev/null || true
    for f in "$WINEPREFIX"/*.reg; do
      rm -f "$prefix/${f##*/}"
      cp -p "$f" "$prefix/${f##*/}"
    done
    [ -f "$prefix/.zelkova-ready" ] && [ -f "$prefix/system.reg" ] && [ -d "$prefix/drive_c/windows" ] ||
      zk_die "could not copy the Wine prefix for test lane $i"
  done
  zk_say "$ZK_LANE_COUNT test lanes prepared in $(zk_since "$t")"
}

# zk_lanes_start: an X server and a warm wineserver per lane; writes the resource file for ctest
# (ZK_LANES_RESOURCES) and exports ZK_LANES_DIR for tools/wine-env.
zk_lanes_start() {
  [ "$ZK_LANE_COUNT" -gt 1 ] || return 0
  zk_session_tmp
  local t i prefix fdfile display slots=""
  t=$(zk_now)
  ZK_LANES_DIR="$ZK_SESSION_TMP/lanes"
  mkdir -p "$ZK_LANES_DIR"
  for i in $(seq "$ZK_LANE_COUNT"); do
    fdfile="$ZK_LANES_DIR/display$i"
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 "${ZK_XVFB_SCREEN:-1280x1024}x24" -nolisten tcp -noreset \
      3>"$fdfile" >>"$ZK_LOG_DIR/xvfb-lane$i.log" 2>&1 </dev/null &
    ZK_LANE_XVFB_PIDS+=($!)
  done
  for i in $(seq "$ZK_LANE_COUNT"); do
    fdfile="$ZK_LANES_DIR/display$i"
    zk_wait_file "$fdfile" 100 || zk_die "Xvfb of test lane $i did not start"
    display=":$(tr -dc '0-9' <"$fdfile")"
    prefix="$(zk_lane_prefix "$i")"
    WINEPREFIX="$prefix" "$WINESERVER" -f -p >>"$ZK_LOG_DIR/wineserver-lane$i.log" 2>&1 </dev/null &
    ZK_LANE_SERVER_PIDS+=($!)
    printf 'export WINEPREFIX=%q DISPLAY=%q\n' "$prefix" "$display" >"$ZK_LANES_DIR/lane$i.env"
    slots="$slots${slots:+,}{\"id\":\"$i\",\"slots\":1}"
  done
  # Warm every lane's server at once: the first program in a prefix starts Wine's services.
  local pids=()
  for i in $(seq "$ZK_LANE_COUNT"); do
    (source "$ZK_LANES_DIR/lane$i.env"
     "$WINE" rundll32 user32.dll,GetDesktopWindow </dev/null >>"$ZK_LOG_DIR/wine-session-lane$i.log" 2>&1) &
    pids+=($!)
  done
  for i in "${pids[@]}"; do wait "$i" || true; done
  ZK_LANES_RESOURCES="$ZK_LANES_DIR/resources.json"
  printf '{"version":{"major":1,"minor":0},"local":[{"lane":[%s]}]}\n' "$slots" >"$ZK_LANES_RESOURCES"
  export ZK_LANES_DIR
  zk_say "$ZK_LANE_COUNT test lanes ready in $(zk_since "$t")"
}

zk_wait_file() { # FILE TIMEOUT_TENTHS: until FILE is not empty
  local i
  for i in $(seq "$2"); do
    [ ! -s "$1" ] || return 0
    sleep 0.1
  done
  return 1
}

zk_lanes_stop() {
  local i pid
  for i in $(seq "$ZK_LANE_COUNT"); do
    WINEPREFIX="$(zk_lane_prefix "$i")" "$WINESERVER" -k >/dev/null 2>&1 || true
  done
  for pid in "${ZK_LANE_SERVER_PIDS[@]}"; do
    zk_wait_gone "$pid" 50 || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  for pid in "${ZK_LANE_XVFB_PIDS[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
    zk_wait_gone "$pid" 30 || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  for i in $(seq "$ZK_LANE_COUNT"); do rm -rf "$(zk_lane_prefix "$i")"; done
  ZK_LANE_SERVER_PIDS=()
  ZK_LANE_XVFB_PIDS=()
  ZK_LANE_COUNT=0
  ZK_LANES_DIR=""
}
