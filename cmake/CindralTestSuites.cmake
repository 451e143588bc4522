# cindral_add_gtest(TARGET [PER_TEST] ENVIRONMENT var=value... [LABELS label...])
# Registers a GoogleTest executable with CTest, one CTest test per test suite: most of a test
# process's time is its start-up (loading the sanitised game libraries), so a suite's tests share
# one process. PER_TEST keeps one process per test for executables whose tests leave state
# behind for the next one in the same process. The list is read from the executable when CTest
# starts, and only again once the executable has been rebuilt. With CINDRAL_TEST_SHARD_SIZE set,
# an executable runs in shards of about that many tests instead, fewer processes still.
set(CINDRAL_TEST_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CindralListSuites.cmake")

function(cindral_add_gtest target)
  cmake_parse_arguments(ARG "PER_TEST" "" "ENVIRONMENT;LABELS" ${ARGN})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  if(ARG_PER_TEST)
    set(split "test")
  elseif(CINDRAL_TEST_SHARD_SIZE GREATER 0)
    set(split "shard")
  else()
    set(split "suite")
  endif()
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(cindral_exe \"$<TARGET_FILE:${target}>\")
set(cindral_target \"${target}\")
set(cindral_list_file \"${list_file}\")
set(cindral_split \"${split}\")
set(cindral_environment \"${ARG_ENVIRONMENT}\")
set(cindral_labels \"${ARG_LABELS}\")
set(cindral_shard_size \"${CINDRAL_TEST_SHARD_SIZE}\")
set(cindral_working_dir \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${CINDRAL_TEST_SUITES_SCRIPT}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
