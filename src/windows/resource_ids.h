#pragma once
// Resource ids, shared by the resource script and the code.

// The program's icon; the lowest id, so that Explorer shows it for the executable.
#define KURSOMAT_ICON_PROGRAM 1
// The tray pictures stoppedIcon (stopped) and runningIcon (running).
#define KURSOMAT_ICON_STOPPED 101
#define KURSOMAT_ICON_RUNNING 102
