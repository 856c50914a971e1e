#!/usr/bin/env bash
# End-to-end test of live style editing: copies a shipped style file under a name of its own, starts
# the gallery with --style-file on it, and edits the file as a style author would: a new background
# colour shows in the running window without a restart, on the same page; a version that does not
# parse leaves the last good colours on screen; mended, the file's colours come back.
#   tests/e2e/livestyle.sh PATH/TO/gallery.exe STYLES_DIR
set -euo pipefail
exe="$1"
styles="$2"
E2E_NAME=livestyle
source "$(dirname "${BASH_SOURCE[0]}")/e2elib.sh"

window_named() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }
style="$work/live.json"
# The pages stand on the style's palette colours "background" and "surface": both take the colour.
write_style() { # COLOUR (#RRGGBB, or anything else for a broken file)
  sed -e 's/"name": *"[^"]*"/"name": "Live Edit"/' \
      -e "s/\"background\": *\"#[0-9A-Fa-f]*\"/\"background\": \"$1\"/" \
      -e "s/\"surface\": *\"#[0-9A-Fa-f]*\"/\"surface\": \"$1\"/" "$styles/windows10-dark.json" >"$style.new"
  mv "$style.new" "$style"
}
# A strip of the page area under the page bar, right of the chips: "X Y W H" on the screen.
page_strip() {
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "$(( X + WIDTH - 60 )) $(( Y + HEIGHT / 2 )) 20 20"
}
is_colour() { # "R G B" R G B: each channel within 12
  local c=($1)
  [ $(( (c[0] - $2) * (c[0] - $2) < 144 )) = 1 ] && [ $(( (c[1] - $3) * (c[1] - $3) < 144 )) = 1 ] &&
    [ $(( (c[2] - $4) * (c[2] - $4) < 144 )) = 1 ]
}
strip_is() { is_colour "$(screen_colour $(page_strip))" "$@"; }

write_style "#204A70"
"$WINE" "$exe" --page "Check boxes" --style-file "$(zk_winpath "$style")" >"$work/program.log" 2>&1 </dev/null &
pid=$!
main=""
limit=$(( $(now) + 60000 ))
while [ -z "$main" ] && [ "$(now)" -lt "$limit" ]; do
  main="$(window_named 'Zelkova Gallery')"
  kill -0 "$pid" 2>/dev/null || die "the program ended at start: $(cat "$work/program.log")"
  [ -n "$main" ] || sleep 0.2
done
[ -n "$main" ] || die "no gallery window within 60 s"
wait_until 20 strip_is 0x20 0x4A 0x70 || die "the file's background is not shown: $(screen_colour $(page_strip))"
say "started with the file's background"

write_style "#6A2A18"
wait_until 20 strip_is 0x6A 0x2A 0x18 || fail "an edited colour did not show: $(screen_colour $(page_strip))"
say "an edit shows at once"

write_style "not-a-colour"
sleep 2
strip_is 0x6A 0x2A 0x18 || fail "a broken file changed the window: $(screen_colour $(page_strip))"
kill -0 "$pid" 2>/dev/null || die "the program ended on a broken file"

write_style "#185A2A"
wait_until 20 strip_is 0x18 0x5A 0x2A || fail "the mended file did not show: $(screen_colour $(page_strip))"

[ "$failures" = 0 ] || die "$failures check(s) failed"
say "live style editing works"
