#!/usr/bin/env bash
# End-to-end test of the default and cancel buttons as a user types: starts the gallery on its
# "Buttons" page alone (Windows style, 96 dpi), clicks into the page's edit box and presses
# Shift+Enter (the default button answers Enter whatever shift keys are held), Shift+Escape (the
# cancel button does not answer: Escape counts only without shift keys) and Escape (it answers),
# reading the page's report line after each key.
#   tests/e2e/defaultbuttons.sh PATH/TO/gallery.exe
set -euo pipefail
exe="$1"
E2E_NAME=defaultbuttons
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# The report line right of the Cancel button, as an image file.
report() { # FILE
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "380x26+$(( X + 530 ))+$(( Y + 426 ))" +repage "$1" 2>/dev/null
}
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
changed_from() { # FILE: the report line no longer shows what FILE holds
  report "$work/now.png"
  [ "$(differ "$1" "$work/now.png")" -gt 20 ]
}

"$WINE" "$exe" --style "Windows" --page "Buttons" --page-only >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool mousemove --window "$main" 110 439 click 1
sleep 0.5
report "$work/start.png"

xdotool key --window "$main" shift+Return
wait_until 5 changed_from "$work/start.png" || fail "Shift+Enter in the edit did not click the default button"
sleep 0.3
report "$work/ok.png"

xdotool key --window "$main" shift+Escape
sleep 1
changed_from "$work/ok.png" && fail "Shift+Escape clicked the cancel button"

xdotool key --window "$main" Escape
wait_until 5 changed_from "$work/ok.png" || fail "Escape in the edit did not click the cancel button"

[ "$failures" -eq 0 ] || exit 1
say "pass"
