# Where the controls of the main window and the screen designer sit in their client
# areas, and the few gestures that use them. Sourced after lib.sh.

# wait_main: waits for the main window; sets MAIN (its id) and MAIN_BAR (the height of
# its menu bar, above the 428 x 292 client area of the layout).
wait_main() {
    MAIN=$(wait_window '^Mosaikon V2\.0 - ')
    MAIN_BAR=$(menu_bar_height "$MAIN" 292)
}

# zoom_x <column> [offset], zoom_y <row> [offset]: a point of a character pixel in the
# zoomed view, which starts at (10, 26) inside its sunken frame; the centre by default.
zoom_x() { echo $((10 + 16 * $1 + ${2:-8})); }
zoom_y() { echo $((MAIN_BAR + 26 + 16 * $1 + ${2:-8})); }

# click_pixel <column> <row> [button]
click_pixel() { click_client "$MAIN" "$(zoom_x "$1")" "$(zoom_y "$2")" "${3:-1}"; }

# pick_char <code>: a click on the character's cell of the sheet, which starts at (162, 26).
pick_char() { click_client "$MAIN" $((162 + 16 * ($1 % 16) + 8)) $((MAIN_BAR + 26 + 16 * ($1 / 16) + 8)); }

# open_designer: the "Screen designer" button; sets DESIGNER and DESIGNER_BAR.
open_designer() {
    click_client "$MAIN" 72 $((MAIN_BAR + 268))
    DESIGNER=$(wait_window '^Screen designer$')
    DESIGNER_BAR=$(menu_bar_height "$DESIGNER" 516)
}

# cell_x <column> [offset], cell_y <row> [offset]: a point of a cell of the designer's
# screen picture, which starts at (10, 10) inside its sunken frame.
cell_x() { echo $((10 + 16 * $1 + ${2:-8})); }
cell_y() { echo $((DESIGNER_BAR + 10 + 16 * $1 + ${2:-8})); }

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

# The character and background colour panels at x = 40 and 88, in the "Colors" group.
CHAR_COLOR_PANEL=40
BACK_COLOR_PANEL=88

# open_picker <panel x>: sets PICKER, the colour picker opened from that panel.
open_picker() {
    click_client "$DESIGNER" "$1" $((DESIGNER_BAR + 416 + 24 + 16))
    PICKER=$(wait_window '^Color$')
}

# pick_color <panel x> <palette index>: the swatch of the index, then Ok.
pick_color() {
    open_picker "$1"
    click_client "$PICKER" $((8 + 24 * ($2 % 16) + 10)) $((24 + 24 * ($2 / 16) + 10))
    click_client "$PICKER" $((232 + 37)) $((232 + 12))
    wait_gone '^Color$'
}

# left_from_key_set <position>: the left button takes that character of the keyboard set.
left_from_key_set() { click_client "$DESIGNER" $((128 + 10 + 16 * $1 + 8)) $((DESIGNER_BAR + 416 + 42 + 8)); }

# next_key_set: the right arrow of the "Keyboard" group.
next_key_set() { click_client "$DESIGNER" $((128 + 168 + 10)) $((DESIGNER_BAR + 416 + 40 + 10)); }
