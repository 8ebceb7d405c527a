#!/usr/bin/env bash
# Installs what the browser tests need when it is missing: Debian's chromium
# and the test library of tests/webhelp (npm ci from its package-lock.json).
# Idempotent and quiet when nothing is missing. A failure here is only a
# warning: the browser tests then report themselves as skipped.
set -uo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tests="$repo/tests/webhelp"

warn() { echo "warning: $*; the browser tests will be skipped" >&2; }

# shellcheck source=scripts/debian-packages.sh
source "$repo/scripts/debian-packages.sh"
if [[ ! -x /usr/bin/chromium ]]; then
  install_missing_packages chromium || warn "chromium could not be installed"
fi

# npm ci again whenever the lock file is newer than the installed tree.
installed="$tests/node_modules/.package-lock.json"
if [[ ! -f "$installed" || "$tests/package-lock.json" -nt "$installed" ]]; then
  if command -v npm >/dev/null 2>&1; then
    echo "Installing the browser test library (npm ci in tests/webhelp)" >&2
    (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >&2) || warn "npm ci failed"
  else
    warn "npm is missing"
  fi
fi
exit 0
