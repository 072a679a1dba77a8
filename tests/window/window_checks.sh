# Sourced by the window tests that look at the game's window $win and photograph the screen into
# $out; each defines fail MESSAGE, which must not return.

# Sets win to the game's window once it is up; fails when the game (PID) exits first.
find_window() {
    win=
    for _ in $(seq 100); do
        win=$(xdotool search --name "Brick Town" 2>/dev/null | head -n 1) && [[ -n $win ]] && return 0
        kill -0 "$1" 2>/dev/null || fail "the game exited before its window came up"
        sleep 0.1
    done
    fail "no window came up"
}

# The window's own area in screen coordinates, "X,Y WxH", inside any frame a manager gave it.
geometry() {
    xwininfo -id "$win" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x "," y " " w "x" h }'
}

expect_geometry() {
    local want=$1 what=$2 got
    # A window manager's part may take a moment.
    for _ in $(seq 30); do
        got=$(geometry)
        [[ $got == "$want" ]] && return 0
        sleep 0.1
    done
    fail "$what: the window is at $got, not $want"
}

# Keeps the pointer on the window: a window the pointer leaves loses the focus, and the game,
# sent to the background, stops drawing.
point_at() {
    xdotool mousemove "$1" "$2"
    sleep 1
}

photo() {
    import -window root "$out/$1.png"
}

pixel() {
    convert "$out/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:
}

# The town's start button has its green face at (X, Y) of the photo.
expect_button() {
    local r g b
    read -r r g b <<<"$(pixel "$1" "$2" "$3")"
    ((g > r + 60 && g > b + 15)) ||
        fail "$1: no start button at $2,$3 (rgb $r $g $b): the picture does not fit the window"
}

# Something of the background, not the bare black screen, at (X, Y) of the photo.
expect_background() {
    local r g b
    read -r r g b <<<"$(pixel "$1" "$2" "$3")"
    ((r + g + b > 120)) || fail "$1: black at $2,$3: the background does not reach the edge"
}
