#!/bin/sh
# ctest's emulator: runs a test executable under wine64 in the prefix and on
# the display that scripts/test.sh prepared for the whole run.
if [ -z "$WINEPREFIX" ] || [ -z "$DISPLAY" ]; then
  echo "wine-run.sh: run the tests through scripts/test.sh (it sets up Wine and Xvfb)" >&2
  exit 2
fi
exec /usr/lib/wine/wine64 "$@"
