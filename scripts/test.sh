#!/usr/bin/env bash
# Installs what the tests need, builds both executables and runs every test
# under wine64 on a virtual display.
set -euo pipefail
. "$(dirname "$0")/setup.sh"
. "$NOLT_ROOT/scripts/wine-env.sh"

nolt_install_packages
nolt_build_all

# One display and one prefix for the whole run; tests always get a virtual
# display so that they neither see nor steal a desktop's focus.
trap nolt_cleanup EXIT
nolt_virtual_display
nolt_wine_prefix "$NOLT_ROOT/build/wine/test"
"$NOLT_WINESERVER" -p || true  # keep wineserver up between test processes (may be up already)
# Start Wine's own background processes now, away from ctest's pipes: ctest
# waits for the end of a test's output, and they would hold it open.
"$NOLT_WINE" wineboot >/dev/null 2>&1 </dev/null

cd "$NOLT_ROOT/build/win64"
ctest --output-on-failure -j "$(nproc)" "$@"
