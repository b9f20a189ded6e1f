#!/usr/bin/env bash
# Checks the layout of our sources with clang-format; with --tidy also runs
# clang-tidy over every source file (slow: see README), with --tidy --changed
# over the files changed on this branch.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing clang-format clang-tidy
cd "$KOVAR_ROOT"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files as laid out"

# Tests wait patiently (tests/support/patientwait.h): QtTest's own waits give
# up after five seconds, which a loaded machine can take for a moment's work.
short_waits="$(git grep -nE '\bQTRY_(VERIFY|VERIFY2|COMPARE)\(|qWaitForWindow(Exposed|Active)\([^,()]*\)' \
    -- 'tests/*' 'bench/*' || true)"
if [ -n "$short_waits" ]; then
    echo "QtTest's five-second waits; give them PatientWait::Ms:" >&2
    echo "$short_waits" >&2
    exit 1
fi

case "${1:-}" in
    --tidy) scope="${2:-all}" ;;
    "") exit 0 ;;
    *) echo "usage: $0 [--tidy [--changed]]" >&2; exit 2 ;;
esac

# The files that changed against where this branch left main (commits and
# the working tree); on main itself the files of the last commit. Without
# either (a clone of one commit has no parent to compare with) nothing.
changed_sources() {
    local ref base=""
    for ref in origin/main main; do
        if git rev-parse -q --verify "$ref^{commit}" >/dev/null; then
            base="$(git merge-base HEAD "$ref")" && break
        fi
    done
    local files=""
    [ -n "$base" ] && files="$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')"
    if [ -z "$files" ]; then
        if git rev-parse -q --verify 'HEAD~1^{commit}' >/dev/null; then
            files="$(git diff --name-only --diff-filter=d HEAD~1 -- '*.cpp' '*.h')"
        elif [ -z "$base" ]; then
            echo "clang-tidy: no earlier commit here to compare with (a clone of one commit?)" >&2
        fi
    fi
    [ -n "$files" ] && printf '%s\n' "$files"
    return 0
}

# A header is checked through one file that includes it: the source beside
# it, else the first source that names it.
unit_for() {
    local file="$1" cpp="${1%.h}.cpp"
    case "$file" in *.cpp) echo "$file"; return ;; esac
    if [ -f "$cpp" ]; then echo "$cpp"; return; fi
    git grep -l -F "#include \"$(basename "$file")\"" -- '*.cpp' | sed -n 1p
}

BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build-tidy}"
units=()
if [ "$scope" = --changed ]; then
    mapfile -t changed < <(changed_sources)
    for f in "${changed[@]}"; do
        u="$(unit_for "$f")"
        [ -n "$u" ] && units+=("$u")
    done
    mapfile -t units < <(printf '%s\n' "${units[@]}" | grep . | sort -u)
    echo "clang-tidy: ${#changed[@]} changed sources, ${#units[@]} files to check"
    [ ${#units[@]} -eq 0 ] && exit 0
elif [ "$scope" != all ]; then
    echo "usage: $0 [--tidy [--changed]]" >&2; exit 2
fi

# Every source file on its own (a batch would hide the file a finding is in);
# tidy only reads them, so of the build it needs only the files the sources
# include that the build writes (moc, uic).
cmake -S "$KOVAR_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DKOVAR_UNITY_BUILD=OFF >/dev/null
# Each generating step (a library's moc and uic, a test's moc) alone: by
# default each waits for the libraries its target links. For changed files,
# only the steps of their own targets.
targets="$(ninja -C "$BUILD_DIR" -t targets all | grep -o '^[^:/][^:]*\(\.moc\|_autogen/timestamp\)' | sort -u)"
if [ "$scope" = --changed ]; then
    mapfile -t generated < <(python3 - "$BUILD_DIR" "${units[@]}" <<'EOF' | sort -u | grep -F -x -f <(echo "$targets")
import json, os, re, sys
build, units = sys.argv[1], {os.path.abspath(u) for u in sys.argv[2:]}
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if entry["file"] in units:
        found = re.search(r" -o (\S*)/CMakeFiles/([^/ ]+)\.dir/", entry["command"])
        if found:
            print(f"{found[1]}/{found[2]}_autogen/timestamp")
        name = os.path.splitext(os.path.basename(entry["file"]))[0]
        found = re.search(r" -I(\S*/tests/moc/[^/ ]+) ", entry["command"])
        if found:
            print(f"{os.path.relpath(found[1], build)}/{name}.moc")
EOF
    )
else
    mapfile -t generated <<<"$targets"
fi
# Forms have a build rule each (cmake/KovarModule.cmake): their headers are
# written by uic alone, which is quick, so all of them.
mapfile -t -O "${#generated[@]}" generated < <(ninja -C "$BUILD_DIR" -t targets all | grep -o '^[^:]*/ui_[^:/]*\.h' | sort -u)
[ ${#generated[@]} -eq 0 ] || ninja -C "$BUILD_DIR" -t commands -s "${generated[@]}" \
    | xargs -d '\n' -P "$(nproc)" -n 1 sh -ec

# Every header of ours at any depth, none of Qt's or of a build tree.
quote() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
root="$(quote "$KOVAR_ROOT")"
folders="$(git ls-files '*.h' | grep / | cut -d/ -f1 | sort -u | paste -sd'|')"
if [ "$scope" = --changed ]; then
    files=()
    for u in "${units[@]}"; do files+=("^$root/$(quote "$u")\$"); done
else
    files=("^$root/($folders)/.*\.cpp\$")
fi
run-clang-tidy -p "$BUILD_DIR" -j "$(nproc)" -quiet -header-filter "^$root/($folders)/.*\.h\$" \
    "${files[@]}"
