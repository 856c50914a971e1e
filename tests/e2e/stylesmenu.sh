#!/usr/bin/env bash
# End-to-end test of the styles submenu of a styled form's system menu: starts the gallery on its
# "Styled forms" page under "Windows10 Dark", opens the window with caption buttons and tabs, opens
# its system menu with Alt+Space, goes to "Styles" and picks "Sky" with the keyboard, and checks by
# the caption's pixels that the window (and the gallery behind it) took the new style.
#   tests/e2e/stylesmenu.sh PATH/TO/gallery.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; the program is ended by its pid when the test ends, whatever happened.
set -euo pipefail
exe="$1"
E2E_NAME=stylesmenu
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"


# A strip of a window's caption above its text, in screen coordinates: "X Y W H".
caption_strip() { # WINDOW X-IN-WINDOW WIDTH
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$(( X + $2 )) $(( Y + 3 )) $3 4"
}
# Sky's active caption is a clear blue, its inactive one a pale blue; Windows10 Dark's are dark grey.
is_blue() { local c=($1); [ "${c[2]}" -gt 150 ] && [ "${c[2]}" -gt $(( c[0] + 80 )) ]; }
is_pale_blue() { local c=($1); [ "${c[2]}" -gt 200 ] && [ "${c[2]}" -gt $(( c[0] + 20 )) ]; }
is_dark() { local c=($1); [ $(( c[0] + c[1] + c[2] )) -lt 200 ]; }
# ZK_E2E_SHOTS=DIR keeps a screenshot of each step there, for a look at what went wrong.
step_shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || import -window root "$ZK_E2E_SHOTS/stylesmenu-$1.png" 2>/dev/null || true; }

# ---------------------------------------------------------------- start
"$WINE" "$exe" --style "Windows10 Dark" --page "Styled forms" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1

# The page's first button opens the window: the pointer rests on the button before it clicks.
styled=""
styled_open() { [ -n "$(window_named 'Caption buttons and tabs')" ]; }
for attempt in 1 2 3; do
  xdotool mousemove --window "$main" 270 133
  sleep 0.4
  xdotool mousemove --window "$main" 279 136
  sleep 0.4
  xdotool click 1
  if wait_until 10 styled_open; then
    styled="$(window_named 'Caption buttons and tabs')"
    break
  fi
done
[ -n "$styled" ] || die "the styled window did not open"
say "styled window $styled"
sleep 1

# Between the caption text and the right-hand buttons: the caption itself.
read -r cx cy cw ch <<<"$(caption_strip "$styled" 420 60)"
before="$(screen_colour "$cx" "$cy" "$cw" "$ch")"
is_dark "$before" || die "the caption is not Windows10 Dark's before the switch: $before"

# ---------------------------------------------------------------- the system menu
# Alt+Space opens the system menu with its first item hot. Up wraps to its last item ("About
# Wine" here), Up again reaches "Styles", which Right opens with its first item hot; its items
# follow the registered styles: Windows, Sky, ...
xdotool windowactivate --sync "$styled" 2>/dev/null || xdotool windowfocus "$styled"
sleep 0.5
xdotool key --delay 150 alt+space
sleep 1
step_shot 1-sysmenu
xdotool key --delay 250 Up Up Right
sleep 0.8
step_shot 2-styles
xdotool key Down
sleep 0.3
step_shot 3-sky
xdotool key Return

sky() { is_blue "$(screen_colour "$cx" "$cy" "$cw" "$ch")"; }
wait_until 15 sky || die "the caption did not turn Sky's blue: $(screen_colour "$cx" "$cy" "$cw" "$ch")"
say "caption $before -> $(screen_colour "$cx" "$cy" "$cw" "$ch")"
# The whole program follows: the gallery's own caption too, inactive behind the styled window.
read -r gx gy gw gh <<<"$(caption_strip "$main" 300 60)"
is_pale_blue "$(screen_colour "$gx" "$gy" "$gw" "$gh")" || die "the gallery did not restyle: $(screen_colour "$gx" "$gy" "$gw" "$gh")"

say "passed"
