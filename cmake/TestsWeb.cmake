# The unit tests of the browser build: programs that Node runs on the machine's own files. GoogleTest
# is built with them from the sources of Debian's googletest package, without threads, as the
# programs have none.
find_path(GOOGLETEST_SOURCES googlemock/CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(gtest_disable_pthreads ON)
set(INSTALL_GTEST OFF)
add_subdirectory(${GOOGLETEST_SOURCES} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

set(NODE_TEST_LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/node-navigator.js)
# NODERAWFS gives the program the machine's files, where the tests make their folders. The stack is
# the desktop's 8 MB, and the heap grows as the tests need. The code is compiled as the site's is,
# but linked at -O1: the tests run as fast, and a link takes a quarter of the time.
set(NODE_TEST_LINK_OPTIONS
    -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
    -sTOTAL_STACK=8388608 --pre-js ${NODE_TEST_LINK_DEPENDS} -O1)
