#!/usr/bin/env bash
# Builds KovarPOS and runs every test against a throwaway PostgreSQL cluster.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing
BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build}"
build_tree "$BUILD_DIR"

CLUSTER="$(mktemp -d /tmp/kovar-test-pg.XXXXXX)"
cleanup() {
    stop_cluster "$CLUSTER/data" immediate
    rm -rf "$CLUSTER"
}
trap cleanup EXIT INT TERM

PORT="$(free_port)"
PASSWORD="kovar-test-$RANDOM$RANDOM"
chmod 755 "$CLUSTER"
# A throwaway cluster: speed over durability, and room for the tests that run at once.
start_cluster "$CLUSTER/data" "$PORT" "$PASSWORD" -c fsync=off -c max_connections=300

export KOVAR_TEST_PGHOST=127.0.0.1
export KOVAR_TEST_PGPORT="$PORT"
export KOVAR_TEST_PGUSER=postgres
export KOVAR_TEST_PGPASSWORD="$PASSWORD"
export QT_QPA_PLATFORM=offscreen

cd "$BUILD_DIR"
set +e
ctest -j "$(nproc)" --output-on-failure "$@"
status=$?
set -e
exit $status
