# Shared by run.sh and test.sh: install what is missing, build.
# shellcheck shell=bash

KOVAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVAR_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
    libqt5sql5-psql libqt5webkit5-dev libqt5svg5-dev
    postgresql-15 postgresql-client-15
    libcups2-dev cups cups-client cups-bsd
    libbenchmark-dev xvfb xauth
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${KOVAR_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

build_tree() {
    local dir="$1"; shift
    cmake -S "$KOVAR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

pg_bindir() {
    local d
    for d in /usr/lib/postgresql/15/bin /usr/lib/postgresql/*/bin; do
        # An explicit status: a bare return in an exit trap would hand back
        # the script's exit status and end the trap under set -e.
        [ -x "$d/initdb" ] && { echo "$d"; return 0; }
    done
    dirname "$(command -v initdb)"
}

free_port() {
    local port
    for _ in $(seq 1 50); do
        port=$(( 20000 + RANDOM % 20000 ))
        (echo >/dev/tcp/127.0.0.1/$port) 2>/dev/null || { echo "$port"; return; }
    done
    return 1
}

# Starts a PostgreSQL cluster in $1 on port $2 with superuser postgres and
# password $3; further arguments are server options (-c name=value). Runs the
# server as the postgres user when we are root.
start_cluster() {
    local data="$1" port="$2" password="$3" bindir runas=()
    shift 3
    bindir="$(pg_bindir)"
    mkdir -p "$data"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres:postgres "$data"
        runas=(runuser -u postgres --)
    fi
    local pwfile
    pwfile="$(mktemp)"
    printf '%s\n' "$password" > "$pwfile"
    chmod 644 "$pwfile"
    if [ ! -f "$data/PG_VERSION" ]; then
        "${runas[@]}" "$bindir/initdb" -D "$data" -U postgres --auth=scram-sha-256 \
            --pwfile="$pwfile" -E UTF8 --locale=C.UTF-8 >/dev/null
    fi
    rm -f "$pwfile"
    "${runas[@]}" "$bindir/pg_ctl" -D "$data" -l "$data/server.log" -w -t 60 \
        -o "-p $port -k $data -c listen_addresses=127.0.0.1 $*" start >/dev/null
}

# Stops the cluster in $1; $2 is the shutdown mode (default fast: sessions
# end, everything written is kept).
stop_cluster() {
    local data="$1" mode="${2:-fast}" bindir runas=()
    bindir="$(pg_bindir)"
    [ "$(id -u)" -eq 0 ] && runas=(runuser -u postgres --)
    [ -f "$data/postmaster.pid" ] && "${runas[@]}" "$bindir/pg_ctl" -D "$data" -m "$mode" -w -t 60 stop >/dev/null 2>&1 || true
}
