# How the programs link the C++ runtime and the curses libraries.
#
# DORVI_STATIC_RUNTIME (ON by default): the programs carry libstdc++, libgcc, ncursesw and tinfo
# inside them and load only glibc at start-up, which saves the dynamic loader most of its work at
# every program start of a chain. OFF links all of them dynamically, for distributions that ship
# no static curses archives. A sanitizer build always links the C++ runtime dynamically: the
# sanitizers' allocator and interceptors must see libstdc++'s operator new and exception calls.
option(DORVI_STATIC_RUNTIME "Link the C++ runtime and ncursesw/tinfo statically (glibc stays shared)" ON)

string(FIND "${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" "-fsanitize" dorvi_sanitizing)
if(dorvi_sanitizing GREATER -1)
  set(DORVI_SANITIZING ON)
else()
  set(DORVI_SANITIZING OFF)
endif()

# dorvi_curses: what links the curses libraries, statically or dynamically.
add_library(dorvi_curses INTERFACE)
if(DORVI_STATIC_RUNTIME)
  find_library(DORVI_NCURSESW_ARCHIVE NAMES libncursesw.a HINTS ${NCURSESW_LIBRARY_DIRS})
  find_library(DORVI_TINFO_ARCHIVE NAMES libtinfo.a HINTS ${NCURSESW_LIBRARY_DIRS})
  if(NOT DORVI_NCURSESW_ARCHIVE OR NOT DORVI_TINFO_ARCHIVE)
    message(FATAL_ERROR "The static ncursesw and tinfo archives (libncursesw.a, libtinfo.a) are missing: "
                        "install the ncursesw development package (Debian: libncurses-dev), or configure "
                        "with -DDORVI_STATIC_RUNTIME=OFF to link them dynamically.")
  endif()
  target_include_directories(dorvi_curses INTERFACE ${NCURSESW_INCLUDE_DIRS})
  target_compile_options(dorvi_curses INTERFACE ${NCURSESW_CFLAGS_OTHER})
  target_link_libraries(dorvi_curses INTERFACE ${DORVI_NCURSESW_ARCHIVE} ${DORVI_TINFO_ARCHIVE} ${CMAKE_DL_LIBS})
else()
  target_link_libraries(dorvi_curses INTERFACE PkgConfig::NCURSESW)
endif()

# Where the linker and C library can, the program's relative relocations are packed (DT_RELR):
# the loader fixes them up from a few hundred bytes instead of reading tens of KB at each start.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" DORVI_HAVE_PACKED_RELOCS)

# dorvi_static_runtime(<target>): links the target's C++ runtime statically when the switch is on
# and no sanitizer is in the build, and leaves out the sections nothing uses (less to map and
# fault in at every start), its relocations packed where they can be.
function(dorvi_static_runtime target)
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
  if(DORVI_HAVE_PACKED_RELOCS)
    target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
  endif()
  if(DORVI_STATIC_RUNTIME AND NOT DORVI_SANITIZING)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
