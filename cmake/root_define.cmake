# ORVELLE_ROOT (the source tree's absolute path) goes only to the test sources that name it: on every
# other file the compile line is the same in any clone, so the compiler cache serves another clone.
function(orvelle_root_define)
  foreach(source ${ARGN})
    file(STRINGS ${source} uses REGEX "ORVELLE_ROOT" LIMIT_COUNT 1)
    if(uses)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ORVELLE_ROOT="${ORVELLE_ROOT}")
    endif()
  endforeach()
endfunction()
