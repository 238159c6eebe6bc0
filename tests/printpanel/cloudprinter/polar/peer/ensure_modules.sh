#!/bin/sh
# Installs the peer's pinned socket.io servers when they are missing: from the
# npm cache when it has them, else from the registry.
set -e
cd "$(dirname "$0")"
if [ -f node_modules/socket.io-v2/package.json ] && [ -f node_modules/socket.io-v4/package.json ]; then
  exit 0
fi
exec npm ci --prefer-offline --no-audit --no-fund
