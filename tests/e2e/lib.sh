# Helpers for end-to-end runs: a private Xvfb with openbox, the program under
# test, waiting for windows by name, real input through xdotool, and a cleanup that
# leaves no process behind, pass or fail. Sourced by the test_*.sh scripts.
set -euo pipefail

PROGRAM=${1:?usage: $0 path/to/mosaikon}
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
APP_PID=
# Settings, recent files and recovery files of this run only, never the user's or
# another run's.
export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/config" XDG_STATE_HOME="$E2E_TMP/home/state"
mkdir -p "$HOME"

e2e_cleanup() {
    local pid
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    cat "$E2E_TMP/app.log" >&2 2>/dev/null || true
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "${E2E_SHOT_ON_FAIL:-/tmp/mosaikon-e2e-failure.png}" 2>/dev/null &&
            echo "screenshot: ${E2E_SHOT_ON_FAIL:-/tmp/mosaikon-e2e-failure.png}" >&2
    fi
    exit 1
}

# start_x [tool...]: starts Xvfb on a free display (of the size E2E_SCREEN, 1280 x 1024
# by default) and openbox on it; exits 77 (skip) when Xvfb or another tool the run
# needs is missing.
start_x() {
    local tool number
    for tool in Xvfb openbox xdotool xwininfo xprop "$@"; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    for number in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
        # -noreset: a server that resets when its last client leaves refuses the next
        # one for a moment, and the probes below are such clients.
        Xvfb ":$number" -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$E2E_TMP/xvfb.log" 2>&1 &
        E2E_PIDS+=($!)
        export DISPLAY=":$number"
        if x_server_ours "$number" "$!"; then
            openbox >"$E2E_TMP/openbox.log" 2>&1 &
            E2E_PIDS+=($!)
            wait_window_manager
            return 0
        fi
        kill "${E2E_PIDS[-1]}" 2>/dev/null || true
    done
    fail "no X display could be started"
}

# x_server_ours <display number> <Xvfb's pid>: the server answers and the display's lock
# names our Xvfb; a run started at the same moment may have taken the number first.
x_server_ours() {
    local _
    for _ in $(seq 100); do
        kill -0 "$2" 2>/dev/null || return 1
        if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$2" ] &&
            xdotool getmouselocation >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# Openbox announces itself on the root window once it manages windows.
wait_window_manager() {
    local _
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# start_app [folder [argument...]]: starts the program in the working folder given
# (default: the temporary folder) with the arguments given.
start_app() {
    local folder=${1:-$E2E_TMP}
    [ $# -gt 0 ] && shift
    (cd "$folder" && exec "$PROGRAM" "$@") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
}

# wait_window <exact title regex> [seconds]: prints the id of the visible window.
wait_window() {
    local pattern=$1 seconds=${2:-10} id
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window named '$pattern' within ${seconds}s"
}

# wait_gone <title regex> [seconds]
wait_gone() {
    local pattern=$1 seconds=${2:-10}
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$pattern' still shown after ${seconds}s"
}

window_title() { xdotool getwindowname "$1"; }

# wait_title <window id> <expected title> [seconds]
wait_title() {
    local id=$1 expected=$2 seconds=${3:-10}
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        [ "$(window_title "$id")" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "title is '$(window_title "$id")', expected '$expected'"
}

# The screen position of the window's client area (below the frame), as X Y.
# xwininfo, because xdotool's geometry adds the frame's offset a second time.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'
}

# The size of the window's client area, as WIDTH HEIGHT.
window_size() {
    xwininfo -id "$1" | awk '/^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print w, h}'
}

# menu_bar_height <window id> <height of the client area below the menu bar>
menu_bar_height() {
    local width height
    read -r width height < <(window_size "$1")
    echo $((height - $2))
}

# pointer_to <x> <y>: moves the pointer to the screen position and waits until it is
# there; xdotool's --sync would wait in vain when it is there already.
pointer_to() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# click_client <window id> <x> <y> [button]: a real click at client coordinates,
# counted from the top-left of the client area of a Qt window including its menu bar.
click_client() {
    local id=$1 x=$2 y=$3 button=${4:-1} ox oy
    read -r ox oy < <(client_origin "$id")
    pointer_to $((ox + x)) $((oy + y))
    xdotool click "$button"
    sleep 0.15
}

# move_client <window id> <x> <y>: the pointer moves there without a click.
move_client() {
    local id=$1 x=$2 y=$3 ox oy
    read -r ox oy < <(client_origin "$id")
    pointer_to $((ox + x)) $((oy + y))
    sleep 0.1
}

key_to() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers "$@"
    sleep 0.15
}

# answer_file_dialog <title> <path>: types the full path over whatever the file name box
# of Qt's file dialog, which has the focus, offers, and accepts it. Give names that start
# unlike the folder's other files: Return would take the completer's proposal instead.
answer_file_dialog() {
    local dialog
    dialog=$(wait_window "^$1\$")
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Return
    wait_gone "^$1\$"
}

# shot_window <window id> <png>: the client area, menu bar included, as the user sees it.
shot_window() { import -window "$1" "$2" || fail "no screenshot of window $1"; }

# shot_framed <window id> <png>: the window with the frame the window manager drew.
shot_framed() {
    local ox oy width height left right top bottom
    read -r ox oy < <(client_origin "$1")
    read -r width height < <(window_size "$1")
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    import -window root -crop "$((width + left + right))x$((height + top + bottom))+$((ox - left))+$((oy - top))" \
        +repage "$2" || fail "no screenshot of window $1"
}

# pixel_of <png> <x> <y>: the pixel's colour as #RRGGBB.
pixel_of() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }

# menu_to <window id> <access key...>: opens a menu of the menu bar with Alt and the
# first access key, then walks down with the others.
menu_to() {
    local id=$1 first=$2 key
    shift 2
    key_to "$id" "alt+$first"
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
}

# wait_exit <seconds>: the program ended on its own.
wait_exit() {
    local seconds=${1:-10}
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        kill -0 "$APP_PID" 2>/dev/null || { APP_PID=; return 0; }
        sleep 0.1
    done
    fail "the program still runs after ${seconds}s"
}

# wait_file <path> <size> [seconds]
wait_file() {
    local path=$1 size=$2 seconds=${3:-10}
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        [ -f "$path" ] && [ "$(stat -c %s "$path")" = "$size" ] && return 0
        sleep 0.1
    done
    fail "$path is missing or not $size bytes"
}

# hex_of <file> <offset> <count>: the bytes as lower-case hex pairs separated by blanks.
hex_of() { od -An -tx1 -v -j "$2" -N "$3" "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# same_picture <machine frame> <png>: the frame's 320 x 200 screen from (32, 40) and the
# designer's picture show the same pixels, each colour of one a colour of the other.
same_picture() {
    local pairs
    pairs=$(paste -d ' ' \
        <(convert "$1" -crop 320x200+32+40 +repage -depth 8 txt:- | tail -n +2 | grep -o '#[0-9A-F]\{6\}') \
        <(convert "$2" -depth 8 txt:- | tail -n +2 | grep -o '#[0-9A-F]\{6\}') | sort -u)
    [ "$(wc -l <<<"$pairs")" -eq "$(cut -d ' ' -f 1 <<<"$pairs" | sort -u | wc -l)" ] &&
        [ "$(wc -l <<<"$pairs")" -eq "$(cut -d ' ' -f 2 <<<"$pairs" | sort -u | wc -l)" ] &&
        [ "$(wc -l <<<"$pairs")" -ge 2 ]
}
