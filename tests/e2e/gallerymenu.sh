#!/usr/bin/env bash
# End-to-end test of the gallery menu: starts the gallery on its "Gallery menu" page, opens the
# colour menu of the "Colour" button with a click and walks it with the arrow keys (over a header and
# past a disabled swatch), chooses with Enter, opens it with the keyboard and closes it with Escape,
# chooses with the mouse, and closes it with a click elsewhere and by starting another application.
# The button shows the chosen colour. The GDI+ button and the split button's arrow open theirs.
#   tests/e2e/gallerymenu.sh PATH/TO/gallery.exe [STYLE] [DPI]
# DPI 144 sets the prefix's LogPixels for the run (96 again at the end). Needs DISPLAY and the
# prefix's wineserver (ctest runs it inside tools/test's session); every wait is bounded.
set -euo pipefail
exe="$1"
style="${2:-${ZK_E2E_STYLE:-Windows}}"
dpi="${3:-${ZK_E2E_DPI:-96}}"
E2E_NAME=gallerymenu
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

step_shot() { [ -z "${ZK_E2E_SHOTS:-}" ] || mkdir -p "$ZK_E2E_SHOTS"; [ -z "${ZK_E2E_SHOTS:-}" ] || import -window root "$ZK_E2E_SHOTS/gallerymenu-$1.png" 2>/dev/null || true; }

# A second program (another application taking over) and the DPI are undone at the end too.
other=""
finish() {
  [ -z "$other" ] || kill -TERM "$other" 2>/dev/null || true
  [ "$dpi" = 96 ] || "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f \
    </dev/null >/dev/null 2>&1 || true
  cleanup
}
trap finish EXIT
[ "$dpi" = 96 ] || "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
  </dev/null >/dev/null 2>&1
# Lengths of the page at 96 dpi, scaled as the program scales them.
s() { echo $(( ($1 * dpi + 48) / 96 )); }

"$WINE" "$exe" --style "$style" --page "Gallery menu" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
say "window at $X,$Y ${WIDTH}x$HEIGHT"
step_shot 0-start

# The page's origin in the window (below the style bar, right of the page list) and the menu's grid:
# images of 32 pixels at 96 dpi with a 10-pixel padding, 25-pixel headers, five columns.
case "$dpi" in
  96) page_x=202; page_y=64; img=32; pad=10; hh=25 ;;
  144) page_x=302; page_y=95; img=48; pad=15; hh=38 ;;
  *) die "no measures for $dpi dpi" ;;
esac
# The "Colour" button at page (12, 36), 150 x 34.
bx=$(( X + page_x + $(s 12) )); by=$(( Y + page_y + $(s 36) )); bw=$(s 150); bh=$(s 34)
# The popup opens below it: item rows at 2 + header + 1, a cell A = B = img + pad, rows B + 1 apart.
cell=$(( img + pad ))
swatch() { # ROW COLUMN -> screen centre "X Y" (rows 0, 1 under the first header, 2 under the second)
  local top=$(( 2 + hh + 1 + $1 * (cell + 1) ))
  [ "$1" -lt 2 ] || top=$(( top + hh + 1 ))
  echo "$(( bx + 2 + $2 * cell + cell / 2 )) $(( by + bh + top + cell / 2 ))"
}

# Colour checks, "R G B" against R G B with a tolerance.
near() { local c=($1); local t=${5:-40}
  [ $(( c[0] > $2 ? c[0] - $2 : $2 - c[0] )) -le "$t" ] && [ $(( c[1] > $3 ? c[1] - $3 : $3 - c[1] )) -le "$t" ] &&
    [ $(( c[2] > $4 ? c[2] - $4 : $4 - c[2] )) -le "$t" ]; }
pixel() { screen_colour "$1" "$2" 1 1; }
# Some pixel of the button shows R G B (its image is the chosen swatch).
button_shows() {
  import -window root -crop "${bw}x${bh}+${bx}+${by}" +repage -depth 8 txt:- 2>/dev/null |
    awk -v r="$1" -v g="$2" -v b="$3" -F'[(,)]' 'NR > 1 { d = ($3-r)^2 + ($4-g)^2 + ($5-b)^2; if (d < 300) n++ }
      END { exit !(n >= 20) }'
}
red_at() { near "$(pixel $(swatch 0 0))" 220 40 40; }
is_open() { red_at; }
is_closed() { ! red_at; }
open_by_click() {
  xdotool mousemove $(( bx + bw / 2 )) $(( by + bh / 2 ))
  sleep 0.3
  xdotool click 1
  wait_until 5 is_open || { step_shot fail-open; die "the menu did not open on a click"; }
}
keys() { xdotool key --delay 200 "$@"; sleep 0.4; }

# ---------------------------------------------------------------- walk and choose with the keys
open_by_click
step_shot 1-open
say "opened by a click"
# Up from nothing: the last item ("No colour"); Up: the first column above (over the "Greys" header);
# Right twice, then Right skips the disabled light grey to white; Up: the same column over the header.
keys Up Up Right Right Right Up
step_shot 2-walked
keys Return
wait_until 5 is_closed || die "Enter did not close the menu"
wait_until 5 button_shows 20 160 160 || { step_shot fail-teal; die "the button does not show the chosen teal"; }
say "walked with the arrows and chose teal with Enter"

# ---------------------------------------------------------------- open with the keyboard, Escape
keys Return
wait_until 5 is_open || { step_shot fail-keyopen; die "Enter on the button did not open the menu"; }
keys Escape
wait_until 5 is_closed || die "Escape did not close the menu"
button_shows 20 160 160 || die "Escape changed the choice"
say "opened with Enter, closed with Escape"

# ---------------------------------------------------------------- choose with the mouse
open_by_click
read -r px py <<<"$(swatch 1 2)"
xdotool mousemove "$px" "$py"
sleep 0.4
step_shot 3-hot
xdotool click 1
wait_until 5 is_closed || die "a click on a swatch did not close the menu"
wait_until 5 button_shows 230 90 170 || { step_shot fail-pink; die "the button does not show the clicked pink"; }
say "chose pink with the mouse"

# ---------------------------------------------------------------- a click elsewhere
open_by_click
xdotool mousemove $(( X + page_x + $(s 700) )) $(( Y + page_y + $(s 400) ))
sleep 0.3
xdotool click 1
wait_until 5 is_closed || die "a click elsewhere did not close the menu"
button_shows 230 90 170 || die "a click elsewhere changed the choice"
say "a click elsewhere closed it"

# ---------------------------------------------------------------- the GDI+ and the split buttons
# Each opens below itself: the GDI+ button (page 176, 36) the shapes, under a header, a blue square
# first; the split button (page 360, 36) the colours from its arrow, while its main part only clicks.
first_cell_at() { # BUTTON-X R G B: the first item under the header below the button shows R G B
  near "$(pixel $(( $1 + 2 + cell / 2 )) $(( by + bh + 2 + hh + 1 + cell / 2 )))" "$2" "$3" "$4"
}
gx=$(( X + page_x + $(s 176) )); sx=$(( X + page_x + $(s 360) ))
shapes_open() { first_cell_at "$gx" 40 110 200; }
shapes_closed() { ! shapes_open; }
split_open() { first_cell_at "$sx" 220 40 40; }
xdotool mousemove $(( gx + $(s 85) )) $(( by + bh / 2 )); sleep 0.3; xdotool click 1
wait_until 5 shapes_open || { step_shot fail-gdiplus; die "the GDI+ button did not open its menu"; }
keys Escape
wait_until 5 shapes_closed || die "Escape did not close the GDI+ button's menu"
xdotool mousemove $(( sx + $(s 60) )) $(( by + bh / 2 )); sleep 0.3; xdotool click 1; sleep 0.8
split_open && die "the split button's main part opened the menu"
xdotool mousemove $(( sx + $(s 140) )) $(( by + bh / 2 )); sleep 0.3; xdotool click 1
wait_until 5 split_open || { step_shot fail-split; die "the split button's arrow did not open the menu"; }
keys Escape
say "the GDI+ button and the split button's arrow open theirs"

# ---------------------------------------------------------------- another application
open_by_click
"$WINE" "$exe" --page "Panels" >"$work/other.log" 2>&1 </dev/null &
other=$!
wait_until 30 is_closed || { step_shot fail-other; die "another application starting did not close the menu"; }
say "another application closed it"
say "passed"
