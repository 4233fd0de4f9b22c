# Shared CMake helpers.

# Adds every direct subdirectory of DIR (relative to the current source dir)
# that has a CMakeLists.txt, in name order. Folders are picked up without
# editing a list by hand.
function(pe_add_subdirectories dir)
    set(base ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    if(EXISTS ${base}/CMakeLists.txt)
        add_subdirectory(${base})
        return()
    endif()
    file(GLOB children LIST_DIRECTORIES true ${base}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# pe_add_library(name TYPE STATIC|SHARED DIR dir LIBS ...): a library from
# every .cpp/.h/.ui/.qrc file directly in DIR (default: current dir).
function(pe_add_library name)
    cmake_parse_arguments(A "" "TYPE;DIR" "LIBS" ${ARGN})
    if(NOT A_TYPE)
        set(A_TYPE STATIC)
    endif()
    if(NOT A_DIR)
        set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.h ${A_DIR}/*.ui ${A_DIR}/*.qrc)
    add_library(${name} ${A_TYPE} ${srcs})
    target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# pe_add_test(name SOURCES ... LIBS ... [GUI]) : a Qt Test executable run by CTest.
# Test executables live in tests/ of the build tree, away from the application.
# Each test gets its own application directory and shared-memory key through the
# environment, and its own user configuration (Qt keeps the file dialogs' history
# there), so tests run in parallel without touching each other.
function(pe_add_test name)
    cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${A_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${A_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(work ${CMAKE_BINARY_DIR}/tests/work/${name})
    # Shared-memory keys are machine-wide: tie them to this build tree too.
    string(MD5 tree_hash ${CMAKE_BINARY_DIR})
    string(SUBSTRING ${tree_hash} 0 8 tree_hash)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0;PE_TEST_WORK_DIR=${work};XDG_CONFIG_HOME=${work}/config;PE_SHM_KEY=pe_test_${tree_hash}_${name};PE_BUILD_APP_DIR=${PE_APP_DIR}")
    if(A_TIMEOUT)
        set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT})
    endif()
    if(A_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
    endif()
endfunction()
