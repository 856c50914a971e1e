#!/usr/bin/env bash
# End-to-end test of tabbedforms: starts the real program on the session's X display under Wine
# and uses it as a person would, with xdotool: new documents, typing, switching tabs by click,
# saving (the file's bytes are checked), opening through the dialog, a long path, the close
# question, reordering by drag, a style switch, maximize and restore, exit.
#   tests/e2e/tabbedforms.sh PATH/TO/tabbedforms.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; the program is ended by its pid when the test ends, whatever happened.
set -euo pipefail
exe="$1"
E2E_NAME=tabbedforms
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# Windows paths for files under $work (Wine's Z: drive is the root).
winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Visible top-level windows with exactly this title, one id per line.
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# A visible window named $1 other than the main one: its id (waits up to $2 s).
dialog_id=""
wait_dialog() {
  local limit=$(( $(now) + $2 * 1000 )) w
  while [ "$(now)" -lt "$limit" ]; do
    for w in $(windows_named "$1"); do
      if [ "$w" != "$main" ]; then dialog_id="$w"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}
dialog_gone() { ! xdotool getwindowname "$dialog_id" >/dev/null 2>&1 || ! windows_named "$1" | grep -qx "$dialog_id"; }

file_is() { [ -f "$1" ] && [ "$(od -An -tx1 -v "$1" | tr -d ' \n')" = "$2" ]; }
hex() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }

sum() { local a=($1); echo $(( a[0] + a[1] + a[2] )); }

# Where the main window's client area is on the screen (cx, cy) and its size (client_w, client_h).
# Restored, the client area has the frame's border at its sides and bottom and none on top (the
# strip is client area); maximized, the frame hangs outside the screen and the client area is the
# screen.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  if [ "$WIDTH" -ge 1280 ]; then
    client_w=1280 client_h=1024 cx=0 cy=0
  else
    local border=$(( (WIDTH - 889) / 2 ))
    client_w=889 client_h=$(( HEIGHT - border )) cx=$(( X + border )) cy=$Y
  fi
}

# Mean colour of a region of the main window's client area, as "R G B" (0-255).
region_colour() { # X Y W H (client coordinates)
  screen_colour $(( cx + $1 )) $(( cy + $2 )) "$3" "$4"
}
pixel() { region_colour "$1" "$2" 1 1; }
near() { # "R G B" "R G B" TOLERANCE
  local a=($1) b=($2)
  for i in 0 1 2; do
    local d=$(( a[i] - b[i] )); d=${d#-}
    [ "$d" -le "$3" ] || return 1
  done
}

# The selected tab's extent on the strip (sel_left, sel_right, client x): on a row above the
# captions the selected tab is the one run of pixels not in the strip's colour (the pointer must be
# off the strip: a hot tab is coloured too, see park).
sel_left=-1 sel_right=-1
selected_tab() {
  local y=5 from=$tabs_left to=$(( client_w - 150 )) x=0 r g b
  sel_left=-1 sel_right=-1
  local gap=0
  while IFS=' ' read -r x r g b; do
    if ! near "$r $g $b" "$titlebar_colour" 12; then
      [ "$sel_left" -ge 0 ] || sel_left=$x
      sel_right=$x gap=0
    elif [ "$sel_left" -ge 0 ]; then
      gap=$((gap + 1))
      [ "$gap" -lt 4 ] || break # the first run only: the scroll buttons come later
    fi
  done < <(import -window root -crop "$(( to - from ))x1+$(( cx + from ))+$(( cy + y ))" +repage -depth 8 txt:- \
             2>/dev/null | sed -n 's/^\([0-9]*\),[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p')
  [ "$sel_left" -ge 0 ] || return 1
  sel_left=$(( sel_left + from )) sel_right=$(( sel_right + from ))
}

# How many tabs the strip shows: each tab's icon (the program's green tree) is a run of green
# pixels along a row through the icons; runs closer than a tab's width belong to one icon.
tab_count() {
  local y n best=0
  for y in 12 15 18 21; do
    n=$(import -window root -crop "$(( client_w - 150 - tabs_left ))x1+$(( cx + tabs_left ))+$(( cy + y ))" +repage \
          -depth 8 txt:- 2>/dev/null |
        sed -n 's/^\([0-9]*\),[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
        awk 'BEGIN { n = 0; last = -100 }
             $3 > $2 + 40 && $3 > $4 + 40 { if ($1 - last > 40) n++; last = $1 }
             END { print n }')
    [ "$n" -le "$best" ] || best=$n
  done
  echo "$best"
}
tabs_are() { [ "$(tab_count)" = "$1" ]; }

focus_main() { xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"; }
key() { xdotool key --delay 30 "$@"; }
typetext() { xdotool type --delay 20 -- "$1"; }
# point X Y [xdotool commands...]: the pointer to a client point, then the commands (click 1...).
point() {
  local x=$1 y=$2
  shift 2
  xdotool mousemove $(( cx + x )) $(( cy + y )) "$@"
}
click() { point "$1" "$2" click 1; }
# The pointer over the document, away from the strip: no tab is hot, no hint starts. The tabs bar
# notices the pointer gone within its half-second leave poll.
park() { point 400 200; }
selected_after() { selected_tab && [ "$sel_left" -gt "$1" ]; }
selected_before() { selected_tab && [ "$sel_left" -lt "$1" ]; }
strip_is() { near "$(pixel "$1" "$2")" "$titlebar_colour" 6; }
# A place of the strip that neither tabs nor glyphs cover: above the tool buttons' glyphs.
strip_probe="140 3"
strip_is_not() { ! strip_is "$@"; }

# Saves the active document through the save dialog as $1 (the dialog must come up).
save_as_dialog() {
  key ctrl+s
  wait_dialog "Save As" 60 || { fail "no save dialog for $1"; return 1; }
  typetext "$(winpath "$1")"
  key Return
  wait_until 20 test -f "$1" || { fail "not saved: $1"; return 1; }
  wait_until 10 dialog_gone "Save As" || true
}

# ---------------------------------------------------------------- start
"$WINE" "$exe" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main=""
limit=$(( $(now) + 60000 ))
while [ -z "$main" ] && [ "$(now)" -lt "$limit" ]; do
  main="$(windows_named 'TzkFormTabsBar - Demo' | head -1)"
  kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log")"
  [ -n "$main" ] || sleep 0.2
done
[ -n "$main" ] || die "no main window within 60 s"
geometry
# The tabs start after the menu button (41 + margins 2) and six 30-pixel tool buttons.
tabs_left=225
say "main window $main: client area at $cx,$cy, $client_w x $client_h"
focus_main

titlebar_colour="219 232 253" # TColor 0xFDE8DB as R G B
# Shown is not yet painted: wait for the strip's colour.
wait_until 20 strip_is $strip_probe || fail "title strip colour $(pixel $strip_probe)"
park

# ---------------------------------------------------------------- maximize
# The strip's bottom edge, probed under the tool buttons (their background is the strip's; the
# tabs and the window buttons are elsewhere): 34 rows high, 40 when maximized, 34 again after.
# The documents are worked with maximized, where three tabs fit without scrolling.
strip_height_is() { strip_is 120 $(( $1 - 1 )) && strip_is_not 120 "$1"; }
wait_until 5 strip_height_is 34 || fail "the strip is not 34 high before maximizing"
is_maximized() { geometry; [ "$client_w" = 1280 ]; }
is_restored() { ! is_maximized; }
# Clicks the maximize/restore button until the window is in state $1 (a click the window did not
# take yet, as it starts, is given again).
maximize_button() {
  local try
  for try in 1 2 3; do
    geometry
    click "$(( client_w - 46 - 23 ))" 15
    wait_until 15 "$1" && return 0
  done
  return 1
}
maximize_button is_maximized || fail "not maximized"
geometry
park
wait_until 10 strip_height_is 40 || fail "the strip is not 40 high when maximized"

# ---------------------------------------------------------------- two new documents
key ctrl+n
key ctrl+n
# The second is active (its tab right of the first); its memo holds its name and has the focus.
wait_until 20 selected_after $(( tabs_left + 40 )) || fail "the second tab is not selected ($sel_left)"
sleep 0.3
key ctrl+End
typetext " two"
save_as_dialog "$work/two.txt" && { file_is "$work/two.txt" "$(hex 'NoName 2 two')" || fail "two.txt: $(od -c "$work/two.txt")"; }

# Switch to the first tab by a click on its caption.
click $(( tabs_left + 50 )) 20
park
wait_until 10 selected_before $(( tabs_left + 20 )) || fail "the click did not select the first tab ($sel_left)"
sleep 0.3
key ctrl+End
typetext " one"
save_as_dialog "$work/one.txt" && { file_is "$work/one.txt" "$(hex 'NoName 1 one')" || fail "one.txt: $(od -c "$work/one.txt")"; }

# ---------------------------------------------------------------- open through the dialog
printf 'line1\nline2\n' >"$work/unix.txt"
key ctrl+o
wait_dialog "Open" 60 || fail "no open dialog"
typetext "$(winpath "$work/unix.txt")"
key Return
wait_until 10 dialog_gone "Open" || fail "open dialog stayed"
sleep 0.3
key ctrl+End
typetext "x"
key ctrl+s
# An existing file saves in place, keeping its line breaks: no dialog.
wait_until 20 file_is "$work/unix.txt" "$(hex $'line1\nline2\nx')" ||
  fail "unix.txt after save: $(od -c "$work/unix.txt")"
# Saved, so its close button closes it without a question, and its tab goes.
sleep 0.3
park
wait_until 5 tabs_are 3 || fail "three tabs before the close, not $(tab_count)"
if selected_tab; then
  click $(( sel_right - 12 )) 20
  park
  wait_dialog "TzkFormTabsBar - Demo" 2 && { fail "a question for a saved document"; key Escape; }
  wait_until 5 tabs_are 2 || fail "the close button left $(tab_count) tabs"
else
  fail "no selected tab for unix.txt"
fi

# ---------------------------------------------------------------- a long path: ellipsis and hint
deep="$work/a-rather-long-folder-name-for-the-test/another-long-folder-name-inside-it"
mkdir -p "$deep"
printf 'deep' >"$deep/document-with-a-long-name.txt"
key ctrl+o
wait_dialog "Open" 60 || fail "no open dialog (long path)"
typetext "$(winpath "$deep/document-with-a-long-name.txt")"
key Return
wait_until 10 dialog_gone "Open" || fail "open dialog stayed (long path)"
park
sleep 1
# Three tabs now; the long one is last, cut to at most 250 pixels. Entering it shows the hint. (A
# tab that appears under a resting pointer shows its hint at once, so the pointer stays parked
# until the windows before the hint are listed.)
wait_until 5 tabs_are 3 || fail "three tabs with the long one, not $(tab_count)"
selected_tab || fail "no selected tab for the long path"
long_left=$sel_left long_right=$sel_right
[ $(( long_right - long_left )) -le 252 ] || fail "the long tab is $(( long_right - long_left )) wide"
before="$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)"
point $(( long_left + 60 )) 20
sleep 0.1
point $(( long_left + 63 )) 21
# The hint is a new window just under the long tab (moved left as far as the screen needs), one line
# high and wider than the tab (it shows the whole path): any other window is not it.
hint_shown() {
  local w
  for w in $(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '' 2>/dev/null | sort)); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
    [ "$X" -le $(( cx + long_right )) ] && [ $(( X + WIDTH )) -ge $(( cx + long_right )) ] &&
      [ "$Y" -ge $(( cy + 20 )) ] && [ "$Y" -le $(( cy + 70 )) ] &&
      [ "$HEIGHT" -le 60 ] && [ "$WIDTH" -gt $(( long_right - long_left )) ] && return 0
  done
  return 1
}
wait_until 10 hint_shown || fail "no caption hint under the long tab"
geometry
park

# ---------------------------------------------------------------- close question
# The long document is active: type into it, then close it with its tab's close button.
key ctrl+End
typetext " changed"
# The main window takes clicks again only once the question's window is gone and it is enabled
# again: a click lost to that moment is given again (a second click on an open question is none).
close_question() {
  local try
  for try in 1 2 3; do
    click $(( long_right - 12 )) 20
    wait_dialog "TzkFormTabsBar - Demo" 8 && return 0
  done
  return 1
}
if close_question; then
  key Escape # Cancel
  wait_until 10 dialog_gone "TzkFormTabsBar - Demo" || fail "question stayed after Cancel"
  [ "$(cat "$deep/document-with-a-long-name.txt")" = "deep" ] || fail "Cancel wrote the file"
  if close_question; then
    key Return # Save, the default button
    wait_until 20 grep -q changed "$deep/document-with-a-long-name.txt" || fail "Save did not write the file"
    park
    wait_until 5 tabs_are 2 || fail "the saved document's tab stayed: $(tab_count) tabs"
  else
    fail "no question the second time"
  fi
else
  fail "no close question for a modified document"
fi

# ---------------------------------------------------------------- reorder by drag
# Drag the first tab (NoName 1) to the right past the second; then the first place holds NoName 2.
point $(( tabs_left + 50 )) 20 mousedown 1
for dx in 10 30 60 100 140 180 200; do
  point $(( tabs_left + 50 + dx )) 20
  sleep 0.05
done
xdotool mouseup 1
sleep 0.3
click $(( tabs_left + 50 )) 20
park
sleep 0.5
key ctrl+End
typetext "!"
key ctrl+s
wait_until 20 file_is "$work/two.txt" "$(hex 'NoName 2 two!')" || fail "after the drag the first tab is not NoName 2"

# ---------------------------------------------------------------- style switch
light_title="$(pixel $strip_probe)"
# The style chooser: a click opens it, the list holds Windows, Sky, Tablet Dark, Windows10 SlateGray.
click $(( client_w - 30 - 100 )) $(( client_h - 16 ))
sleep 0.5
key Home Down Down Return
park
darker() { dark_title="$(pixel $strip_probe)"; [ "$(sum "$dark_title")" -lt $(( $(sum "$light_title") - 300 )) ]; }
wait_until 15 darker || fail "Tablet Dark did not darken the title strip"
say "title strip $light_title -> $dark_title"
# Back to Windows for the rest.
click $(( client_w - 30 - 100 )) $(( client_h - 16 ))
sleep 0.5
key Home Return
park
wait_until 15 strip_is $strip_probe || fail "the strip did not come back to Windows' colour"

# ---------------------------------------------------------------- restore
maximize_button is_restored || fail "not restored"
geometry
park
wait_until 10 strip_height_is 34 || fail "the strip is not 34 high after restoring"

# ---------------------------------------------------------------- tabs past the strip's end
# Restored, the strip holds two or three tabs. New documents past that bring the scroll control to
# the tabs' right end (before the tabs menu button, 26 + 1 pixels, and the 150-pixel margin) with
# the new, selected tab whole left of it; closing them again takes it away.
scroll_probe=$(( client_w - 150 - 27 - 10 ))
scroll_shown() { strip_is_not $scroll_probe 20; }
scroll_gone() { strip_is $scroll_probe 20; }
wait_until 5 scroll_gone || fail "a scroll control with $(tab_count) tabs"
added=0
while ! scroll_shown && [ $added -lt 8 ]; do
  key ctrl+n
  added=$(( added + 1 ))
  park
  sleep 0.5
done
if scroll_shown && selected_tab; then
  say "scroll control after $added new documents; the selected tab at $sel_left..$sel_right"
  [ "$sel_right" -lt $(( scroll_probe - 30 )) ] || fail "the selected tab ($sel_left..$sel_right) is under the scroll control"
  closed=0
  while scroll_shown && [ $closed -lt $added ] && selected_tab; do
    click $(( sel_right - 12 )) 20
    if wait_dialog "TzkFormTabsBar - Demo" 1; then key alt+n; fi
    closed=$(( closed + 1 ))
    park
    sleep 0.5
  done
  wait_until 5 scroll_gone || fail "the scroll control stayed after $closed closes ($(tab_count) tabs)"
else
  fail "no scroll control or no selected tab after $added new documents ($(tab_count) tabs)"
fi

# ---------------------------------------------------------------- exit
# Everything is saved but NoName-less edits: close through the window's button; answer any
# question with Don't save.
click $(( client_w - 23 )) 15
limit=$(( $(now) + 20000 ))
while kill -0 "$pid" 2>/dev/null && [ "$(now)" -lt "$limit" ]; do
  if wait_dialog "TzkFormTabsBar - Demo" 1; then key alt+n; fi
done
if kill -0 "$pid" 2>/dev/null; then
  fail "the program did not exit"
else
  wait "$pid" || fail "exit status $?"
  pid=""
fi

[ "$failures" = 0 ] || die "$failures checks failed"
say "passed"
