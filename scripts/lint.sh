#!/usr/bin/env bash
# Checks the layout of our sources with clang-format; with --tidy also runs
# clang-tidy over every translation unit (slow: minutes per core).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing clang-format clang-tidy
cd "$KOVAR_ROOT"

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files as laid out"

if [ "${1:-}" = "--tidy" ]; then
    BUILD_DIR="${KOVAR_BUILD_DIR:-$KOVAR_ROOT/build-tidy}"
    build_tree "$BUILD_DIR" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DKOVAR_BUILD_BENCH=OFF
    run-clang-tidy -p "$BUILD_DIR" -j "$(nproc)" -quiet "$KOVAR_ROOT/(?!build).*\.cpp$"
fi
