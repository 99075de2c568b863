# Fails when a file of a platform layer includes a platform header from a layer it may not use.
#
#   cmake -DLAYER=window -DUSES=base -DFOLDER=<the layer's folder> -P CheckLayerIncludes.cmake
#
# USES names the layers below LAYER that it may include, separated by commas (platform/CMakeLists.txt
# holds the table); a layer may always include its own headers. Headers are included by their folder
# from the source root ("platform/base/IString.h"), so a header's layer is the folder after
# "platform/"; an include that climbs out with "../" is refused, as it would get round the rule.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" allowed "${USES}")
list(APPEND allowed ${LAYER})
set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")

file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(wrong "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  file(STRINGS ${file} lines REGEX "${include_line}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_line}" ignored "${line}")
    set(header "${CMAKE_MATCH_1}")
    if(header MATCHES "^platform/([^/]+)/")
      if(NOT CMAKE_MATCH_1 IN_LIST allowed)
        string(APPEND wrong "\n  platform/${LAYER}/${name} includes ${header}")
      endif()
    elseif(header MATCHES "^platform/|\\.\\./")
      string(APPEND wrong "\n  platform/${LAYER}/${name} includes ${header} (not by its layer's folder)")
    endif()
  endforeach()
endforeach()

if(wrong)
  string(REPLACE ";" ", " allowed_text "${allowed}")
  message(FATAL_ERROR "The platform layer '${LAYER}' may include only ${allowed_text}:${wrong}\n"
                      "The layers and what each may use are in platform/CMakeLists.txt.")
endif()
