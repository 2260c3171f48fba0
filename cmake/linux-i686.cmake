# 32-bit Linux build with Debian's g++-multilib, so that the portable code runs where long and
# pointers are 32 bits wide, as on 32-bit Windows. These kernels run no 32-bit program, so the
# tests run under Debian's qemu-i386 (qemu-user); it finds the i386 loader and libraries that
# g++-multilib installs (/lib/ld-linux.so.2, /usr/lib32) on its own.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
# SSE2 arithmetic as in the 32-bit Windows build: x87's wider intermediates would change the
# half-to-even rounding of the period and glide rules. The compiler driver links with these flags
# too, so -m32 reaches the link.
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
find_program(KURSOMAT_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KURSOMAT_QEMU_I386})
