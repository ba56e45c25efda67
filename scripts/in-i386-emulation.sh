#!/bin/sh
# Runs its arguments as a command in which every 32-bit x86 program (32-bit
# Wine above all) runs under qemu-i386, user-mode CPU emulation. Started by
# nolt_i686_run inside a private user and mount namespace: the binfmt_misc
# mounted and registered here is that namespace's own (Linux 6.7 or later),
# seen by the command and its children only; the host's stays as it was.
#   NOLT_QEMU_I386   the static qemu-i386 to use
set -e
mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null || {
  echo "in-i386-emulation.sh: this kernel ($(uname -r)) gives a user namespace no binfmt_misc of its own; Linux 6.7 or later does" >&2
  exit 125
}
# The i386 ELF executable header, as qemu's own binfmt set-up matches it. The
# kernel decodes the \x escapes itself. F: the emulator is opened now, so it
# need not be reachable from wherever the programs later run.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf '%s' ":nolt-i386:M::$magic:$mask:$NOLT_QEMU_I386:F" >/proc/sys/fs/binfmt_misc/register
exec "$@"
