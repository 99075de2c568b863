# The check that keeps each platform layer to the layers below it, on a tree of one file per case.
#   cmake -DCHECK=<CheckLayerIncludes.cmake> -DWORK=<scratch folder> -P LayerIncludes_test.cmake
cmake_minimum_required(VERSION 3.25)

# layer | the layers it may use | the include line | "ok", or what the check must report
set(cases
    "window|base|#include \"platform/base/IString.h\"|ok"
    "window|base|#include \"platform/window/IEvent.h\"|ok"
    "window|base|#include <vector>|ok"
    "base||#include \"platform/window/WindowSystem.h\"|platform/base/Probe.h includes platform/window/WindowSystem.h"
    "sound|base|#include \"platform/window/PmTypes.h\"|platform/sound/Probe.h includes platform/window/PmTypes.h"
    "controls|window,base|  #  include <platform/fltk/FltkPeer.h>|platform/controls/Probe.h includes platform/fltk/FltkPeer.h"
    "window|base|#include \"../controls/IListBox.h\"|includes ../controls/IListBox.h (not by its layer's folder)")

set(failures "")
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 layer)
  list(GET fields 1 uses)
  list(GET fields 2 line)
  list(GET fields 3 expected)
  set(folder ${WORK}/${number}/${layer})
  file(REMOVE_RECURSE ${WORK}/${number})
  file(WRITE ${folder}/Probe.h "#pragma once\n\n${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DUSES=${uses} -DFOLDER=${folder}
                          -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE report)
  if(expected STREQUAL "ok")
    if(NOT result EQUAL 0)
      string(APPEND failures "\n${layer} may use '${uses}', yet '${line}' was refused:\n${report}")
    endif()
  else()
    string(FIND "${report}" "${expected}" found)
    if(result EQUAL 0 OR found EQUAL -1)
      string(APPEND failures "\n${layer} may use '${uses}', yet '${line}' was not reported as "
                             "'${expected}':\n${report}")
    endif()
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
