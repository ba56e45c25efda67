#!/usr/bin/env bash
# Installs what the tests need, builds the program and its tests for x86_64
# and i686, and runs every test under Wine on a virtual display: the x86_64
# build under wine64, then the i686 build (what Windows users get) under
# 32-bit Wine, natively where this machine runs 32-bit code, otherwise under
# qemu-i386 emulation where the kernel allows it (nolt_i686_route). Each suite
# ends with its own ctest summary; the run fails if either fails. Arguments go
# to both ctest runs.
set -euo pipefail
. "$(dirname "$0")/setup.sh"
. "$NOLT_ROOT/scripts/wine-env.sh"

nolt_install_packages
nolt_build_all
nolt_i686_route

# One display and one prefix for the whole run; tests always get a virtual
# display so that they neither see nor steal a desktop's focus.
trap nolt_cleanup EXIT
nolt_virtual_display
nolt_wine_prefix "$NOLT_ROOT/build/wine/test"
# A wineserver that an earlier run left up here keeps that run's display,
# which may be gone: end it, then keep a new one up between test processes.
"$NOLT_WINESERVER" -k 2>/dev/null || true
"$NOLT_WINESERVER" -w
"$NOLT_WINESERVER" -p
# Start Wine's own background processes now, away from ctest's pipes: ctest
# waits for the end of a test's output, and they would hold it open.
"$NOLT_WINE" wineboot >/dev/null 2>&1 </dev/null

run_suite() {
  echo "== $1 =="
  (cd "$2" && "${@:3}" ctest --output-on-failure -j "$(nproc)" "${ctest_args[@]}")
}

ctest_args=("$@")
failed=0
run_suite "x86_64 build, under wine64" "$NOLT_ROOT/build/win64" || failed=1
case "$NOLT_I686_ROUTE" in
  native)
    run_suite "i686 build (the shipped nolt.exe), under 32-bit Wine" "$NOLT_ROOT/build/win32" || failed=1 ;;
  emulated)
    run_suite "i686 build (the shipped nolt.exe), under 32-bit Wine emulated by qemu-i386" \
      "$NOLT_ROOT/build/win32" nolt_i686_run || failed=1 ;;
  *)
    echo "== i686 build: built, not run: $NOLT_I686_WHY ==" ;;
esac
exit "$failed"
