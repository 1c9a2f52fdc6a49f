#!/usr/bin/env python3
"""scripts/capas on small trees written into a temporary folder: a tree
that keeps the layers passes; each crossing fails, naming where it is.

Usage: test_capas.py PATH/TO/scripts/capas
"""

import os
import subprocess
import sys
import tempfile

# A tree that keeps the layers: a comment that would cross, a quoted
# system header, tests that use anything, a separate project that defines
# its own `platform`, and a library in a sub-folder of a folder without one.
BIEN = {
    "CMakeLists.txt": "add_library(sendalia_common INTERFACE)\n",
    "platform/CMakeLists.txt": "add_library(platform STATIC a.cpp)\n"
                               "target_link_libraries(platform PUBLIC sendalia_common Qt6::Core)\n"
                               "add_subdirectory(ui)\n",
    "platform/a.h": "#pragma once\n",
    "platform/a.cpp": '#include "platform/a.h"\n#include "a.h"\n',
    "platform/ui/CMakeLists.txt": "add_library(platform_ui STATIC v.cpp)\n"
                                  "target_link_libraries(platform_ui PUBLIC platform)\n",
    "platform/ui/v.h": "#pragma once\n",
    "platform/ui/v.cpp": '#include "platform/a.h"\n#include "platform/ui/v.h"\n',
    "core/CMakeLists.txt": "add_library(core STATIC b.cpp)\n"
                           "# target_link_libraries(core PUBLIC ui)\n"
                           "target_link_libraries(core PUBLIC platform $<$<CONFIG:Debug>:x>)\n",
    "core/b.cpp": '#include "core/b.h"\n#include "platform/a.h"\n#include "zlib/zlib.h"\n',
    "core/b.h": "#pragma once\n",
    "ui/CMakeLists.txt": "add_library(ui STATIC c.cpp)\n"
                         "target_link_libraries(ui\n  PUBLIC core\n  platform_ui)\n",
    "ui/c.cpp": '#include "core/b.h"\n#include "platform/ui/v.h"\n',
    "tests/t.cpp": '#include "ui/c.h"\n#include "../core/b.h"\n',
    "core/fuzz/CMakeLists.txt": "project(Aparte)\nadd_library(platform STATIC x.cpp)\n",
    "game/logica/CMakeLists.txt": "add_library(juego STATIC l.cpp)\n"
                                  "target_link_libraries(juego PUBLIC sendalia_common core)\n",
    "game/logica/l.h": "#pragma once\n",
    "game/main.cpp": '#include "game/logica/l.h"\n#include <cmath>\n#include <QtCore/QString>\n',
}


def con(cambios):
    arbol = dict(BIEN)
    arbol.update(cambios)
    return arbol


CASOS = [
    ("a tree that keeps the layers", BIEN, 0, []),
    ("the data layer includes a screen service",
     con({"core/b.cpp": '#include "core/b.h"\n\n#include "ui/c.h"\n'}),
     1, ['core/b.cpp:3: core/ includes "ui/c.h"']),
    ("the same in angle brackets",
     con({"core/b.cpp": '#include <ui/c.h>\n'}),
     1, ["core/b.cpp:1: core/ includes <ui/c.h>"]),
    ("an include climbs out of the folder with ..",
     con({"platform/a.cpp": '#include "../core/b.h"\n'}),
     1, ['platform/a.cpp:1: platform/ includes "../core/b.h"']),
    ("a folder includes a sub-folder whose library links it",
     con({"platform/a.cpp": '#include "platform/ui/v.h"\n'}),
     1, ["platform/a.cpp:1: platform/ includes", "points up"]),
    ("two libraries link each other",
     con({"platform/CMakeLists.txt": "add_library(platform STATIC a.cpp)\n"
                                     "target_link_libraries(platform PUBLIC\n  core)\n"}),
     1, ["platform/CMakeLists.txt:2: platform (platform/) links core (core/)",
         "library cycle: core -> platform -> core"]),
    ("sources in a folder the table does not know",
     con({"extra/d.cpp": '#include "core/b.h"\n'}),
     1, ["extra/: sources in a folder that is not in the layer table"]),
]


def escribir(raiz, arbol):
    for ruta, texto in arbol.items():
        destino = os.path.join(raiz, ruta)
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        with open(destino, "w", encoding="utf-8") as f:
            f.write(texto)


def main(script):
    fallos = 0
    for nombre, arbol, codigo, mensajes in CASOS:
        with tempfile.TemporaryDirectory() as raiz:
            escribir(raiz, arbol)
            r = subprocess.run([sys.executable, script, raiz], capture_output=True, text=True)
        falta = [m for m in mensajes if m not in r.stderr]
        if r.returncode != codigo or falta or (codigo == 0 and r.stderr):
            fallos += 1
            print(f"FAIL {nombre}: exit {r.returncode}, expected {codigo}; missing {falta}\n"
                  f"{r.stderr}")
        else:
            print(f"ok   {nombre}")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
