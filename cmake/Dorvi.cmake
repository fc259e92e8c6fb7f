# Helpers shared by every folder's CMakeLists.

# All eight programs land side by side in one folder, as they do in a program directory.
set(DORVI_PROGRAM_DIR ${CMAKE_BINARY_DIR}/programs)

# dorvi_program(<name> <entry library> <main source>)
function(dorvi_program name lib main_source)
  add_executable(${name} ${main_source})
  target_link_libraries(${name} PRIVATE ${lib} dorvi_runtime)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${DORVI_PROGRAM_DIR})
  dorvi_static_runtime(${name})
endfunction()

# dorvi_test(<name> SOURCES ... LIBS ...): a GoogleTest executable whose every case
# runs under CTest with a timeout, so that a test waiting for input fails instead of hanging.
# A case that GTEST_SKIPs is reported by CTest as skipped, not passed.
function(dorvi_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    DORVI_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DORVI_PROGRAM_DIR="${DORVI_PROGRAM_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 30
    PROPERTIES TIMEOUT ${T_TIMEOUT} SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# dorvi_benchmark(<name> SOURCES ... LIBS ... [DEFINITIONS ...] [DEPENDS ...]): built when Google
# Benchmark is present; never run by CTest. DEPENDS names targets built before it (programs it starts).
function(dorvi_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS;DEFINITIONS;DEPENDS" ${ARGN})
  if(benchmark_FOUND)
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    if(B_DEFINITIONS)
      target_compile_definitions(${name} PRIVATE ${B_DEFINITIONS})
    endif()
    if(B_DEPENDS)
      add_dependencies(${name} ${B_DEPENDS})
    endif()
  endif()
endfunction()

# dorvi_library(<name> <folder> [DEPS ...]): a static library of every .cpp of the folder
# (not its subfolders) except main.cpp, which is a program's entry point.
function(dorvi_library name folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()
