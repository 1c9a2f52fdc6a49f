#!/bin/sh
# Benchmark: extracts one large archive (about 180 MB of mixed text and
# binary files, about 60 MB compressed) with our reader, bsdtar and unzip,
# and prints the best and the median wall time of five runs and the peak
# memory of each. The machine's other load shows in the spread.
# comparar.sh <zip_extraer program> [work folder]
set -e
programa=$(realpath "$1")
trabajo=${2:-/tmp/zip_bench}
mkdir -p "$trabajo"
trabajo=$(realpath "$trabajo")
archivo="$trabajo/grande.zip"
if [ ! -f "$archivo" ]; then
    python3 - "$trabajo/datos" <<'PY'
import os, random, sys
raiz = sys.argv[1]
r = random.Random(2009)
palabras = [''.join(r.choice('abcdefghijklmnopqrstuvwxyzáéíóúñ') for _ in range(r.randint(2, 11))) for _ in range(150)]
def texto(n):
    trozos, total = [], 0
    while total < n:
        linea = ' '.join(r.choice(palabras) for _ in range(r.randint(4, 14))) + '\r\n'
        trozos.append(linea)
        total += len(linea.encode())
    return ''.join(trozos).encode()[:n]
def escribir(ruta, datos):
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, 'wb') as f:
        f.write(datos)
# Many small and middle-sized text files.
for i in range(1500):
    escribir(f'{raiz}/textos/{i % 30}/fichero{i}.txt', texto(r.randint(1000, 120000)))
# Binary files: random (incompressible) and structured (half compressible).
for i in range(12):
    escribir(f'{raiz}/binarios/aleatorio{i}.bin', os.urandom(r.randint(200000, 1000000)))
for i in range(40):
    b = bytearray(os.urandom(400000))
    for k in range(0, len(b), 2):
        b[k] = k & 0x0F
    escribir(f'{raiz}/binarios/tabla{i}.dat', bytes(b))
# Two large entries, text and binary.
escribir(f'{raiz}/grandes/libro.txt', texto(60 * 2**20))
escribir(f'{raiz}/grandes/imagen.raw', os.urandom(12 * 2**20))
PY
    (cd "$trabajo/datos" && zip -qr -6 "$archivo" .)
fi
du -sh "$trabajo/datos" "$archivo"
medir() {
    nombre=$1
    shift
    : > "$trabajo/tiempos"
    for i in 1 2 3 4 5; do
        rm -rf "$trabajo/salida"
        mkdir -p "$trabajo/salida"
        sync
        /usr/bin/time -f "%e %M" -o "$trabajo/tiempo" "$@" >/dev/null 2>&1 || true
        cat "$trabajo/tiempo" >> "$trabajo/tiempos"
    done
    sort -n "$trabajo/tiempos" | awk -v n="$nombre" '
        { t[NR] = $1; if ($2 > m) m = $2 }
        END { printf "%-12s best %5.2f s   median %5.2f s   peak %6d KiB\n", n, t[1], t[3], m }'
}
medir "zip_extraer" "$programa" "$archivo" "$trabajo/salida"
diff -r "$trabajo/datos" "$trabajo/salida" >/dev/null && echo "zip_extraer: identical to the source files"
medir "bsdtar" sh -c "cd '$trabajo/salida' && bsdtar -xf '$archivo'"
medir "unzip" unzip -o -q "$archivo" -d "$trabajo/salida"
