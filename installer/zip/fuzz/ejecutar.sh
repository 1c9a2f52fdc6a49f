#!/bin/sh
# Builds the fuzz target with clang and runs it for a bounded time.
# ejecutar.sh <source folder of this script> <build folder> [seconds]
# Exits 77 (skipped) when clang or its fuzzer runtime is missing.
set -e
mkdir -p "$2"
fuente=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
segundos=${3:-30}
command -v clang++ >/dev/null 2>&1 || { echo "clang++ not installed"; exit 77; }
if [ ! -x "$build/zip_fuzz" ]; then
    cmake -S "$fuente" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null ||
        { echo "fuzz project does not configure"; exit 77; }
fi
cmake --build "$build" -j2 >/dev/null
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
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 \
    "$build/zip_fuzz" -max_total_time="$segundos" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/" "$corpus"
