#include <windows.h>

#include "program/program.h"
#include "windows/later_system_functions.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // First of all, before a library is loaded on demand: libraries load from the system folder
    // only, and where the system cannot do that, at least not from the current folder.
    kursomat::windows::KeepCurrentFolderOutOfDllSearch();
    return kursomat::windows::RunProgram(instance);
}
