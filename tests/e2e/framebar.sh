#!/usr/bin/env bash
# End-to-end test of the frame bar: starts the gallery on its "Frame bar" page at a given DPI under
# "Windows", "Windows10 Dark" and "Sky", and drives the left bar with the mouse. Its first item
# starts open, and the first two items' frames carry swatches of their own colours (red violet and
# yellow green) 48 logical pixels below their frame's top; the headers are 25 logical pixels high.
# Clicks on the headers close the first item, open the second under it, and open the first again
# above it; each step is checked by where the swatches are on the screen.
#   tests/e2e/framebar.sh PATH/TO/gallery.exe DPI
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). The
# prefix's DPI is put back to 96 when the script ends; every wait polls with a bound.
set -euo pipefail
exe="$1"
dpi="${2:-96}"
E2E_NAME="framebar-$dpi"
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

set_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}
restore() { set_dpi 96 || true; cleanup; }
trap restore EXIT
[ "$dpi" = 96 ] || set_dpi "$dpi" || die "could not set the DPI to $dpi"

# A logical length at this DPI.
px() { echo $(( ($1 * dpi + 48) / 96 )); }

# The box of a colour on the screen as "X Y W H", or nothing when it does not show.
find_colour() { # R,G,B
  import -window root "$work/shot.png" 2>/dev/null || return 0
  local box
  box="$(convert "$work/shot.png" -fuzz 6% -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" \
    -trim -format '%X %Y %w %h' info: 2>/dev/null || true)"
  read -r x y w h <<<"${box//+/}"
  [ -n "${w:-}" ] && [ "$w" -gt 4 ] && [ "$h" -gt 4 ] && echo "$x $y $w $h"
}
VIOLET="200,0,120"
GREEN="120,220,0"
shows() { [ -n "$(find_colour "$1")" ]; }
gone() { [ -z "$(find_colour "$1")" ]; }
click_at() { # X Y: the pointer rests on the header before it clicks, so the button sees it enter
  xdotool mousemove "$1" $(( $2 - 2 ))
  sleep 0.3
  xdotool mousemove "$1" "$2"
  sleep 0.3
  xdotool click 1
}
# ZK_E2E_SHOTS=DIR keeps a screenshot of each step there, for a look at what went wrong.
step_shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || import -window root "$ZK_E2E_SHOTS/framebar-$dpi-${style// /-}-$1.png" 2>/dev/null || true; }
near() { [ $(( $1 - $2 )) -le 3 ] && [ $(( $2 - $1 )) -le 3 ]; }

run_style() {
  local style="$1"
  say "$style at $dpi dpi"
  "$WINE" "$exe" --style "$style" --page "Frame bar" >"$work/program.log" 2>&1 </dev/null &
  pid=$!
  main="$(wait_for_window 'Zelkova Gallery' 60)"
  wait_until 20 shows "$VIOLET" || die "$style: the first item's frame does not show at start"
  read -r vx vy vw vh <<<"$(find_colour "$VIOLET")"
  near "$vw" "$(px 40)" && near "$vh" "$(px 20)" || die "$style: the swatch is ${vw}x${vh}, not 40 x 20 scaled"
  # The first header ends 48 logical pixels above the swatch; the second lies under it once closed.
  local first_bottom=$(( vy - $(px 48) ))
  local x=$(( vx + vw / 2 ))
  local first_y=$(( first_bottom - $(px 12) ))
  click_at "$x" "$first_y"
  wait_until 10 gone "$VIOLET" || die "$style: the first item did not close"
  step_shot 1-closed
  click_at "$x" $(( first_bottom + $(px 12) ))
  wait_until 10 shows "$GREEN" || die "$style: the second item did not open"
  step_shot 2-second
  read -r bx by bw bh <<<"$(find_colour "$GREEN")"
  near "$by" $(( first_bottom + $(px 25) + $(px 48) )) || die "$style: the second frame's swatch is at $by"
  # The first item opens above it again and pushes the second frame down by its height (96).
  click_at "$x" "$first_y"
  wait_until 10 shows "$VIOLET" || die "$style: the first item did not open again"
  sleep 0.5
  step_shot 3-both
  read -r vx2 vy2 _ _ <<<"$(find_colour "$VIOLET")"
  near "$vy2" "$vy" || die "$style: the first frame's swatch moved from $vy to $vy2"
  read -r bx by2 bw bh <<<"$(find_colour "$GREEN")"
  near "$by2" $(( by + $(px 96) )) || die "$style: the second frame's swatch is at $by2, not $(( by + $(px 96) ))"
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  pid=""
}

for style in "Windows" "Windows10 Dark" "Sky"; do
  run_style "$style"
done
say "passed"
