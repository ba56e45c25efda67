# Sourced by the run and test scripts: a private Wine prefix and, where asked,
# a virtual X display. Never touches ~/.wine.
#   nolt_wine_prefix DIR     create and prepare DIR once, then export WINEPREFIX
#   nolt_virtual_display     start Xvfb on a free display and export DISPLAY

export WINEDEBUG=-all
# No Mono/Gecko installer dialog: it would hang a run with nobody to answer it.
export WINEDLLOVERRIDES="mscoree,mshtml="
NOLT_WINE=/usr/lib/wine/wine64
NOLT_WINESERVER=/usr/lib/wine/wineserver

nolt_wine_prefix() {
  export WINEPREFIX="$1"
  # A prefix made before 32-bit Wine could run lacks its half: made again.
  local half=no
  [ "${NOLT_I686_ROUTE:-none}" = none ] || half=yes
  local made_for="32-bit: $half"
  if [ "$(cat "$WINEPREFIX/.nolt-ready" 2>/dev/null)" != "$made_for" ]; then
    echo "Preparing Wine prefix $WINEPREFIX (once) ..."
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot sets up the 32-bit half with 32-bit programs: by the same route.
    nolt_i686_run "$NOLT_WINE" wineboot -i >/dev/null 2>&1
    "$NOLT_WINESERVER" -w
    # This Wine does not look in /usr/share/wine/fonts: without the copies
    # every face, MS Sans Serif included, falls back to DejaVu Sans.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Without a window manager Wine waits 2 s whenever a window is hidden or
    # destroyed; unmanaged windows do not wait.
    "$NOLT_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    "$NOLT_WINESERVER" -w
    echo "$made_for" >"$WINEPREFIX/.nolt-ready"
  fi
}

nolt_virtual_display() {
  local n=99
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  NOLT_XVFB_PID=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on :$n" >&2
  return 1
}

nolt_cleanup() {
  [ -n "${WINEPREFIX:-}" ] && "$NOLT_WINESERVER" -k >/dev/null 2>&1
  if [ -n "${NOLT_XVFB_PID:-}" ]; then
    kill "$NOLT_XVFB_PID" >/dev/null 2>&1
    wait "$NOLT_XVFB_PID" 2>/dev/null
  fi
  return 0
}
