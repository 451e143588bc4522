# Run at build time (cmake -P): makes OUT a copy of the shipped content folder with the tests'
# own content folder laid over it, so the tests read one content folder holding both while the
# game's own folder holds only what ships. Only what changed is copied; what left either source
# leaves the copy.
foreach(var SHIPPED EXTRA OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CindralMergeContent: ${var} is not set")
  endif()
endforeach()

set(wanted "")
foreach(source IN ITEMS "${SHIPPED}" "${EXTRA}")
  file(GLOB_RECURSE files RELATIVE "${source}" "${source}/*")
  foreach(rel IN LISTS files)
    list(APPEND wanted "${rel}")
    # The tests' folder wins where both hold a file.
    set(from_${rel} "${source}/${rel}")
    set(keep_${rel} TRUE)
  endforeach()
endforeach()
list(REMOVE_DUPLICATES wanted)

foreach(rel IN LISTS wanted)
  get_filename_component(dir "${OUT}/${rel}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${from_${rel}}" "${OUT}/${rel}" ONLY_IF_DIFFERENT)
endforeach()

file(GLOB_RECURSE present RELATIVE "${OUT}" "${OUT}/*")
foreach(rel IN LISTS present)
  if(NOT keep_${rel})
    file(REMOVE "${OUT}/${rel}")
  endif()
endforeach()
