#!/bin/sh
# Runs a test program in a network namespace of its own with a dummy "eth0"
# that has an address, or as it is where no namespace can be made.
if [ "$(id -u)" = 0 ] && command -v unshare >/dev/null && [ -z "$TESSARO_IN_NETNS" ]; then
  exec unshare -n -- env TESSARO_IN_NETNS=1 sh -c '
    ip link set lo up &&
    ip link add eth0 type veth peer name eth0peer &&
    ip link set eth0peer up &&
    ip addr add 192.0.2.10/24 dev eth0 &&
    ip link set eth0 up &&
    exec "$@"' sh "$@"
fi
exec "$@"
