# The cross build for Windows with Debian's mingw-w64 in the posix thread model (the win32 model
# lacks std::mutex, which GoogleTest needs), for the processor and triplet the including
# toolchain file sets in CMAKE_SYSTEM_PROCESSOR and KURSOMAT_MINGW_TRIPLET.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${KURSOMAT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KURSOMAT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KURSOMAT_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KURSOMAT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
