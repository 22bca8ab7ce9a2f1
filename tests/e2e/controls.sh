# Where the controls of the main window and the screen designer sit in their client
# areas, and the few gestures that use them. Sourced after lib.sh. Positions are those
# of the layout, multiplied by SCALE when the program runs with QT_SCALE_FACTOR.

SCALE=${SCALE:-1}

# wait_main: waits for the main window; sets MAIN (its id) and MAIN_BAR (the height of
# its menu bar, above the 428 x 292 client area of the layout).
wait_main() {
    MAIN=$(wait_window '^Mosaikon V2\.0 - ')
    MAIN_BAR=$(menu_bar_height "$MAIN" $((SCALE * 292)))
}

# zoom_x <column> [offset], zoom_y <row> [offset]: a point of a character pixel in the
# zoomed view, which starts at (10, 26) inside its sunken frame; the centre by default.
zoom_x() { echo $((SCALE * (10 + 16 * $1 + ${2:-8}))); }
zoom_y() { echo $((MAIN_BAR + SCALE * (26 + 16 * $1 + ${2:-8}))); }

# click_pixel <column> <row> [button]
click_pixel() { click_client "$MAIN" "$(zoom_x "$1")" "$(zoom_y "$2")" "${3:-1}"; }

# pick_char <code>: a click on the character's cell of the sheet, which starts at (162, 26).
pick_char() { click_client "$MAIN" "$(sheet_x "$1")" "$(sheet_y "$1")"; }

# sheet_x <code> [offset], sheet_y <code> [offset]: a point of the character's cell.
sheet_x() { echo $((SCALE * (162 + 16 * ($1 % 16) + ${2:-8}))); }
sheet_y() { echo $((MAIN_BAR + SCALE * (26 + 16 * ($1 / 16) + ${2:-8}))); }

# open_designer: the "Screen designer" button; sets DESIGNER and DESIGNER_BAR.
open_designer() {
    click_client "$MAIN" $((SCALE * 72)) $((MAIN_BAR + SCALE * 268))
    DESIGNER=$(wait_window '^Screen designer - ')
    DESIGNER_BAR=$(menu_bar_height "$DESIGNER" $((SCALE * 516)))
}

# The designer's tool bar lies along its right edge, outside the 659 x 516 layout: one
# column of buttons with 16 x 16 icons, 32 pixels wide with the buttons' and the bar's
# margins. Its icons' ink is this dark grey.
DESIGNER_TOOL_BAR_WIDTH=32
TOOL_ICON_INK='#202020'

# cell_x <column> [offset], cell_y <row> [offset]: a point of a cell of the designer's
# screen picture, which starts at (10, 10) inside its sunken frame.
cell_x() { echo $((SCALE * (10 + 16 * $1 + ${2:-8}))); }
cell_y() { echo $((DESIGNER_BAR + SCALE * (10 + 16 * $1 + ${2:-8}))); }

# to_cell <column> <row>: the pointer enters the cell, which makes it the one that
# clicks and keys act on.
to_cell() { move_client "$DESIGNER" "$(cell_x "$1")" "$(cell_y "$2")"; }

# click_cell <column> <row> [button]
click_cell() {
    to_cell "$1" "$2"
    click_client "$DESIGNER" "$(cell_x "$1")" "$(cell_y "$2")" "${3:-1}"
}

# key_cell <column> <row> <key>
key_cell() {
    to_cell "$1" "$2"
    key_to "$DESIGNER" "$3"
}

# drag_cells <from column> <from row> <to column> <to row> [modifier]: the left button
# held from one cell to another, the modifier (such as shift) held at the release.
drag_cells() {
    to_cell "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    to_cell "$3" "$4"
    to_cell "$3" "$4"
    if [ -n "${5:-}" ]; then
        xdotool keydown "$5"
        xdotool mouseup 1
        xdotool keyup "$5"
    else
        xdotool mouseup 1
    fi
    sleep 0.15
}

# answer_yes: the "Confirm" box is answered Yes.
answer_yes() {
    local box
    box=$(wait_window '^Confirm$')
    key_to "$box" y
    wait_gone '^Confirm$'
}

# The character and background colour panels at x = 40 and 88, in the "Colors" group.
CHAR_COLOR_PANEL=40
BACK_COLOR_PANEL=88

# open_picker <panel x>: sets PICKER, the colour picker opened from that panel.
open_picker() {
    click_client "$DESIGNER" $((SCALE * $1)) $((DESIGNER_BAR + SCALE * (416 + 24 + 16)))
    PICKER=$(wait_window '^Color$')
}

# click_swatch <palette index>: the picker's swatches run in 16 hues by 8 luminances.
click_swatch() { click_client "$PICKER" $((SCALE * (8 + 24 * ($1 % 16) + 10))) $((SCALE * (24 + 24 * ($1 / 16) + 10))); }

# accept_swatch <palette index>: in the open picker, the swatch of the index, then Ok.
accept_swatch() {
    click_swatch "$1"
    click_client "$PICKER" $((SCALE * (232 + 37))) $((SCALE * (232 + 12)))
    wait_gone '^Color$'
}

# pick_color <panel x> <palette index>: the panel's picker, the swatch of the index, Ok.
pick_color() {
    open_picker "$1"
    accept_swatch "$2"
}

# left_from_key_set <position>: the left button takes that character of the keyboard set.
left_from_key_set() { click_client "$DESIGNER" $((SCALE * (128 + 10 + 16 * $1 + 8))) $((DESIGNER_BAR + SCALE * (416 + 42 + 8))); }

# choose_left <code>: Edit > Choose characters... (the whole set, or on a map the tiles,
# in 16 rows of 16 cells inside a sunken frame at (8, 8)), a left click on the character
# or tile, and Esc.
choose_left() {
    local chooser
    key_to "$DESIGNER" ctrl+k
    chooser=$(wait_window '^Choose (characters|tiles)$')
    click_client "$chooser" $((SCALE * (10 + 16 * ($1 % 16) + 8))) $((SCALE * (10 + 16 * ($1 / 16) + 8)))
    key_to "$chooser" Escape
    wait_gone '^Choose (characters|tiles)$'
}

# next_key_set: the right arrow of the "Keyboard" group.
next_key_set() { click_client "$DESIGNER" $((SCALE * (128 + 168 + 10))) $((DESIGNER_BAR + SCALE * (416 + 40 + 10))); }

# wait_written <path>: the file is there and not empty, a picture one that reads whole.
wait_written() {
    local deadline=$((SECONDS + 10))
    until [ -s "$1" ] && { [[ "$1" != *.png ]] || convert "$1" info: >/dev/null 2>&1; }; do
        [ $SECONDS -lt $deadline ] || fail "$1 was not written"
        sleep 0.2
    done
}

# export_png <file>: the designer's File > Export as PNG... at the scale of 1.
export_png() {
    menu_to "$DESIGNER" f n
    local scale
    scale=$(wait_window '^PNG image$')
    xdotool windowactivate --sync "$scale" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type 1
    xdotool key Return
    wait_gone '^PNG image$'
    answer_file_dialog "Export PNG image" "$1"
    wait_written "$1"
}
