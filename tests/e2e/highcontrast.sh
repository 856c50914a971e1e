#!/usr/bin/env bash
# End-to-end test of the gallery's --high-contrast: the transparency page's blurred card shows the
# stripes of its container through it normally, and one flat colour (nothing of its parent) when the
# gallery runs as under a high-contrast theme.
#   tests/e2e/highcontrast.sh PATH/TO/gallery.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session).
set -euo pipefail
exe="$1"
E2E_NAME=highcontrast
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# The number of colours inside the blurred card, below its text, with the gallery started with ARGS.
card_colours() { # ARGS...
  "$WINE" "$exe" --page "Transparency" "$@" >"$work/program.log" 2>&1 </dev/null &
  pid=$!
  local main
  main="$(wait_for_window 'Zelkova Gallery' 60)"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root -crop "260x40+$((X + 600))+$((Y + 230))" +repage "$work/card.png" 2>>"$work/import.log"
  convert "$work/card.png" -unique-colors txt:- 2>>"$work/import.log" |
    sed -n '1s/^# ImageMagick pixel enumeration: \([0-9]*\),.*/\1/p'
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  gone() { [ -z "$(window_named 'Zelkova Gallery')" ]; }
  wait_until 20 gone || true
}

normal="$(card_colours)"
contrast="$(card_colours --high-contrast)"
say "colours inside the card: $normal normally, $contrast in high contrast"
[ "$normal" -gt 8 ] || fail "the stripes do not show through the card normally ($normal colours)"
[ "$contrast" = 1 ] || fail "the card is not one flat colour in high contrast ($contrast colours)"

[ "$failures" = 0 ] || die "$failures check(s) failed"
say "PASS"
