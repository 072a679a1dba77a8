# Sourced by the window tests. quit_within PID: waits up to 5 s for the game to end after it was
# told to quit; a game still running then is killed and the call fails.
quit_within() {
    local pid=$1
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    return 1
}
