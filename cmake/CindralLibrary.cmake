# cindral_library(NAME DIRS dir... LINKS target...)
# Gathers every source below the given directories into one library: static, or shared when
# CINDRAL_SHARED_LIBS is on. A library whose directories hold no source yet is an interface
# library, so targets can link it before the first file lands. Each library compiles the common
# outside headers once (cmake/CindralPrecompiled.h).
function(cindral_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.h")
    list(APPEND sources ${found})
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${name} ${CINDRAL_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/CindralPrecompiled.h")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
endfunction()
