# Builds the user's manual (docs/manual) into the program folder's "manual":
# its Web Help and CHM file, built by the program itself, and the map of its
# context numbers (contexts.txt, "number=page") by which the program opens a
# window's topic. Run by the build as
#   cmake -DORIVEL=... -DSOURCE=docs/manual -DWORK=... -DTARGET=bin/manual -P build-manual.cmake
# The manual is built in a copy in WORK, since a build writes beside its project
# folder.

foreach(variable ORIVEL SOURCE WORK TARGET)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "build-manual.cmake needs -D${variable}=...")
  endif()
endforeach()

set(project_folder "${WORK}/orivel")
file(REMOVE_RECURSE "${WORK}")
file(COPY "${SOURCE}/" DESTINATION "${project_folder}")

# --verbose builds without a window, also where a display exists.
execute_process(
  COMMAND "${ORIVEL}" "${project_folder}/orivel.ovp" /hw --verbose
  OUTPUT_FILE "${WORK}/build.log"
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Building the manual failed (${result}): ${errors}\nSee ${WORK}/build.log")
endif()

set(output "${project_folder}_output")
file(REMOVE_RECURSE "${TARGET}")
file(MAKE_DIRECTORY "${TARGET}")
file(COPY "${output}/WebHelp" DESTINATION "${TARGET}")
file(COPY "${output}/HTML Help/orivel.chm" DESTINATION "${TARGET}")

# The map: each topic's context number with its page, from the project file
# (UTF-16, keys "TitleList.ContextNumber.N" and "TitleList.Url.N").
cmake_policy(SET CMP0007 NEW)
file(STRINGS "${project_folder}/orivel.ovp" lines ENCODING UTF-16LE)
set(numbered "")
foreach(line IN LISTS lines)
  if(line MATCHES "^TitleList\\.Url\\.([0-9]+)=(.*)$")
    string(REPLACE "\\" "/" url_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^TitleList\\.ContextNumber\\.([0-9]+)=([0-9]+)$")
    set(context_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    list(APPEND numbered ${CMAKE_MATCH_1})
  endif()
endforeach()
set(map "")
foreach(n IN LISTS numbered)
  if(NOT "${url_${n}}" STREQUAL "")
    string(APPEND map "${context_${n}}=${url_${n}}\n")
  endif()
endforeach()
file(WRITE "${TARGET}/contexts.txt" "${map}")
