#!/usr/bin/env bash
# Runs a test binary against a PostgreSQL server of its own (scripts/pg-temp),
# stopped and removed afterwards. The binary finds the server's socket folder
# in PELTO_PG_HOST. Exits 77 (skipped) when PostgreSQL is not installed.
#   tests/pg/with-postgres.sh TEST_BINARY [ARGS...]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(mktemp -d /tmp/pelto-pg.XXXXXX)"
trap '"$ROOT/scripts/pg-temp" stop "$dir"' EXIT
rc=0
"$ROOT/scripts/pg-temp" start "$dir" -c fsync=off -c synchronous_commit=off >/dev/null || rc=$?
if [ "$rc" -eq 77 ]; then
  echo "SKIPPED: the PostgreSQL tests need PostgreSQL (scripts/deps installs postgresql)"
  exit 77
fi
[ "$rc" -eq 0 ] || { echo "the PostgreSQL server for the tests did not start" >&2; exit 1; }
PELTO_PG_HOST="$dir" "$@"
