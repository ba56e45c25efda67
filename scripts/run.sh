#!/usr/bin/env bash
# Installs what nolt needs, builds it and starts the window under Wine: the
# shipped 32-bit nolt.exe under 32-bit Wine, natively where this machine runs
# 32-bit code, otherwise under qemu-i386 emulation (nolt_i686_route); only
# where neither works, the x86_64 build of the same sources under wine64.
# With no display to show it on, it starts the window on a virtual display,
# saves a picture of it, prints where, and stops.
set -euo pipefail
. "$(dirname "$0")/setup.sh"
. "$NOLT_ROOT/scripts/wine-env.sh"

nolt_install_packages
nolt_build i686 "$NOLT_ROOT/build/win32" --target nolt
program="$NOLT_ROOT/build/win32/nolt.exe"
echo "Built $program, the program for Windows users."
nolt_i686_route
case "$NOLT_I686_ROUTE" in
  emulated) echo "Running it under qemu-i386 emulation: $NOLT_I686_WHY." ;;
  none)
    nolt_build x86_64 "$NOLT_ROOT/build/win64" --target nolt
    program="$NOLT_ROOT/build/win64/nolt.exe"
    echo "It cannot run here ($NOLT_I686_WHY): running the x86_64 build, $program." ;;
esac

trap nolt_cleanup EXIT
headless=no
if [ -z "${DISPLAY:-}" ] || ! xwininfo -root >/dev/null 2>&1; then
  headless=yes
  nolt_virtual_display
fi
nolt_wine_prefix "$NOLT_ROOT/build/wine/run"
# A double-click on a recording opens it with the desktop's own player:
# winebrowser hands the file to xdg-open.
"$NOLT_WINE" reg add 'HKCR\.wav' /ve /d nolt.wavfile /f >/dev/null 2>&1
"$NOLT_WINE" reg add 'HKCR\nolt.wavfile\shell\open\command' /ve \
  /d 'C:\windows\system32\winebrowser.exe "%1"' /f >/dev/null 2>&1

if [ "$headless" = no ]; then
  echo "Starting nolt on $DISPLAY; close its window or press \"Ende\" to finish."
  nolt_i686_run "$NOLT_WINE" "$program"
  exit 0
fi

nolt_i686_run "$NOLT_WINE" "$program" >/dev/null 2>&1 &
window=""
for _ in $(seq 60); do
  window=$(xwininfo -root -tree 2>/dev/null | grep -a 'Kestrow-Gymnasium' | awk '{print $1}' | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
if [ -z "$window" ]; then
  echo "The window did not appear within 30 seconds." >&2
  exit 1
fi
sleep 1  # let it paint
picture="$NOLT_ROOT/build/nolt-window.png"
import -display "$DISPLAY" -window "$window" "$picture"
echo "There is no display here, so nolt ran on a virtual one (Xvfb)."
echo "A picture of its window: $picture"
echo "To use it for real, run this command again in a graphical session (DISPLAY set),"
echo "or forward X over SSH (ssh -X) and run it there."
