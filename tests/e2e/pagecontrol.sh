#!/usr/bin/env bash
# End-to-end test of the GDI+ page control on the gallery's "Page control" page (Windows style, 96 dpi):
# a click selects a tab (the page border opens under it), a close button frees its tab (the tabs
# after it move left), and a tab dragged onto another moves there and stays selected.
#   tests/e2e/pagecontrol.sh PATH/TO/gallery.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; the program is ended by its pid when the test ends, whatever happened.
set -euo pipefail
exe="$1"
E2E_NAME=pagecontrol
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# Mean colour of a region of the window, in window coordinates.
at() { # X Y W H
  eval "$(xdotool getwindowgeometry --shell "$main")"
  screen_colour $(( X + $1 )) $(( Y + $2 )) "$3" "$4"
}
sum() { local c=($1); echo $(( c[0] + c[1] + c[2] )); }
# The page border's line (clBtnText at alpha 80 over the face, about 165 a channel) or the face.
is_line() { [ "$(sum "$(at "$@")")" -lt 600 ]; }
is_open() { [ "$(sum "$(at "$@")")" -gt 660 ]; }
step_shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || import -window root "$ZK_E2E_SHOTS/pagecontrol-$1.png" 2>/dev/null || true; }
# The pointer rests on the point before the button goes down, as a user's would.
click_at() { # X Y
  xdotool mousemove --window "$main" $(( $1 - 3 )) "$2"
  sleep 0.2
  xdotool mousemove --window "$main" "$1" "$2"
  sleep 0.3
  xdotool click 1
  sleep 0.5
}

"$WINE" "$exe" --style "Windows" --page "Page control" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1.5
step_shot 0-start

# ---------------------------------------------------------------- a click selects
# The first control (the shape look) lies at (214, 99) of the window; its border's top line at
# y = 129..130, open under the active tab. "Home" is selected; "Settings" is the third tab.
home_x=255 settings_x=396 border_y=129
is_open $(( home_x - 5 )) $border_y 10 2 || fail "the border is not open under the selected first tab"
is_line $(( settings_x - 5 )) $border_y 10 2 || fail "the border is open under the third tab before the click"
click_at $settings_x 115
wait_until 5 is_open $(( settings_x - 5 )) $border_y 10 2 || fail "the border did not open under the clicked tab"
is_line $(( home_x - 5 )) $border_y 10 2 || fail "the border stayed open under the first tab"
step_shot 1-clicked

# ---------------------------------------------------------------- a close frees a tab
# The first close-button control lies at (214, 463): five tabs, Inbox selected with its close button
# near (285, 480). The last tab, Spam, ends near x = 600; its frame's top line at y = 463.
is_line 565 463 25 1 || fail "no tab frame where the last tab lies before the close"
click_at 285 480
gone() { ! is_line 565 463 25 1; }
wait_until 5 gone || fail "the tabs did not move left after the close"
step_shot 2-closed

# ---------------------------------------------------------------- a drag reorders
# The forty tabs lie at (214, 639): "Tab 1" (selected) from x = 250, "Tab 3" around x = 377; the border
# under the row at y = 669..670.
many_y=655 many_border=669
is_open 270 $many_border 10 2 || fail "the border is not open under Tab 1 before the drag"
xdotool mousemove --window "$main" 272 $many_y
sleep 0.3
xdotool mousedown 1
sleep 0.2
for x in 280 300 330 360 377; do
  xdotool mousemove --window "$main" $x $many_y
  sleep 0.1
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
step_shot 3-dragged
moved() { is_open 372 $many_border 10 2; }
wait_until 5 moved || fail "the dragged tab is not selected in its new place"
is_line 270 $many_border 10 2 || fail "the border stayed open under the first place after the drag"

kill -0 "$pid" 2>/dev/null || die "the program ended during the test: $(cat "$work/program.log")"
[ "$failures" -eq 0 ] || die "$failures check(s) failed"
say "passed"
