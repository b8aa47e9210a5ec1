# Journeys of the real program run in lanes: scripts/test.sh prepares a few environments (display,
# Wine prefix, settings) and runs as many journeys at once, each taking a free lane (lib.sh), so every
# journey runs alone in its lane while the lanes run side by side. A journey with no entry in tests/times.txt (a new one)
# gets the default cost and lands in whichever lane is free; the measured times only order the
# journeys, longest first, so the lanes end together.
set(ORVELLE_TIMES_FILE ${CMAKE_SOURCE_DIR}/tests/times.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ORVELLE_TIMES_FILE})
file(STRINGS ${ORVELLE_TIMES_FILE} orvelle_times REGEX "^[a-z]")

function(orvelle_lane_test name)
  set(cost 30)
  foreach(line ${orvelle_times})
    if(line MATCHES "^${name}[ \t]+([0-9]+)")
      set(cost ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_tests_properties(${name} PROPERTIES COST ${cost})
endfunction()
