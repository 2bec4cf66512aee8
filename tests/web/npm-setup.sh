#!/usr/bin/env bash
# Installs the browser test's node packages (playwright-core, pinned by package-lock.json) into
# tests/web/node_modules with `npm ci`, unless exactly that lock is installed already. It drives Debian's
# Chromium (/usr/bin/chromium) and never downloads a browser.
set -euo pipefail
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
stamp=node_modules/.hexfit-lock
if [[ -f $stamp ]] && cmp -s package-lock.json "$stamp" && [[ -f node_modules/playwright-core/package.json ]]; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json "$stamp"
