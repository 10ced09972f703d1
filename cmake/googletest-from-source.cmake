# No GoogleTest is installed for a cross-compiling target: build it from the
# sources that Debian's libgtest-dev ships, with the targets GTest::gtest and
# GTest::gtest_main that find_package(GTest) would provide.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# GoogleTest uses the Windows threading primitives on Windows.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL)
