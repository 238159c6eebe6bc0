#!/usr/bin/env bash
# Lets the kernel start mipsel programs through qemu-mipsel, so that programs
# under test can start the target's other programs (flashers, simulators).
# The sysroot is named to qemu through QEMU_LD_PREFIX by the tests' environment.
# Exits 1 when the kernel's binfmt_misc cannot be used (not root, no module).
set -uo pipefail
misc=/proc/sys/fs/binfmt_misc
qemu="$(command -v qemu-mipsel)" || exit 1
if [ ! -e "$misc/register" ]; then
  mount -t binfmt_misc binfmt_misc "$misc" 2>/dev/null || exit 1
fi
if [ -e "$misc/qemu-mipsel" ]; then
  grep -q "interpreter $qemu" "$misc/qemu-mipsel" && exit 0
  echo -1 > "$misc/qemu-mipsel" 2>/dev/null || exit 1
fi
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x08\x00'
mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
echo ":qemu-mipsel:M::$magic:$mask:$qemu:" > "$misc/register" 2>/dev/null || exit 1
