#!/usr/bin/env bash
# End-to-end test of the gallery's focus line (Windows style, 96 dpi): the status bar's second panel
# shows what the focused control reports to screen readers; Tab moves the focus (the style chips,
# the page chips, then the page) and the line follows, and Space on a check box changes the state
# the line reads.
#   tests/e2e/focusline.sh PATH/TO/gallery.exe
set -euo pipefail
exe="$1"
E2E_NAME=focusline
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# The focus panel of the status line, as an image file.
panel() { # FILE
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "600x16+$(( X + 566 ))+$(( Y + HEIGHT - 20 ))" +repage "$1" 2>/dev/null
}
# Pixels that differ between two panel images.
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The panel holds text: some pixels are much darker than the bar.
has_text() { # FILE
  local dark
  dark="$(convert "$1" -colorspace gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:)"
  [ "${dark%.*}" -gt 20 ]
}
shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || { mkdir -p "$ZK_E2E_SHOTS"; import -window root "$ZK_E2E_SHOTS/focusline-$1.png" 2>/dev/null || true; }; }

"$WINE" "$exe" --style "Windows" --page "Check boxes" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1.5
panel "$work/empty.png"

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --window "$main" Tab
wait_until 5 bash -c "$(declare -f panel has_text); main=$main; panel '$work/a.png'; has_text '$work/a.png'" ||
  fail "no focus line after Tab"
shot 1-tab
panel "$work/a.png"

# Tab on past the page chooser into the page (the style and page chips are one stop each), to the
# page's second control: the line reads another control.
for _ in 1 2 3; do xdotool key --window "$main" Tab; sleep 0.2; done
sleep 0.5
panel "$work/b.png"
[ "$(differ "$work/a.png" "$work/b.png")" -gt 10 ] || fail "the focus line did not follow the second Tab"
shot 2-tab

# Space on what has the focus: a check box's state changes, and the line with it.
xdotool key --window "$main" space
sleep 0.5
panel "$work/c.png"
[ "$(differ "$work/b.png" "$work/c.png")" -gt 10 ] || fail "the focus line did not follow the state change"
shot 3-space

[ "$failures" -eq 0 ] || exit 1
say "pass"
