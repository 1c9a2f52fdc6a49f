# Builds the self-extracting installer: the installer program followed by a
# ZIP archive of the whole installation folder.
#
#   cmake -DPROGRAMA=<colocador> -DORIGEN=<installation folder>
#         -DTRABAJO=<scratch folder> -DSALIDA=<installer to write>
#         [-DPROGRAMAS=<file listing more programs, one per line>]
#         -P empaquetar.cmake
#
# Info-ZIP stores each file's Unix mode, so the programs stay executable once
# unpacked; `zip -A` then moves the archive's offsets past the program in
# front of it, and `unzip -t` checks the result before it is kept.

foreach(v PROGRAMA ORIGEN TRABAJO SALIDA)
  if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
    message(FATAL_ERROR "empaquetar: ${v} is not set")
  endif()
endforeach()
if(NOT EXISTS "${PROGRAMA}")
  message(FATAL_ERROR "empaquetar: the installer program ${PROGRAMA} does not exist")
endif()
find_program(ZIP zip REQUIRED)
find_program(UNZIP unzip REQUIRED)

set(suite "${TRABAJO}/suite")
set(archivo "${TRABAJO}/suite.zip")
file(REMOVE_RECURSE "${TRABAJO}")
file(MAKE_DIRECTORY "${suite}")

# Everything the built installation folder holds, modes kept.
if(IS_DIRECTORY "${ORIGEN}")
  file(COPY "${ORIGEN}/" DESTINATION "${suite}")
endif()
# Programs built elsewhere than the installation folder.
if(DEFINED PROGRAMAS AND EXISTS "${PROGRAMAS}")
  file(STRINGS "${PROGRAMAS}" lista)
  foreach(p IN LISTS lista)
    if(EXISTS "${p}")
      file(COPY "${p}" DESTINATION "${suite}")
    endif()
  endforeach()
endif()

file(GLOB_RECURSE contenido LIST_DIRECTORIES false "${suite}/*")
if(NOT contenido)
  message(FATAL_ERROR "empaquetar: nothing to pack in ${ORIGEN}")
endif()
list(LENGTH contenido n)

execute_process(COMMAND "${ZIP}" -q -r -X -9 "${archivo}" .
                WORKING_DIRECTORY "${suite}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "empaquetar: zip failed (${r})")
endif()

# The program in front goes without its debugging sections: they are most of
# its size and no user needs them.
set(cabeza "${TRABAJO}/cabeza")
find_program(STRIP strip)
if(STRIP)
  execute_process(COMMAND "${STRIP}" --strip-debug -o "${cabeza}" "${PROGRAMA}" RESULT_VARIABLE r)
endif()
if(NOT STRIP OR NOT r EQUAL 0)
  file(COPY_FILE "${PROGRAMA}" "${cabeza}")
endif()

get_filename_component(carpeta_salida "${SALIDA}" DIRECTORY)
file(MAKE_DIRECTORY "${carpeta_salida}")
set(temporal "${SALIDA}.nuevo")
execute_process(COMMAND cat "${cabeza}" "${archivo}" OUTPUT_FILE "${temporal}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "empaquetar: could not write ${temporal}")
endif()
execute_process(COMMAND "${ZIP}" -q -A "${temporal}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "empaquetar: zip -A failed (${r})")
endif()
execute_process(COMMAND "${UNZIP}" -tqq "${temporal}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "empaquetar: the packed installer does not test clean (${r})")
endif()
file(CHMOD "${temporal}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME "${temporal}" "${SALIDA}")
message(STATUS "Self-extracting installer: ${SALIDA} (${n} files)")
