# Sourced by the run and test scripts: installs what building and running
# need from Debian's packages (skipped when all are there), and builds
#   build/win32/   the 32-bit program for Windows users, nolt.exe, and its tests
#   build/win64/   the same sources for x86_64 with the tests, which run under
#                  wine64 on every machine

NOLT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NOLT_PACKAGES="cmake make g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth x11-utils fonts-wine googletest imagemagick"

nolt_sudo() {
  if [ "$(id -u)" -ne 0 ]; then sudo "$@"; else "$@"; fi
}

# apt-get that waits for another apt run instead of failing at once.
nolt_apt_get() {
  DEBIAN_FRONTEND=noninteractive nolt_sudo apt-get -o DPkg::Lock::Timeout=900 "$@"
}

nolt_install_packages() {
  # shellcheck disable=SC2086
  if dpkg -s $NOLT_PACKAGES >/dev/null 2>&1; then return 0; fi
  echo "Installing Debian packages: $(echo $NOLT_PACKAGES)"
  nolt_apt_get update -qq
  # shellcheck disable=SC2086
  nolt_apt_get install -y -qq $NOLT_PACKAGES >/dev/null
}

# Sets NOLT_RUNS_32BIT to yes where 32-bit Wine can run the shipped program:
# installs wine32:i386 (once), then asks it for its version, which fails at
# once where the kernel executes no 32-bit code.
nolt_check_32bit() {
  NOLT_RUNS_32BIT=no
  if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
    echo "Installing wine32:i386, to run the 32-bit program where this machine can ..."
    { nolt_sudo dpkg --add-architecture i386 &&
      nolt_apt_get update -qq &&
      nolt_apt_get install -y -qq wine32:i386; } >/dev/null 2>&1 || true
  fi
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then NOLT_RUNS_32BIT=yes; fi
}

# nolt_build ARCH DIR [cmake --build options...]
nolt_build() {
  local arch=$1 dir=$2
  shift 2
  cmake -S "$NOLT_ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$NOLT_ROOT/cmake/$arch-w64-mingw32.cmake" -DNOLT_TESTS=ON >/dev/null
  cmake --build "$dir" -j "$(nproc)" "$@"
}

nolt_build_all() {
  nolt_build i686 "$NOLT_ROOT/build/win32"
  nolt_build x86_64 "$NOLT_ROOT/build/win64"
}
