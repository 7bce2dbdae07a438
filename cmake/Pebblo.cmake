# pebblo_library(NAME SOURCES ... DEPS ...): one library per src/ folder,
# its files listed in the folder's CMakeLists.txt.
function(pebblo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# pebblo_tests(label [GUI] DEPS ... [ENV ...] [RESOURCE_LOCK name]): one test program per
# test_*.cpp in the folder, so that a broken test file does not hide the others;
# tests sharing a resource (a port) run one at a time.
function(pebblo_tests label)
  cmake_parse_arguments(ARG "GUI" "RESOURCE_LOCK" "DEPS;ENV" ${ARGN})
  set(_lock)
  if(ARG_RESOURCE_LOCK)
    set(_lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  set(_main pebblo_test_main)
  if(ARG_GUI)
    set(_main pebblo_test_main_gui)
  endif()
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  file(GLOB _support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support_*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    set(_exe ${label}_${_n})
    add_executable(${_exe} ${_t} ${_support})
    target_include_directories(${_exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${_exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock ${_main})
    target_compile_definitions(${_exe} PRIVATE
      PEBBLO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
      PEBBLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      PEBBLO_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # A program may name a lock of its own (PEBBLO_TEST_LOCK_<program>).
    set(_own_lock ${_lock})
    if(DEFINED PEBBLO_TEST_LOCK_${_exe})
      set(_own_lock RESOURCE_LOCK ${PEBBLO_TEST_LOCK_${_exe}})
    endif()
    gtest_discover_tests(${_exe} TEST_PREFIX "${label}." PROPERTIES LABELS ${label}
                         ENVIRONMENT "${ARG_ENV}" ${_own_lock} DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
