# zarvo_library(name SOURCES ... DEPS ...): a static library of the project.
function(zarvo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC zarvo_options ${ARG_DEPS})
endfunction()

# zarvo_test(name SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(zarvo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zarvo_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(_sanitizer_env)
  if(ZARVO_SANITIZE)
    # Third-party leaks that are not ours to fix are suppressed by name (cmake/lsan.supp).
    set(_sanitizer_env ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZARVO_TEST=1" TIMEOUT 600 ${_sanitizer_env})
endfunction()

# zarvo_bench(name SOURCES ... DEPS ...): a Google Benchmark executable.
function(zarvo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zarvo_options ${ARG_DEPS} benchmark::benchmark)
endfunction()

# zarvo_add_subfolders(): builds every direct subfolder that has a CMakeLists.txt of its own, in name order.
macro(zarvo_add_subfolders)
  file(GLOB _zarvo_children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _zarvo_children)
  foreach(_zarvo_child ${_zarvo_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_zarvo_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_zarvo_child}/CMakeLists.txt)
      add_subdirectory(${_zarvo_child})
    endif()
  endforeach()
endmacro()
