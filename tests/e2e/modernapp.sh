#!/usr/bin/env bash
# End-to-end test of modernapp: starts the real program on the session's X display under Wine and
# uses it as a person would, with xdotool: hovers a navigation button (hot face and light spot),
# visits every page (the title follows), hides the wallpaper, switches the "Windows11 UI" toggle
# (shapes and margins, Exit moves up by its margin), turns the light off (the hover still shows),
# tabs to the switch and past it (its focus cue comes and goes), clicks the about page's link (a
# stand-in xdg-open on PATH records the address Wine hands over), switches to "Windows10 Dark" and
# back, sizes the window down to its smallest, and leaves through Exit.
#   tests/e2e/modernapp.sh PATH/TO/modernapp.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session). Every wait
# polls with a bound; the program is ended by its pid when the test ends, whatever happened.
set -euo pipefail
exe="$1"
E2E_NAME=modernapp
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# The address opened through the shell reaches xdg-open under Wine (through winebrowser): this
# stand-in, first on the PATH the program inherits, writes it down instead of opening a browser.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened.txt"
EOF
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# The window's layout at 96 DPI (client coordinates): the title strip, the navigation column and
# its buttons, the page area below the header, the bottom strip.
client_w=796 client_h=493
strip_h=31
nav_w=201
nav_x=100                        # the middle of the column
button_y() { echo $(( strip_h + 20 + $1 * 45 + 22 )); } # middle of button N (0 Data .. 3 About)
page_x=$nav_w page_y=$(( strip_h + 3 + 43 + 3 ))         # the page viewer's top-left corner
title_box="$(( nav_w + 10 )) $(( strip_h + 3 )) $(( client_w - nav_w - 20 )) 43"

# Mean colour of a region of the client area, as "R G B" (0-255).
region_colour() { # X Y W H (client coordinates)
  screen_colour $(( wx + border + $1 )) $(( wy + $2 )) "$3" "$4"
}
pixel() { region_colour "$1" "$2" 1 1; }
# A fingerprint of a region's pixels.
region_sum() { # X Y W H
  import -window root -crop "${3}x${4}+$(( wx + border + $1 ))+$(( wy + $2 ))" +repage -depth 8 rgb:- 2>/dev/null |
    md5sum | cut -d' ' -f1
}
bright() { local a=($1); echo $(( a[0] + a[1] + a[2] )); }
# The first row of a region (0 = its top) holding a red pixel, or nothing.
red_top() { # X Y W H
  import -window root -crop "${3}x${4}+$(( wx + border + $1 ))+$(( wy + $2 ))" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[ ,:()]+' 'NR > 1 && !found && $3 > 170 && $4 < 110 && $5 < 110 { print $2; found = 1 }'
}
blueish() { local a=($1); [ $(( a[2] - a[0] )) -gt 25 ]; }

focus_main() { xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"; }
move() { xdotool mousemove --window "$main" $(( border + $1 )) "$2"; }
click() { move "$1" "$2"; xdotool click 1; }
key() { xdotool key --delay 60 "$@"; }
# Waits until a region stops changing (animations end): two equal fingerprints 0.2 s apart.
settle() { # X Y W H
  local limit=$(( $(now) + 5000 )) a b
  a="$(region_sum "$@")"
  while [ "$(now)" -lt "$limit" ]; do
    sleep 0.2
    b="$(region_sum "$@")"
    [ "$a" != "$b" ] || return 0
    a="$b"
  done
}
# The mouse parked on the page area, away from every control.
park() { move $(( client_w - 40 )) $(( client_h - 60 )); }

# ---------------------------------------------------------------- start
"$WINE" "$exe" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main=""
limit=$(( $(now) + 60000 ))
while [ -z "$main" ] && [ "$(now)" -lt "$limit" ]; do
  main="$(xdotool search --onlyvisible --name '^Zelkova VCL - Modern Application Demo$' 2>/dev/null | head -1 || true)"
  kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log")"
  [ -n "$main" ] || sleep 0.2
done
[ -n "$main" ] || die "no main window within 60 s"
eval "$(xdotool getwindowgeometry --shell "$main")"
wx=$X wy=$Y
border=$(( (WIDTH - client_w) / 2 ))
say "main window $main at $wx,$wy, $WIDTH x $HEIGHT, border $border"
focus_main
park
# The column has painted its wallpaper once the window is up.
wallpaper_box="20 380 160 50"
wallpaper_shown() { blueish "$(region_colour $wallpaper_box)"; }
wait_until 20 wallpaper_shown || true

# ---------------------------------------------------------------- hover: hot face and light spot
reports_y=$(button_y 1)
row_top=$(( reports_y - 22 ))
normal_face="$(region_colour 10 $(( row_top + 4 )) 180 36)"
move 30 "$reports_y"
settle 0 "$row_top" "$nav_w" 45
hot_face="$(region_colour 10 $(( row_top + 4 )) 180 36)"
say "Reports button: normal $normal_face, hot $hot_face"
[ "$(bright "$hot_face")" -lt $(( $(bright "$normal_face") - 15 )) ] || fail "no hot face under the mouse"
near="$(region_colour 20 $(( row_top + 3 )) 20 4)" far="$(region_colour 160 $(( row_top + 3 )) 20 4)"
say "light spot: near $near, far $far"
# The spot is white at alpha 50 at most: a few levels over the hot fill, nothing beyond its reach.
[ "$(bright "$near")" -gt $(( $(bright "$far") + 6 )) ] || fail "no light spot where the mouse is"

# ---------------------------------------------------------------- every page, the title follows
title_changed() { [ "$(region_sum $title_box)" != "$before" ]; }
declare -A seen=()
for n in 0 1 3 2; do
  before="$(region_sum $title_box)"
  click "$nav_x" "$(button_y "$n")"
  wait_until 10 title_changed || fail "the title did not change for page $n"
  settle $title_box
  sum="$(region_sum $title_box)"
  [ -z "${seen[$sum]:-}" ] || fail "page $n shows the title of page ${seen[$sum]}"
  seen[$sum]=$n
done
[ "${#seen[@]}" = 4 ] || fail "four pages gave ${#seen[@]} different titles"
park

# ---------------------------------------------------------------- Show wallpaper off and on
with_wallpaper="$(region_colour $wallpaper_box)"
blueish "$with_wallpaper" || fail "no wallpaper low in the column ($with_wallpaper)"
click $(( page_x + 24 + 8 )) $(( page_y + 20 + 12 ))
wallpaper_gone() { ! wallpaper_shown; }
wait_until 10 wallpaper_gone || true
settle $wallpaper_box
without_wallpaper="$(region_colour $wallpaper_box)"
say "wallpaper region: $with_wallpaper -> $without_wallpaper"
blueish "$without_wallpaper" && fail "the wallpaper stayed after unchecking"
click $(( page_x + 24 + 8 )) $(( page_y + 20 + 12 ))
settle $wallpaper_box
blueish "$(region_colour $wallpaper_box)" || fail "the wallpaper did not come back"

# ---------------------------------------------------------------- the Windows11 UI toggle
# Flush items: the hot fill reaches the column's left edge. Windows 11 look: the item is inset and
# rounded, so the edge keeps the column's colour.
edge_pixel() { # hovering Reports
  move 60 "$reports_y"
  settle 0 "$row_top" "$nav_w" 45
  pixel 1 "$reports_y"
}
flush_edge="$(edge_pixel)"
exit_box="4 $(( client_h - 60 )) 60 60"
park
settle $exit_box
exit_top_flush="$(red_top $exit_box)"
click $(( page_x + 24 + 20 )) $(( page_y + 95 + 15 ))
park
sleep 0.5
settle 0 "$strip_h" "$nav_w" 250
inset_edge="$(edge_pixel)"
say "left edge of the hot item: flush $flush_edge, Windows 11 look $inset_edge"
[ "$(bright "$inset_edge")" -gt $(( $(bright "$flush_edge") + 15 )) ] || fail "the toggle did not inset the items"
# Rounded: the hot fill's corner is not filled, its middle is.
corner="$(pixel 4 $(( row_top + 3 + 1 )))" middle="$(pixel 4 "$reports_y")"
[ "$(bright "$corner")" -gt $(( $(bright "$middle") + 10 )) ] || fail "the hot item is not rounded ($corner / $middle)"
# Exit moved up by its bottom margin of 4 (its red glyph with it).
park
settle $exit_box
exit_top_inset="$(red_top $exit_box)"
say "Exit glyph's top row: flush ${exit_top_flush:-none}, Windows 11 look ${exit_top_inset:-none}"
if [ -n "$exit_top_flush" ] && [ -n "$exit_top_inset" ]; then
  [ $(( exit_top_flush - exit_top_inset )) = 4 ] || fail "Exit moved up by $(( exit_top_flush - exit_top_inset )), not 4"
else
  fail "no Exit glyph found"
fi
click $(( page_x + 24 + 20 )) $(( page_y + 95 + 15 ))
park
sleep 0.5
settle 0 "$strip_h" "$nav_w" 250
[ "$(edge_pixel)" = "$flush_edge" ] || fail "switching back did not make the items flush again"
park

# ---------------------------------------------------------------- light effect off
click $(( page_x + 24 + 8 )) $(( page_y + 55 + 12 ))
move 30 "$reports_y"
settle 0 "$row_top" "$nav_w" 45
hot_without_light="$(region_colour 10 $(( row_top + 4 )) 180 36)"
[ "$(bright "$hot_without_light")" -lt $(( $(bright "$normal_face") - 15 )) ] ||
  fail "the hover did not register with the light off ($hot_without_light)"
near="$(region_colour 20 $(( row_top + 3 )) 20 4)" far="$(region_colour 160 $(( row_top + 3 )) 20 4)"
say "without the light: near $near, far $far"
[ "$(bright "$near")" -le $(( $(bright "$far") + 3 )) ] || fail "the light spot stayed with the effect off"
park

# ---------------------------------------------------------------- the keyboard
# Tab walks the window's controls: it reaches the "Windows11 UI" switch, whose caption gets a
# focus rectangle, and the next Tab leaves it again.
switch_caption="$(( page_x + 24 + 48 )) $(( page_y + 95 )) 200 30"
unfocused_switch="$(region_sum $switch_caption)"
switch_focused() { [ "$(region_sum $switch_caption)" != "$unfocused_switch" ]; }
focus_main
reached=""
for n in $(seq 14); do
  key Tab
  sleep 0.3
  if switch_focused; then reached=$n; break; fi
done
say "Tab reached the switch after ${reached:-no} presses"
[ -n "$reached" ] || fail "Tab never showed a focus cue on the switch"
if [ -n "$reached" ]; then
  key Tab
  switch_left() { ! switch_focused; }
  wait_until 5 switch_left || fail "Tab did not leave the switch"
fi
park

# ---------------------------------------------------------------- the about page's link
click "$nav_x" "$(button_y 3)"
sleep 0.5
click $(( page_x + 64 + 40 )) $(( page_y + 80 + 12 ))
wait_until 30 test -s "$work/opened.txt" || fail "no address reached xdg-open"
if [ -s "$work/opened.txt" ]; then
  opened="$(head -1 "$work/opened.txt")"
  say "xdg-open got: $opened"
  [ "$opened" = "https://zelkova.example.org/" ] || fail "opened '$opened'"
fi
park

# ---------------------------------------------------------------- Windows10 Dark and back
column_top="10 $(( strip_h + 4 )) 180 10"
light_column="$(region_colour $column_top)"
combo_x=$(( nav_w + 48 + 60 )) combo_y=$(( client_h - 13 ))
choose_style() { # position in the list
  click "$combo_x" "$combo_y"
  sleep 0.5
  key Home
  for _ in $(seq "$1"); do key Down; done
  key Return
}
# The list: "Windows", then the program's styles by resource name; "Windows10 Dark" is the fifth.
choose_style 4
column_is_dark() { dark_column="$(region_colour $column_top)"; [ "$(bright "$dark_column")" -lt 300 ]; }
wait_until 15 column_is_dark || true
column_is_dark || true
say "column: $light_column -> $dark_column"
[ "$(bright "$dark_column")" -lt 300 ] || fail "Windows10 Dark did not darken the column"
choose_style 0
column_is_light() { back="$(region_colour $column_top)"; [ "$(bright "$back")" -ge 600 ]; }
wait_until 15 column_is_light || true
column_is_light || true
[ "$(bright "$back")" -ge 600 ] || fail "back to Windows, the column stayed dark ($back)"
park

# ---------------------------------------------------------------- the smallest window
# Dragging the bottom-right corner far up and left: the window stops at 700 x 400.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $(( X + WIDTH - 2 )) $(( Y + HEIGHT - 2 )) mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $(( X + WIDTH - 2 - step * 60 )) $(( Y + HEIGHT - 2 - step * 40 ))
  sleep 0.1
done
xdotool mouseup 1
is_smallest() { eval "$(xdotool getwindowgeometry --shell "$main")"; [ "$WIDTH" = 700 ] && [ "$HEIGHT" = 400 ]; }
wait_until 10 is_smallest || fail "the window is $WIDTH x $HEIGHT, not 700 x 400"
eval "$(xdotool getwindowgeometry --shell "$main")"
client_w=$(( WIDTH - 2 * border )) client_h=$(( HEIGHT - border ))
park
sleep 0.5
# Nothing overlaps: Exit sits below the About button with free column between them, the bottom
# strip below the page, the style chooser inside the window.
exit_y=$(( client_h - 22 ))
gap_colour="$(region_colour 20 $(( $(button_y 3) + 30 )) 160 $(( exit_y - 22 - $(button_y 3) - 40 )))"
say "column between About and Exit: $gap_colour"
[ "$(bright "$gap_colour")" -ge 600 ] || fail "the column between About and Exit is not free ($gap_colour)"
move "$nav_x" "$exit_y"
settle 0 $(( exit_y - 22 )) "$nav_w" 45
exit_face="$(region_colour 20 $(( exit_y - 15 )) 160 30)"
[ "$(bright "$exit_face")" -lt "$(bright "$gap_colour")" ] || fail "no hot Exit button at the bottom ($exit_face)"

# ---------------------------------------------------------------- Exit
click "$nav_x" "$exit_y"
program_gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 20 program_gone || fail "the program did not exit"
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid" || fail "exit status $?"
  pid=""
fi

[ "$failures" = 0 ] || die "$failures checks failed"
say "passed"
