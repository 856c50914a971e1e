#!/usr/bin/env bash
# End-to-end test of the main menu bar and the MDI frame of the gallery's "Menu bar and MDI" page,
# under a custom style: the keyboard walk across the bar (Alt+letter, Left and Right between the
# drop-downs, into the system menu) ending in commands that close the window, and the close of a
# changed document of the MDI frame (the question comes first; Cancel keeps the document).
#   tests/e2e/menubar.sh PATH/TO/gallery.exe [STYLE] [DPI]
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; the program is ended by its pid when the test ends, whatever happened.
set -euo pipefail
exe="$1"
style="${2:-Windows10 Dark}"
dpi="${3:-96}"
E2E_NAME="menubar-$dpi"
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# The prefix's DPI for this run, back to 96 whatever happens.
set_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}
restore() { set_dpi 96 || true; cleanup; }
trap restore EXIT
[ "$dpi" = 96 ] || set_dpi "$dpi" || die "could not set the DPI to $dpi"
# A length given at 96 dpi, at this DPI.
px() { echo $(( ($1 * dpi + 48) / 96 )); }

window_named() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }
step_shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || import -window root "$ZK_E2E_SHOTS/menubar-$dpi-${style// /-}-$1.png" 2>/dev/null || true; }

"$WINE" "$exe" --style "$style" --page "Menu bar and MDI" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main=""
limit=$(( $(now) + 60000 ))
while [ -z "$main" ] && [ "$(now)" -lt "$limit" ]; do
  main="$(window_named 'Zelkova Gallery')"
  kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log")"
  [ -n "$main" ] || sleep 0.2
done
[ -n "$main" ] || die "no gallery window within 60 s"
sleep 1

is_open() { [ -n "$(window_named "$1")" ]; }
is_closed() { [ -z "$(window_named "$1")" ]; }
# open_window BUTTON-Y NAME: clicks the page's button at that height (window coordinates) until a
# window of that name shows; prints its id.
open_window() {
  local y="$1" name="$2" found=""
  for attempt in 1 2 3; do
    xdotool mousemove --window "$main" "$(px 270)" "$(px $(( y - 3 )))"
    sleep 0.4
    xdotool mousemove --window "$main" "$(px 279)" "$(px "$y")"
    sleep 0.4
    xdotool click 1
    if wait_until 10 is_open "$name"; then
      found="$(window_named "$name")"
      break
    fi
  done
  [ -n "$found" ] || { say "FAIL: the window '$name' did not open" >&2; exit 1; }
  echo "$found"
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; sleep 0.5; }

# ---------------------------------------------------------------- the keyboard walk
# Alt+F opens File; Right, Right go to Edit and View (Tools is disabled and skipped), Left, Left
# come back to File, whose last item (Up from the first) is Exit: Return closes the window. Had a
# step gone elsewhere, Return would have chosen another command and the window would stay.
form="$(open_window 136 'Main menu')" || die "no window with a main menu"
focus "$form"
step_shot 1-open
xdotool key --delay 300 alt+f
sleep 0.8
step_shot 2-file
xdotool key --delay 600 Right Right
sleep 0.5
step_shot 3-view
xdotool key --delay 600 Left Left Up
sleep 0.5
step_shot 4-exit
xdotool key Return
wait_until 10 is_closed 'Main menu' || fail "Exit reached by the keyboard walk did not close the window"

# Left from the first drop-down opens the form's system menu: its Close (C) closes the window.
form="$(open_window 136 'Main menu')" || die "no window with a main menu"
focus "$form"
xdotool key --delay 300 alt+f
sleep 0.8
xdotool key Left
sleep 0.8
step_shot 5-sysmenu
xdotool key c
wait_until 10 is_closed 'Main menu' || fail "the system menu reached by Left did not close the window"

# F10 enters the bar on File without opening it; Down opens it, Up and Return run Exit.
form="$(open_window 136 'Main menu')" || die "no window with a main menu"
focus "$form"
xdotool key F10
sleep 0.5
xdotool key --delay 300 Down Up
sleep 0.5
step_shot 6-f10
xdotool key Return
wait_until 10 is_closed 'Main menu' || fail "F10, Down, Up, Return did not run Exit"

# ---------------------------------------------------------------- the MDI frame
frame="$(open_window 176 'Documents')" || die "no MDI frame"
focus "$frame"
sleep 1
step_shot 7-mdi
# The active document changed: Ctrl+F4 asks first; Escape (Cancel) keeps it, so Ctrl+F4 asks again.
# The documents cascade from the client's corner: the last one's memo lies under this point.
xdotool mousemove --window "$frame" "$(px 200)" "$(px 240)"
sleep 0.3
xdotool click 1
sleep 0.3
xdotool type --delay 50 "changed "
sleep 0.3
xdotool key ctrl+F4
wait_until 10 is_open 'Close document' || fail "closing a changed document did not ask"
step_shot 8-question
xdotool key Escape
wait_until 10 is_closed 'Close document' || fail "the question did not go with Escape"
sleep 0.5
xdotool key ctrl+F4
wait_until 10 is_open 'Close document' || fail "the document was not kept after Cancel"
# No: closed without saving. The next document is unchanged: Ctrl+F4 closes it without a question.
xdotool key n
wait_until 10 is_closed 'Close document' || fail "the question did not go with No"
sleep 0.5
xdotool key ctrl+F4
sleep 1.5
is_closed 'Close document' || fail "an unchanged document asked before closing"
step_shot 9-closed
# The last document maximized (a double click on its caption): its icon and buttons join the bar.
xdotool mousemove --window "$frame" "$(px 120)" "$(px 100)"
sleep 0.3
xdotool click --repeat 2 --delay 80 1
sleep 1
step_shot 10-maximized

[ "$failures" -eq 0 ] || exit 1
say "passed"
