# Shared by run.sh and test.sh: install what is missing, build.
# shellcheck shell=bash

KOVAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KOVAR_PACKAGES=(
    build-essential cmake ninja-build ccache mold pkg-config
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev qttools5-dev qttools5-dev-tools
    libqt5sql5-psql libqt5webkit5-dev libqt5svg5-dev
    postgresql-15 postgresql-client-15 libpq-dev
    libcups2-dev cups cups-daemon cups-client cups-bsd
    libbenchmark-dev xvfb xauth poppler-utils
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
    # KOVAR_BUILD_JOBS limits the compilers run at once (each takes up to
    # a gigabyte of memory); by default one a core.
    cmake --build "$dir" -j "${KOVAR_BUILD_JOBS:-$(nproc)}"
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
        # Below the kernel's ephemeral range (32768 and up), so that no
        # client connection of the tests can hold the port we then bind.
        port=$(( 20000 + RANDOM % 12000 ))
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
    "${runas[@]}" "$bindir/pg_ctl" -D "$data" -l "$data/server.log" -w -t 300 \
        -o "-p $port -k $data -c listen_addresses=127.0.0.1 $*" start >/dev/null
}

# Lets the network $2 (CIDR) log in with a password to the cluster in $1,
# once, and has the running server read it.
allow_clients() {
    local data="$1" network="$2" runas=()
    [ "$(id -u)" -eq 0 ] && runas=(runuser -u postgres --)
    local line="host all all $network scram-sha-256"
    if ! grep -qxF "$line" "$data/pg_hba.conf"; then
        printf '%s\n' "$line" | "${runas[@]}" tee -a "$data/pg_hba.conf" >/dev/null
    fi
    "${runas[@]}" "$(pg_bindir)/pg_ctl" -D "$data" reload >/dev/null
}

# Stops the cluster in $1; $2 is the shutdown mode (default fast: sessions
# end, everything written is kept).
stop_cluster() {
    local data="$1" mode="${2:-fast}" bindir runas=()
    bindir="$(pg_bindir)"
    [ "$(id -u)" -eq 0 ] && runas=(runuser -u postgres --)
    [ -f "$data/postmaster.pid" ] && "${runas[@]}" "$bindir/pg_ctl" -D "$data" -m "$mode" -w -t 60 stop >/dev/null 2>&1 || true
}

# Starts a private CUPS scheduler with its configuration, spool and logs in
# $1, listening only on 127.0.0.1:$2 (and a socket in $1), open to every
# client and operation without authentication: for tests only. It keeps its
# own printers and printcap, so the machine's printers are never touched.
# Prints the scheduler's PID and keeps it in STARTED_CUPS_PID.
start_cups() {
    local dir="$1" port="$2" user=lp group=lp
    if [ "$(id -u)" -ne 0 ]; then
        user="$(id -un)"
        group="$(id -gn)"
    fi
    mkdir -p "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp" "$dir/log"
    chmod 755 "$dir"
    if [ "$(id -u)" -eq 0 ]; then
        chown "$user:$group" "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp"
    fi
    cat > "$dir/cups-files.conf" <<EOF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User $user
Group $group
SystemGroup root
EOF
    cat > "$dir/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
Listen $dir/cups.sock
WebInterface No
Browsing No
BrowseLocalProtocols none
LogLevel debug
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
    rm -f "$dir/log/error_log"
    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    # A port that another scheduler took meanwhile answers for that one,
    # while ours goes on with its socket alone: ours must say it listens.
    # A loaded machine may take a while to start it; one that fails says so
    # or ends, which ends the wait at once.
    for _ in $(seq 1 3000); do
        grep -qF "Unable to open listen socket for address 127.0.0.1:$port " "$dir/log/error_log" 2>/dev/null \
            && break
        if grep -qF "Listening to 127.0.0.1:$port on " "$dir/log/error_log" 2>/dev/null \
            && (echo >/dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
            STARTED_CUPS_PID="$pid"
            echo "$pid"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "cupsd did not start on port $port:" >&2
    tail -n 5 "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop_cups "$pid"
    return 1
}

# Starts a private scheduler (start_cups) in $1 on a free port, a child of
# this shell; a port taken between the check and the bind costs one more
# try. Sets CUPS_PID and exports CUPS_SERVER, which points libcups and the
# CUPS tools at it.
start_private_cups() {
    local dir="$1" port
    CUPS_PID=""
    for _ in 1 2 3; do
        port="$(free_port)" || continue
        if start_cups "$dir" "$port" >/dev/null; then
            # shellcheck disable=SC2034 # the caller stops it
            CUPS_PID="$STARTED_CUPS_PID"
            export CUPS_SERVER="127.0.0.1:$port"
            return 0
        fi
    done
    return 1
}

# Stops the scheduler that start_cups started, by its PID.
stop_cups() {
    local pid="$1"
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}
