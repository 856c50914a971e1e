#!/usr/bin/env bash
# The kit as a package, used as a program outside the tree would: install the built kit into a
# scratch prefix, configure and build tests/package/consumer against it with the same toolchain, and
# run the program under Wine, which shows its window and checks that it paints and follows the style
# chooser (consumer --check).
#   package_test.sh BUILD_DIR TOOLCHAIN_FILE
set -euo pipefail
build="$1"
toolchain="$2"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/zk-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
say() { printf 'package: %s\n' "$*"; }

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
[ -f "$work/prefix/lib/cmake/Zelkova/ZelkovaConfigVersion.cmake" ] || { say "FAIL: no version file"; exit 1; }

cmake -S "$ROOT/tests/package/consumer" -B "$work/build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZelkova_DIR="$work/prefix/lib/cmake/Zelkova" \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; say "FAIL: configuring the consumer"; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; say "FAIL: building the consumer"; exit 1; }

# The package must be whole: the consumer compiles against the installed headers only.
if grep -E "$ROOT/(vcl|kit)/" "$work/build/CMakeFiles/consumer.dir/main.cpp.obj.d" >/dev/null; then
  say "FAIL: the consumer reached headers in the source tree"
  exit 1
fi

out="$("$ROOT/tools/wine-run" "$work/build/consumer.exe" --check)" || status=$?
printf '%s\n' "$out" | tr -d '\r'
if [ "${status:-0}" != 0 ] || [ "$(printf '%s\n' "$out" | grep -c '^consumer: ok')" -ne 7 ]; then
  say "FAIL: the consumer's checks (status ${status:-0})"
  exit 1
fi
say "installed, built against and ran"
