# shellcheck shell=bash
# with_wine_display BUILD COMMAND [ARG...]: runs COMMAND on a private Xvfb display, with Wine
# pointed at the build folder's own prefix (made once, by the build's wine-run.sh) and one Wine
# server, with its services, serving every program COMMAND starts. Left to itself, the server
# quits as each program ends, and a program started at that moment fails ("Connection reset by
# peer"). The server's process id is in KURSOMAT_WINESERVER_PID, for a benchmark that adds its
# processor time to the program's. The services are started away from COMMAND's output, which a
# caller reading it (CTest, a pipe) would otherwise wait on for as long as they run. The server
# is shut down before the display goes away; the exit status is COMMAND's. With
# KURSOMAT_WINE_PREFIX set, that prefix serves instead of the build folder's own: lanes of tests
# side by side each have their own prefix, server and display (KURSOMAT_DISPLAY_FROM: the display
# number from which a free one is looked for, so that lanes started together do not race for one).
with_wine_display() {
    local build=$1
    shift
    # shellcheck disable=SC2016  # expanded by the inner shell
    WINEDEBUG=-all xvfb-run -a -n "${KURSOMAT_DISPLAY_FROM:-99}" -s '-screen 0 1280x1024x24' bash -c '
        build=$1
        shift
        export KURSOMAT_WINE_PREFIX=${KURSOMAT_WINE_PREFIX:-$build/wineprefix}
        export WINEPREFIX=$KURSOMAT_WINE_PREFIX
        wineserver -k 2>/dev/null
        "$build/wine-run.sh" cmd /c exit </dev/null >/dev/null 2>&1
        wineserver -w  # until the server the prefix was made with is gone
        socket=$(printf "/tmp/.wine-%d/server-%x-%x/socket" "$(id -u)" \
            "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
        wineserver -f -p </dev/null >/dev/null 2>&1 &
        export KURSOMAT_WINESERVER_PID=$!
        for _ in $(seq 50); do [[ -S $socket ]] && break; sleep 0.1; done
        "$build/wine-run.sh" wineboot </dev/null >/dev/null 2>&1
        "$@"
        status=$?
        wineserver -k 2>/dev/null
        wait "$KURSOMAT_WINESERVER_PID"
        exit $status' wine-display "$build" "$@"
}

# The Windows path of a file, through Wine's drive Z:, which is the Linux root.
windows_path() { local path=$1; printf 'Z:%s' "${path//\//\\}"; }
