# cmake -DSOURCE_DIR=... -P CheckLayers.cmake: fails naming every include that reaches a folder
# its own folder may not use.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/GameFolders.cmake)
set(problems "")
foreach(folder IN LISTS OFFROAD_CODE_FOLDERS)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(used IN_LIST OFFROAD_CODE_FOLDERS AND NOT used STREQUAL folder
         AND NOT used IN_LIST OFFROAD_USES_${folder})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(APPEND problems "\n  ${shown} includes ${used}/; ${folder}/ may use: "
                               "${OFFROAD_USES_${folder}}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes against the folder order:${problems}")
endif()
