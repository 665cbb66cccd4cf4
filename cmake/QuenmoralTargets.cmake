# Every subsystem is one library made of the sources in its folder tree, so a
# new file joins the build without editing any list.
function(qm_library name)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LINK" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# Each folder under tests/<subsystem>/ is one test executable registered with
# CTest; its tests run from the folder's own working directory in the build,
# and whatever they keep for looking at afterwards goes there
# (QM_TEST_WORK_DIR), wherever the program is started from.
function(qm_test_folders subsystem)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(group_dir IN LISTS groups)
    if(NOT IS_DIRECTORY ${group_dir})
      continue()
    endif()
    get_filename_component(group ${group_dir} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${group_dir}/*.cpp)
    if(NOT sources)
      continue()
    endif()
    set(target test_${subsystem}_${group})
    add_executable(${target} ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${group_dir})
    target_link_libraries(${target} PRIVATE ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      QM_TEST_SOURCE_DIR="${group_dir}"
      QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      QM_BINARY_DIR="${PROJECT_BINARY_DIR}")
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${group}.work)
    file(MAKE_DIRECTORY ${workdir})
    target_compile_definitions(${target} PRIVATE QM_TEST_WORK_DIR="${workdir}")
    add_test(NAME ${subsystem}.${group} COMMAND ${target} WORKING_DIRECTORY ${workdir})
  endforeach()
endfunction()
