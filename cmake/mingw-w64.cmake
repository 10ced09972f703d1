# Cross-builds the libraries as 64-bit Windows DLLs with mingw-w64 and runs
# every test executable under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model: GoogleTest needs std::mutex, which the win32 model
# of gcc 12 lacks.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in statically: a DLL needs nothing
# beside it but the system DLLs, and the test executables run under Wine
# without a path to the MinGW runtime. The DLLs are linked stripped (-s): the
# debug sections and symbol table that the static runtime brings along double
# their size and serve no caller, which finds the functions by their exports.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -s")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs each test (and gtest_discover_tests lists them) through Wine.
# Debian 12 installs the 64-bit loader outside PATH, as /usr/lib/wine/wine64.
find_program(WINE64 NAMES wine64 wine PATHS /usr/lib/wine /usr/lib64/wine
             NO_CMAKE_FIND_ROOT_PATH)
find_program(MINGW_CXX ${CMAKE_CXX_COMPILER} NO_CMAKE_FIND_ROOT_PATH)
# A missing tool is reported with the package that brings it. (CMake then adds
# that it found no build program: it stops before it looks for Ninja.)
set(missing_packages "")
if(NOT MINGW_CXX)
  list(APPEND missing_packages g++-mingw-w64-x86-64-posix)
endif()
if(NOT WINE64)
  list(APPEND missing_packages wine64)
endif()
if(missing_packages)
  list(JOIN missing_packages " " missing_packages)
  message(FATAL_ERROR "The windows preset needs the Debian packages "
    "${missing_packages}: apt-get install ${missing_packages} "
    "(or run tools/install-prerequisites)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE64})
