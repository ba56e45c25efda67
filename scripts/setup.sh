# Sourced by the run and test scripts: installs what building and running
# need from Debian's packages (skipped when all are there), then builds
#   build/win32/nolt.exe   the 32-bit program for Windows users
#   build/win64/           the same sources for x86_64, with the tests, run under wine64

NOLT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NOLT_PACKAGES="cmake make g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth x11-utils fonts-wine googletest imagemagick"

nolt_install_packages() {
  # shellcheck disable=SC2086
  if dpkg -s $NOLT_PACKAGES >/dev/null 2>&1; then return 0; fi
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing Debian packages: $(echo $NOLT_PACKAGES)"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $NOLT_PACKAGES >/dev/null
}

# nolt_build ARCH DIR [cmake options...]
nolt_build() {
  local arch=$1 dir=$2
  shift 2
  cmake -S "$NOLT_ROOT" -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$NOLT_ROOT/cmake/$arch-w64-mingw32.cmake" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}

nolt_build_all() {
  nolt_build i686 "$NOLT_ROOT/build/win32"
  nolt_build x86_64 "$NOLT_ROOT/build/win64" -DNOLT_TESTS=ON
}
