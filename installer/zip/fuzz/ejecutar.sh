#!/bin/sh
# Builds the fuzz target with clang and runs it for a bounded time.
# ejecutar.sh <source folder of this script> <build folder> [seconds] [clang++]
# Fails, never skips, when clang, its fuzzer runtime or the build is missing:
# a fuzz target that does not run finds nothing. A finding fails too
# (libFuzzer's own exit code for one, 77, is what CTest reads as a skip).
set -e
mkdir -p "$2"
fuente=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
segundos=${3:-30}
compilador=${4:-clang++}
command -v "$compilador" >/dev/null 2>&1 || { echo "$compilador not installed"; exit 1; }
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$fuente" -B "$build" -DCMAKE_CXX_COMPILER="$compilador" -DCMAKE_BUILD_TYPE=Debug \
        >/dev/null || { echo "fuzz project does not configure"; exit 1; }
fi
cmake --build "$build" -j2 >/dev/null || { echo "fuzz target does not build"; exit 1; }
corpus="$build/corpus"
mkdir -p "$corpus"
# Seeds: a few archives of the kinds the reader meets.
if command -v zip >/dev/null 2>&1 && [ ! -f "$corpus/semilla-deflate.zip" ]; then
    t=$(mktemp -d)
    mkdir -p "$t/d/sub"
    printf 'hola hola hola hola\n' > "$t/d/a.txt"
    printf 'x' > "$t/d/sub/b"
    (cd "$t/d" && zip -qr "$corpus/semilla-deflate.zip" . && zip -qr0 "$corpus/semilla-stored.zip" . &&
        zip -qr -P clave "$corpus/semilla-cifrado.zip" . && zip -qr -fz "$corpus/semilla-zip64.zip" . &&
        zip -q - a.txt > "$corpus/semilla-stream.zip")
    rm -rf "$t"
fi
# A 16 MB quarantine of freed memory (256 MB by default) still holds all an
# input frees; its allocations then reuse pages, several times faster.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:quarantine_size_mb=16 \
    "$build/zip_fuzz" -error_exitcode=1 -max_total_time="$segundos" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
