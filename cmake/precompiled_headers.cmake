# Precompiled headers: the outside headers that every file parses (cmake/pch) are compiled once
# per build instead of once per file, which takes the most of the suite's compile time away. A
# file still includes what it uses; -DTRUCK_PCH=OFF builds without them, as a check of that.
option(TRUCK_PCH "Compile the outside headers once, as precompiled headers" ON)

# ccache caches a compilation that uses a precompiled header only when told to overlook what it
# cannot see through one (macros, time stamps); otherwise it compiles every such file anew.
if(TRUCK_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# truck_precompiled_headers(LIBRARIES target... TESTS target...): the libraries share one header
# and the test programs another, since each group is compiled with the same flags.
function(truck_precompiled_headers)
  if(NOT TRUCK_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "" "" "LIBRARIES;TESTS" ${ARGN})
  foreach(group LIBRARIES TESTS)
    if(group STREQUAL LIBRARIES)
      set(header ${CMAKE_SOURCE_DIR}/cmake/pch/outside_headers.h)
    else()
      set(header ${CMAKE_SOURCE_DIR}/cmake/pch/test_headers.h)
    endif()
    set(first "")
    foreach(target ${PCH_${group}})
      if(NOT TARGET ${target})
        continue()
      endif()
      # GCC forgets that what comes through a precompiled header is a system header, and so
      # reports the standard library's own false findings on std::string's inlined copies, which
      # it keeps quiet in a plain build. These three warnings look only at such copies and
      # bounds; the sanitizer builds still check ours at run time.
      target_compile_options(
        ${target} PRIVATE
        $<$<CXX_COMPILER_ID:GNU>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>)
      if(NOT first)
        set(first ${target})
        target_precompile_headers(${target} PRIVATE ${header})
      else()
        target_precompile_headers(${target} REUSE_FROM ${first})
      endif()
    endforeach()
  endforeach()
endfunction()
