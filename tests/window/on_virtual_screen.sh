# Sourced by the window tests. on_virtual_screen NAME SCREEN SCRIPT EXE OUTDIR: checks the
# arguments, then runs SCRIPT again as `SCRIPT --inside EXE OUTDIR DATADIR` on a virtual X screen
# of SCREEN (WxHxDEPTH) with a fresh save directory, and on failure shows the end of the game's
# log, OUTDIR/NAME.log.
on_virtual_screen() {
    local name=$1 screen=$2 script=$3
    shift 3
    if (($# != 2)); then
        echo "usage: $script BRICKTOWN_EXE OUTDIR" >&2
        exit 2
    fi
    local exe out data status=0
    exe=$(realpath "$1")
    mkdir -p "$2"
    out=$(realpath "$2")
    data=$(mktemp -d)
    # shellcheck disable=SC2064  # the directory is fixed now, on purpose
    trap "rm -rf '$data'" EXIT
    # -noreset: the X server would otherwise reset when its last client leaves, and a game
    # started again at that moment finds no display.
    xvfb-run -a -s "-noreset -screen 0 $screen" "$script" --inside "$exe" "$out" "$data" ||
        status=$?
    if ((status != 0)); then
        echo "--- game output" >&2
        tail -n 20 "$out/$name.log" >&2 || true
        exit 1
    fi
}
