# Test builds only: Debian's googletest needs std::mutex, which the win32 flavour lacks.
include(${CMAKE_CURRENT_LIST_DIR}/mingw32.cmake)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
