# Sourced by the run and test scripts: installs what building and running
# need from Debian's packages (skipped when all are there), and builds
#   build/win32/   the 32-bit program for Windows users, nolt.exe, and its tests
#   build/win64/   the same sources for x86_64 with the tests, which run under
#                  wine64 on every machine

NOLT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$NOLT_ROOT/scripts/debian-archive.sh"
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

# Sets NOLT_I686_ROUTE to how this machine runs the shipped 32-bit program:
#   native     32-bit Wine runs as it is (the kernel executes 32-bit code)
#   emulated   32-bit Wine runs under qemu-i386 (nolt_i686_run)
#   none       neither works
# and, but for native, NOLT_I686_WHY to why.
# NOLT_I686_ROUTE=emulated in the environment tries the emulation even where
# native would do, to test that route on such a machine.
nolt_i686_route() {
  local wanted=${NOLT_I686_ROUTE:-}
  NOLT_I686_ROUTE=none
  if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
    echo "Installing wine32:i386, to run the 32-bit program ..."
    { nolt_sudo dpkg --add-architecture i386 &&
      nolt_apt_get update -qq &&
      nolt_apt_get install -y -qq wine32:i386; } >/dev/null 2>&1 || true
  fi
  if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
    NOLT_I686_WHY="32-bit Wine (wine32:i386) could not be installed"
    return 0
  fi
  # It fails at once where the kernel executes no 32-bit code.
  if [ "$wanted" != emulated ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
    NOLT_I686_ROUTE=native
    return 0
  fi
  local why="this machine's kernel executes no 32-bit code"
  [ "$wanted" = emulated ] && why="emulation asked for (NOLT_I686_ROUTE=emulated)"
  NOLT_QEMU_I386=$NOLT_ROOT/build/qemu/qemu-i386
  if ! unshare --user --map-root-user --mount true 2>/dev/null; then
    NOLT_I686_WHY="$why, and it refuses the private user namespace that emulation needs"
    return 0
  fi
  if [ ! -x "$NOLT_QEMU_I386" ] && ! nolt_fetch_qemu_i386; then
    NOLT_I686_WHY="$why, and the emulator (qemu-i386 from Debian 13's qemu-user) could not be downloaded"
    echo "Could not download qemu-i386 (build/qemu/download.log says why): the i686 build will not run." >&2
    return 0
  fi
  NOLT_I686_ROUTE=emulated
  NOLT_I686_WHY=$why
  if ! nolt_i686_run /usr/lib/wine/wine --version >/dev/null 2>"$NOLT_ROOT/build/qemu/check.log"; then
    NOLT_I686_ROUTE=none
    NOLT_I686_WHY="$why, and 32-bit Wine did not start under qemu-i386: $(tail -n 1 "$NOLT_ROOT/build/qemu/check.log")"
  fi
}

# Runs a command by NOLT_I686_ROUTE: as it is, or in a private namespace in
# which 32-bit programs run under qemu-i386. Nothing of the host changes.
nolt_i686_run() {
  if [ "$NOLT_I686_ROUTE" = emulated ]; then
    NOLT_QEMU_I386=$NOLT_QEMU_I386 unshare --user --map-root-user --mount \
      "$NOLT_ROOT/scripts/in-i386-emulation.sh" "$@"
  else
    "$@"
  fi
}

# Puts the static qemu-i386 of Debian 13 (trixie) into build/qemu/, once:
# Debian 12's qemu-user 7.2 cannot run 32-bit Wine ("failed to map the shared
# user data"), 10.0 can, and its static build runs on Debian 12 as it is. It
# comes from the archive that this machine's apt sources name, through apt
# settings of its own: the machine's sources, lists and packages stay as
# they are.
nolt_fetch_qemu_i386() {
  local dir=$NOLT_ROOT/build/qemu archive
  archive=$(nolt_debian_archive) || return 1
  echo "Downloading qemu-i386 (Debian 13's qemu-user, about 70 MB, once) into $dir ..."
  rm -rf "$dir/apt" && mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial" "$dir/apt/sources.d" || return 1
  printf 'deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s trixie main\n' "$archive" >"$dir/apt/sources.list"
  local -a apt=(-o "Dir::Etc::SourceList=$dir/apt/sources.list" -o "Dir::Etc::SourceParts=$dir/apt/sources.d"
    -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache"
    -o "APT::Architectures=$(dpkg --print-architecture)")
  # As root, apt would hand the download to its unprivileged user, who may not write into build/.
  [ "$(id -u)" -eq 0 ] && apt+=(-o APT::Sandbox::User=root)
  (
    cd "$dir/apt" &&
      apt-get "${apt[@]}" update -qq &&
      apt-get "${apt[@]}" download qemu-user &&
      dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -x -O ./usr/bin/qemu-i386 >"$dir/qemu-i386.part"
  ) >"$dir/download.log" 2>&1 || return 1
  chmod +x "$dir/qemu-i386.part" && mv "$dir/qemu-i386.part" "$NOLT_QEMU_I386" && rm -rf "$dir/apt"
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
