#!/usr/bin/env bash
# tools/check-guards on small trees of its own: what it flags (with file and line), what it lets
# through (comments, strings, longer names, the guard headers, tests/, the allow-list) and a stale
# allow-list entry.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/tools/check-guards"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{kit/controls,vcl/graphics,vcl/controls,demos/app,bench,tests,tools}
fail() { echo "FAIL: $*"; exit 1; }

cat >"$tree/kit/controls/probe.cpp" <<'SRC'
// GetDC in a comment is no call
void Paint(HWND w) {
    HDC dc = GetDC(w);
    TWindowDC guarded(w);
    SetCaptureControl(nullptr);
    /* SendMessageW(w, WM_SETREDRAW, FALSE, 0); */
    auto r = CreateRectRgnIndirect(&rc);
    const wchar_t* text = L"ReleaseCapture()";
    /* a block
       SetCapture(w);
    */ SendMessageW(w, WM_SETREDRAW, TRUE, 0);
}
SRC
printf 'inline void Take(HWND w) { SetCapture(w); }\n' >"$tree/vcl/graphics/windowguards.h"
printf 'void Free() {\n    ReleaseCapture();\n}\n' >"$tree/vcl/controls/owner.cpp"
printf 'HHOOK h = SetWindowsHookExW(WH_CBT, Proc, nullptr, 0);\n' >"$tree/demos/app/main.cpp"
printf 'HDC screen = GetDC(nullptr);\n' >"$tree/tests/fixture.cpp"
printf 'int Bench();\n' >"$tree/bench/bench.h"
cat >"$tree/tools/check-guards.allow" <<'SRC'
# comment lines and blank lines are skipped

vcl/controls/owner.cpp  ReleaseCapture  the owner of the capture
kit/gone.cpp  GetDC  a file that no longer exists
SRC

set +e
out=$(bash "$check" --root "$tree" 2>&1)
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "exit code $rc, expected 1; output: $out"
expected=$(cat <<'SRC'
kit/controls/probe.cpp:3: raw GetDC outside the guard headers: use TWindowDC (a screen DC: TWindowDC(nullptr))
kit/controls/probe.cpp:7: raw CreateRectRgnIndirect outside the guard headers: use RectRegion (a TRegionHandle) and SetWindowRegion
kit/controls/probe.cpp:11: raw WM_SETREDRAW outside the guard headers: use TRedrawOffGuard for a scope, SetWindowRedraw for a lasting state
demos/app/main.cpp:1: raw SetWindowsHookExW outside the guard headers: use TWindowsHookGuard
tools/check-guards.allow:4: allow-list entry for kit/gone.cpp (GetDC) matches no raw call: remove it
SRC
)
got=$(printf '%s\n' "$out" | grep -v '^check-guards:' | LC_ALL=C sort)
want=$(printf '%s\n' "$expected" | LC_ALL=C sort)
[ "$got" = "$want" ] || fail "flagged lines differ:
--- got
$got
--- expected
$want"

# An entry without a reason is refused; with the tree cleaned up the check passes.
printf 'vcl/controls/owner.cpp ReleaseCapture\n' >"$tree/tools/check-guards.allow"
set +e
out=$(bash "$check" --root "$tree" 2>&1)
rc=$?
set -e
[ "$rc" -eq 1 ] && printf '%s\n' "$out" | grep -q '^tools/check-guards.allow:1: an allow-list entry is' ||
    fail "an entry without a reason passed: $out"

printf 'vcl/controls/owner.cpp  ReleaseCapture  the owner of the capture\n' >"$tree/tools/check-guards.allow"
printf 'void Paint(HWND w) {\n    TWindowDC dc(w);\n}\n' >"$tree/kit/controls/probe.cpp"
rm "$tree/demos/app/main.cpp"
bash "$check" --root "$tree" || fail "a clean tree was flagged"
echo "check-guards: all cases pass"
