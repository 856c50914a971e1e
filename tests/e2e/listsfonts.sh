#!/usr/bin/env bash
# End-to-end test of the gallery's "List boxes" and "Fonts" pages under "Windows", "Windows10 Dark"
# and "Sky", at 96 and 144 dpi: a click selects a list item, the wheel and a click on the styled
# scroll bar's track scroll the 10,000-item list, a click in the font list changes the font combo
# box and the preview, and a size typed into the size box with Enter resizes the preview.
#   tests/e2e/listsfonts.sh PATH/TO/gallery.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; each program is ended by its pid, and the prefix is put back to 96 dpi.
set -euo pipefail
exe="$1"
E2E_NAME=listsfonts
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

set_dpi() { "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
  </dev/null >>"$work/reg.log" 2>&1; }
trap 'set_dpi 96 || true; cleanup' EXIT

window_named() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }

# Page coordinates (logical, 96 dpi) to the screen: the page's corner lies at (202, 64) of the
# window at 96 dpi, everything scales with the dpi.
scale=100
sx() { echo $(( wx + (202 + $1) * scale / 100 )); }
sy() { echo $(( wy + (64 + $1) * scale / 100 )); }
sl() { echo $(( $1 * scale / 100 )); }
# A fingerprint of a page region, to see that it changed.
region_hash() { # X Y W H (page coordinates)
  import -window root -crop "$(sl "$3")x$(sl "$4")+$(sx "$1")+$(sy "$2")" +repage rgb:- 2>/dev/null | md5sum
}
region_colour() { screen_colour "$(sx "$1")" "$(sy "$2")" "$(sl "$3")" "$(sl "$4")"; }
click_at() { # X Y (page coordinates)
  xdotool mousemove "$(sx "$1")" "$(sy "$2")"
  sleep 0.2
  xdotool click 1
  sleep 0.5
}
changes() { # WHAT BEFORE-HASH X Y W H
  local what="$1" before="$2"; shift 2
  changed() { [ "$(region_hash "$@")" != "$before" ]; }
  wait_until 5 changed "$@" || fail "$what did not change ($style, $dpi dpi)"
}

start() { # STYLE PAGE
  "$WINE" "$exe" --style "$1" --page "$2" >"$work/program.log" 2>&1 </dev/null &
  pid=$!
  main=""
  local limit=$(( $(now) + 30000 ))
  while [ -z "$main" ] && [ "$(now)" -lt "$limit" ]; do
    main="$(window_named 'Zelkova Gallery')"
    kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log")"
    [ -n "$main" ] || sleep 0.2
  done
  [ -n "$main" ] || die "no gallery window within 30 s"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  wx=$X wy=$Y
}
stop() {
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  pid=""
}

lists_page() {
  start "$style" "List boxes"
  # The styled list (12, 30, 220 x 166; items 22 high): "Yellow" (row 3) is selected; click "Teal".
  local yellow teal
  yellow="$(region_hash 150 78 60 12)"
  teal="$(region_hash 150 122 60 12)"
  click_at 100 127
  changes "the clicked item" "$teal" 150 122 60 12
  changes "the item that lost the selection" "$yellow" 150 78 60 12
  # The 10,000 items (332, 430, 220 x 166): the wheel scrolls them, then a click low in the styled
  # bar's track pages down.
  local top
  top="$(region_hash 336 434 190 48)"
  xdotool mousemove "$(sx 420)" "$(sy 500)"
  sleep 0.2
  xdotool click --repeat 3 --delay 100 5
  changes "the wheel-scrolled list" "$top" 336 434 190 48
  top="$(region_hash 336 434 190 48)"
  click_at 543 570
  changes "the list paged by its scroll bar" "$top" 336 434 190 48
  kill -0 "$pid" 2>/dev/null || fail "the gallery ended on the List boxes page ($style, $dpi dpi)"
  stop
}

fonts_page() {
  start "$style" "Fonts"
  # The font list (12, 30, 260 x 440), the combo (292, 30), the size box (552, 30, 70 wide),
  # the preview (292, 172, 560 x 298).
  local combo preview
  combo="$(region_hash 296 34 200 16)"
  preview="$(region_hash 292 172 560 120)"
  click_at 120 60
  changes "the font combo box after a click in the font list" "$combo" 296 34 200 16
  changes "the preview after a click in the font list" "$preview" 292 172 560 120
  preview="$(region_hash 292 172 560 120)"
  click_at 580 42
  xdotool key --delay 80 End BackSpace BackSpace BackSpace
  xdotool type --delay 80 "x48"
  xdotool key Return
  changes "the preview after 48 and Enter" "$preview" 292 172 560 120
  kill -0 "$pid" 2>/dev/null || fail "the gallery ended on the Fonts page ($style, $dpi dpi)"
  stop
}

for dpi in 96 144; do
  set_dpi "$dpi" || die "could not set the dpi"
  scale=$(( dpi * 100 / 96 ))
  for style in "Windows" "Windows10 Dark" "Sky"; do
    lists_page
    fonts_page
    say "$style at $dpi dpi done"
  done
done
[ "$failures" = 0 ] || die "$failures checks failed"
say "passed"
