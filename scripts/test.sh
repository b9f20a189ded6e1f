#!/usr/bin/env bash
# Builds KovarPOS and runs every test against a throwaway PostgreSQL cluster
# and a throwaway CUPS print server.
# KOVAR_SANITIZE=1 builds and runs the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer instead (in build-asan); KOVAR_WERROR=1 fails the
# build on a warning in our code.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing
EXTRA=()
[ "${KOVAR_WERROR:-0}" = 1 ] && EXTRA+=(-DKOVAR_WARNINGS_AS_ERRORS=ON)
if [ "${KOVAR_SANITIZE:-0}" = 1 ]; then
    BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build-asan}"
    # No debug info and no optimisation keep the sanitizer build quick: our
    # own code is a small part of what the tests run (Qt, the server, the
    # sanitizer's runtime are the rest), and it compiles a quarter quicker so.
    build_tree "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g0" \
        -DKOVAR_SANITIZE=ON -DKOVAR_BUILD_BENCH=OFF "${EXTRA[@]}"
    # Leak reports are off: Qt's platform plugins and the process-wide
    # registries are freed by the system at exit, which LeakSanitizer reports.
    # Freed memory stays poisoned for the last 64 MB freed (not 256): with the
    # default every test program kept taking fresh pages from the system, a
    # quarter of its time with eight programs at once.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:quarantine_size_mb=64"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build}"
    build_tree "$BUILD_DIR" "${EXTRA[@]}"
fi

CLUSTER="$(mktemp -d /tmp/kovar-test-pg.XXXXXX)"
CUPS_DIR="$(mktemp -d /tmp/kovar-test-cups.XXXXXX)"
CUPS_PID=""
cleanup() {
    stop_cups "$CUPS_PID"
    stop_cluster "$CLUSTER/data" immediate
    rm -rf "$CLUSTER" "$CUPS_DIR"
}
trap cleanup EXIT INT TERM

PORT="$(free_port)"
PASSWORD="kovar-test-$RANDOM$RANDOM"
chmod 755 "$CLUSTER"
# A throwaway cluster: speed over durability, and room for the tests that run at once.
# No autovacuum: its workers' transactions would count in the databases'
# statistics that the statement-count tests read.
start_cluster "$CLUSTER/data" "$PORT" "$PASSWORD" -c fsync=off -c max_connections=300 -c autovacuum=off

export KOVAR_TEST_PGHOST=127.0.0.1
export KOVAR_TEST_PGPORT="$PORT"
export KOVAR_TEST_PGUSER=postgres
export KOVAR_TEST_PGPASSWORD="$PASSWORD"
export QT_QPA_PLATFORM=offscreen

# A private print server for the printing tests: the queues on it are the
# tests' own, and the machine's printers are never seen. The tests that need
# it to answer within the program's bounds start one of their own
# (scripts/with-print-server.sh).
start_private_cups "$CUPS_DIR" || exit 1

cd "$BUILD_DIR"
set +e
# Most of a test's time is spent waiting (for the server, for a form's
# event loop), so more programs run at once than there are cores.
ctest -j "${KOVAR_TEST_JOBS:-$(( $(nproc) * 4 ))}" --output-on-failure "$@"
status=$?
set -e
exit $status
