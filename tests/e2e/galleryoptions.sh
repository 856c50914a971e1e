#!/usr/bin/env bash
# End-to-end test of the gallery's arguments that tools/make-catalogue relies on: an unknown page or
# style ends the program at once with status 2 and says why on the standard error, before any window;
# --page-only shows the page alone, without the page list, the style chooser or a caption, so that
# the window's edges show the page's own background.
#   tests/e2e/galleryoptions.sh PATH/TO/gallery.exe
# Needs DISPLAY and the prefix's wineserver (ctest runs it inside tools/test's session).
set -euo pipefail
exe="$1"
E2E_NAME=galleryoptions
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

# ---------------------------------------------------------------- refusals
refused() { # WHAT-THE-LINE-SAYS ARGUMENTS...
  local expected="$1"; shift
  local status=0
  timeout 30 "$WINE" "$exe" "$@" >"$work/refused.log" 2>&1 </dev/null || status=$?
  [ "$status" = 2 ] || fail "gallery $* ended with status $status, not 2"
  grep -qF "$expected" "$work/refused.log" || fail "gallery $* did not say: $expected ($(tr -d '\r' <"$work/refused.log"))"
}
refused 'gallery: no page named "No such page"' --page "No such page"
refused 'gallery: no style named "No such style"' --style "No such style" --page "Buttons"

# ---------------------------------------------------------------- the page alone
"$WINE" "$exe" --page "Check boxes" --page-only >"$work/program.log" 2>&1 </dev/null &
pid=$!
main="$(wait_for_window 'Zelkova Gallery' 60)"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
# The page's background, in its empty lower right; then the window's left edge (where the page list
# would be) and its top (where the caption and the style chooser would be) must show the same.
page="$(screen_colour $((X + WIDTH - 60)) $((Y + HEIGHT - 60)) 40 40)"
left="$(screen_colour "$X" $((Y + 120)) 6 300)"
top="$(screen_colour $((X + 300)) "$Y" 300 4)"
say "page $page, left edge $left, top edge $top"
same() { local a=($1) b=($2); for i in 0 1 2; do [ $(( a[i] - b[i] )) -le 3 ] && [ $(( b[i] - a[i] )) -le 3 ] || return 1; done; }
same "$page" "$left" || fail "the left edge ($left) is not the page's background ($page)"
same "$page" "$top" || fail "the top edge ($top) is not the page's background ($page)"

[ "$failures" = 0 ] || die "$failures check(s) failed"
say "PASS"
