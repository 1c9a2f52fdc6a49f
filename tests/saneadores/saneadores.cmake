# The sanitizer build (clang): AddressSanitizer and UndefinedBehaviorSanitizer
# on every target, libFuzzer's coverage on every object so that the fuzz
# targets of tests/fuzz can link, and the sanitizers' options built into
# every program and test, so that a process started with a cleared
# environment keeps them. Any finding stops the process with a failure.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SENDALIA_SANEAR needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()

set(SENDALIA_SANEADORES -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${SENDALIA_SANEADORES} -fsanitize=fuzzer-no-link)
add_link_options(${SENDALIA_SANEADORES})

# The leak suppressions go in as they are written, comments and all.
file(READ ${CMAKE_CURRENT_LIST_DIR}/lsan.supp SUPRESIONES_LSAN)
configure_file(${CMAKE_CURRENT_LIST_DIR}/opciones.cpp.in
               ${CMAKE_BINARY_DIR}/saneadores/opciones.cpp @ONLY)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)

# Adds the options to every executable defined under `dir`.
function(sendalia_opciones_saneadores dir)
  get_property(objetivos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS objetivos)
    get_target_property(tipo ${t} TYPE)
    if(tipo STREQUAL "EXECUTABLE")
      target_sources(${t} PRIVATE ${CMAKE_BINARY_DIR}/saneadores/opciones.cpp)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    sendalia_opciones_saneadores(${d})
  endforeach()
endfunction()
