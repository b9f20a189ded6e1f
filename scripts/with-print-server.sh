#!/usr/bin/env bash
# Runs a command with a CUPS print server of its own (start_cups in
# common.sh), stopped and removed when the command ends; CUPS_SERVER names
# it. The tests that need the print server to answer within the program's
# bounds run so: the server scripts/test.sh starts is shared by every other
# test that prints, and a crowd of them slows its answers.
#
#   scripts/with-print-server.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

CUPS_DIR="$(mktemp -d /tmp/kovar-test-cups.XXXXXX)"
CUPS_PID=""
cleanup() {
    stop_cups "$CUPS_PID"
    rm -rf "$CUPS_DIR"
}
trap cleanup EXIT INT TERM

start_private_cups "$CUPS_DIR" || exit 1
set +e
"$@"
status=$?
set -e
exit $status
