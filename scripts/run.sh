#!/usr/bin/env bash
# Installs what is missing, builds KovarPOS and starts it. When no PostgreSQL
# answers on the configured port, a private cluster is started in the
# program's data folder first and stopped again when the program ends.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing
# The program, its libraries, plug-ins, translations and dashboard page only:
# the tests and benchmarks are scripts/test.sh's, in a build folder of its own.
BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build-run}"
build_tree "$BUILD_DIR" -DKOVAR_BUILD_TESTS=OFF -DKOVAR_BUILD_BENCH=OFF

# The program's own data folder (settings.ini, kovar.log), where Qt puts it.
DATA_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/kovarpos"
mkdir -p "$DATA_DIR"
# The port of an installation is the one its settings.ini names; before the
# first installation KOVAR_DB_PORT chooses it.
PORT="${KOVAR_DB_PORT:-6666}"
INSTALLED=""
if [ -f "$DATA_DIR/settings.ini" ]; then
    INSTALLED=1
    p=$(sed -n 's/^dbport=\([0-9]\+\).*/\1/p' "$DATA_DIR/settings.ini" | head -n1)
    [ -n "$p" ] && PORT="$p"
fi

# Other terminals reach this machine's cluster only when KOVAR_DB_CLIENTS
# names their network (CIDR, e.g. 192.168.1.0/24); otherwise it listens on
# 127.0.0.1 alone.
CLIENTS="${KOVAR_DB_CLIENTS:-}"
if [ -n "$CLIENTS" ] && ! [[ "$CLIENTS" =~ ^[0-9A-Fa-f.:]+/[0-9]{1,3}$ ]]; then
    echo "KOVAR_DB_CLIENTS must be a network such as 192.168.1.0/24, not '$CLIENTS'" >&2
    exit 1
fi

# Only a cluster this script started is stopped at the end; a server that
# was already running is left alone, and so is one that serves other
# terminals, which would lose their database with this program.
STARTED_CLUSTER=""
stop_started_cluster() {
    [ -n "$STARTED_CLUSTER" ] || return 0
    if [ -n "$CLIENTS" ]; then
        echo "The cluster in $STARTED_CLUSTER keeps serving the terminals of $CLIENTS."
        echo "Stop it with: runuser -u postgres -- $(pg_bindir)/pg_ctl -D $STARTED_CLUSTER stop"
        return 0
    fi
    echo "Stopping the program's own cluster in $STARTED_CLUSTER"
    stop_cluster "$STARTED_CLUSTER"
    STARTED_CLUSTER=""
}
trap stop_started_cluster EXIT

# A terminal whose database is on another machine starts no cluster of its
# own: KOVAR_DB_SERVER names that machine.
SERVER="${KOVAR_DB_SERVER:-}"
if [ -n "$SERVER" ]; then
    if ! "$(pg_bindir)/pg_isready" -q -h "$SERVER" -p "$PORT"; then
        echo "No PostgreSQL answers on $SERVER port $PORT: start the server's program (or its" >&2
        echo "PostgreSQL) first, and check that it lets this terminal's network in." >&2
    fi
    if [ -z "$INSTALLED" ]; then
        echo "First run: in the wizard choose Fresh Installation and enter host $SERVER, port $PORT and"
        echo "the server's database, user and password; it offers to use the installation it finds there."
    fi
elif ! "$(pg_bindir)/pg_isready" -q -h 127.0.0.1 -p "$PORT"; then
    CLUSTER="$DATA_DIR/pgdata"
    if [ "$(id -u)" -eq 0 ]; then
        # The server runs as the postgres user, which cannot enter root's
        # home: unless XDG_DATA_HOME names another data folder, root's
        # cluster lives in /var/lib with a link in the data folder.
        if [ -z "${XDG_DATA_HOME:-}" ]; then
            CLUSTER=/var/lib/kovarpos/pgdata
            mkdir -p /var/lib/kovarpos
            chmod 755 /var/lib/kovarpos
            ln -sfn "$CLUSTER" "$DATA_DIR/pgdata"
        elif ! runuser -u postgres -- test -x "$DATA_DIR"; then
            echo "The postgres user cannot enter $DATA_DIR: give XDG_DATA_HOME a folder it can" >&2
            echo "enter, or leave it unset to keep the cluster in /var/lib/kovarpos." >&2
            exit 1
        fi
    fi
    echo "No PostgreSQL on port $PORT: starting the program's own cluster in $CLUSTER"
    PASSWORD="${KOVAR_DEFAULT_DB_PASSWORD:-K!ndle42}"
    if [ -n "$CLIENTS" ]; then
        start_cluster "$CLUSTER" "$PORT" "$PASSWORD" -c "listen_addresses='*'"
        allow_clients "$CLUSTER" "$CLIENTS"
    else
        start_cluster "$CLUSTER" "$PORT" "$PASSWORD"
    fi
    STARTED_CLUSTER="$CLUSTER"
    # An empty database for the first-run wizard to install into.
    if ! PGPASSWORD="$PASSWORD" "$(pg_bindir)/psql" -h 127.0.0.1 -p "$PORT" -U postgres -d KovarPOS -c '' >/dev/null 2>&1; then
        PGPASSWORD="$PASSWORD" "$(pg_bindir)/createdb" -h 127.0.0.1 -p "$PORT" -U postgres KovarPOS
    fi
fi
if [ -z "$INSTALLED" ] && [ -z "$SERVER" ]; then
    echo "First run: in the wizard use host localhost, user postgres, the default database password"
    echo "(KOVAR_DEFAULT_DB_PASSWORD, see README), database KovarPOS and port $PORT."
fi

PROGRAM=("$BUILD_DIR/app/kovarpos")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
    echo "No display found: running under a virtual X server (xvfb-run)."
    PROGRAM=(xvfb-run -a -s "-screen 0 1440x900x24" "${PROGRAM[@]}")
fi

# The program runs in a process group of its own: Ctrl+C or TERM sent to this
# script ends the whole group (xvfb-run's X server too), and the script
# itself lives on to stop the cluster.
set -m
"${PROGRAM[@]}" "$@" &
PROGRAM_PID=$!
set +m
end_program() { kill -TERM -- "-$PROGRAM_PID" 2>/dev/null || true; }
trap end_program INT TERM HUP

while true; do
    status=0
    wait "$PROGRAM_PID" || status=$?
    # A signal caught meanwhile interrupts wait while the program still runs.
    if [ "$status" -le 128 ] || ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        break
    fi
done
exit "$status"
