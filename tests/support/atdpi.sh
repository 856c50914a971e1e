#!/usr/bin/env bash
# Runs a test program with the prefix's LogPixels set to DPI (96 again at the end), for cases whose
# layout follows the system DPI that a process takes when it starts (native menus, system fonts):
#   tests/support/atdpi.sh DPI PROGRAM.exe [ARGS...]
# Needs DISPLAY and the prefix's wineserver, as every test under tools/test has them.
set -euo pipefail
dpi="$1"
shift
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/tools/wine-env"
set_dpi() {
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1
}
trap 'set_dpi 96 || true' EXIT
set_dpi "$dpi"
"$ROOT/tools/wine-run" "$@"
