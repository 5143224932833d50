# Shared compile settings and the helpers that turn a folder into a library or a test program.
add_library(offroad_options INTERFACE)
target_compile_options(offroad_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
# GCC 12 reports overlapping copies inside std::string concatenation at -O3 that cannot happen
# (its own bug 105329); the warning only ever fires there, so it stays off for GCC.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(offroad_options INTERFACE -Wno-restrict)
endif()
target_include_directories(offroad_options INTERFACE ${PROJECT_SOURCE_DIR})
if(OFFROAD_SANITIZE)
  target_compile_options(offroad_options INTERFACE -fsanitize=address,undefined
                                                   -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(offroad_options INTERFACE -fsanitize=address,undefined)
endif()

# offroad_folder_library(NAME DIR [EXCLUDE subdir...]): every .cpp under DIR becomes one static library.
function(offroad_folder_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/${ex}/")
  endforeach()
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE offroad_options ${ARG_LINK})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC offroad_options ${ARG_LINK})
endfunction()

# offroad_module(NAME DIR LINK libs...): the engine part under DIR, which brings heavy libraries
# with it, built from one set of objects twice: the static library offroad_NAME, which test and
# benchmark programs link in whole, and the module offroad-NAME.so, which the executable opens
# on first use (next to it in the build tree, in lib/offroad when installed). The module takes
# the engine's symbols from the executable, so it links only its own libraries.
function(offroad_module name dir)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  add_library(offroad_${name}_objects OBJECT ${sources})
  set_target_properties(offroad_${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(offroad_${name}_objects PRIVATE offroad_engine ${ARG_LINK})
  add_library(offroad_${name} STATIC $<TARGET_OBJECTS:offroad_${name}_objects>)
  target_link_libraries(offroad_${name} PUBLIC offroad_engine ${ARG_LINK})
  add_library(offroad-${name} MODULE $<TARGET_OBJECTS:offroad_${name}_objects>)
  set_target_properties(offroad-${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY
                                                    ${PROJECT_BINARY_DIR}/app)
  target_link_libraries(offroad-${name} PRIVATE offroad_options ${ARG_LINK})
  install(TARGETS offroad-${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/offroad)
endfunction()

# offroad_test_program(DIR [ENVIRONMENT VAR=VALUE...]): every .cpp under tests/DIR becomes one
# GoogleTest program.
function(offroad_test_program dir)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${dir}")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE offroad_testing GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
