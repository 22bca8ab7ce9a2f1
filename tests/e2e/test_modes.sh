#!/usr/bin/env bash
# The display modes with real X input: a character drawn in pairs in the main window's
# multicolour view with each pen and the right button, the designer in Multicolour
# with both multicolours from the picker, the character placed as a multicolour cell,
# the screen saved through the real file dialog and checked byte for byte, trailer
# included, the designer's picture of the cell checked pair by pair, and the screen
# exported as a runnable program and run on the emulated machine, which shows the cell
# as the designer does.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main

# Character 0, row 0: pairs 01 10 11 00; row 1: 11 at the right, then 00 again.
key_to "$MAIN" ctrl+m
key_to "$MAIN" ctrl+2
click_pixel 0 0
key_to "$MAIN" ctrl+3
click_pixel 3 0
key_to "$MAIN" ctrl+4
click_pixel 4 0
click_pixel 6 1
click_pixel 7 1 3
click_pixel 2 1
shot_window "$MAIN" "$E2E_TMP/main.png"

open_designer
# choose_mode_color <access key> <palette index>: a colour item of the Mode menu.
choose_mode_color() {
    menu_to "$DESIGNER" m "$1"
    PICKER=$(wait_window '^Color$')
    click_swatch "$2"
    click_client "$PICKER" $((SCALE * (232 + 37))) $((SCALE * (232 + 12)))
    wait_gone '^Color$'
}
menu_to "$DESIGNER" m m
choose_mode_color 1 85
choose_mode_color 2 42
menu_to "$DESIGNER" m c
pick_color "$CHAR_COLOR_PANEL" 50
click_cell 0 0 1
to_cell 10 10
shot_window "$DESIGNER" "$E2E_TMP/designer.png"

key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/multicolour"
wait_file "$E2E_TMP/multicolour.scr" 2011

# The cell: colour 50 with bit 3 for a multicolour cell, character 0; then the trailer:
# "MSKD", version 1, Multicolour (2), multicolour 1 and 2, background 3 as at start-up,
# the border as the background.
[ "$(hex_of "$E2E_TMP/multicolour.scr" 0 2)" = "71 3a" ] || fail "background or cell colour wrong"
[ "$(hex_of "$E2E_TMP/multicolour.scr" 1001 1)" = "00" ] || fail "cell code wrong"
[ "$(hex_of "$E2E_TMP/multicolour.scr" 2001 10)" = "4d 53 4b 44 01 02 55 2a 77 71" ] ||
    fail "trailer is $(hex_of "$E2E_TMP/multicolour.scr" 2001 10)"

# The designer shows the cell's first row as pairs of 01, 10, 11 and 00 at scale 2, each
# pair 4 pixels wide, on the background shown white.
pair_pixel() { pixel_of "$E2E_TMP/designer.png" "$(cell_x 0 $((4 * $1 + 1)))" "$(cell_y 0 1)"; }
[ "$(pair_pixel 0)" = "#48BC40" ] || fail "pair 01 is $(pair_pixel 0), not multicolour 1"
[ "$(pair_pixel 1)" = "#4C6024" ] || fail "pair 10 is $(pair_pixel 1), not multicolour 2"
[ "$(pair_pixel 2)" = "#942424" ] || fail "pair 11 is $(pair_pixel 2), not the cell's colour"
[ "$(pair_pixel 3)" = "#FFFFFF" ] || fail "pair 00 is $(pair_pixel 3), not the background"

# The runnable program on the emulated machine: the designer's cell and the machine's are
# the same picture, each of the designer's colours one colour of the machine, and the
# border is the machine's background.
menu_to "$DESIGNER" f r
answer_file_dialog "Export runnable program" "$E2E_TMP/onmachine"
wait_file "$E2E_TMP/onmachine.prg" 6098
node "$MOSAIKON_MACHINE_RUNNER" "$MOSAIKON_MACHINE_MODULES" "$E2E_TMP/machine" "PLUS4 PAL" "$E2E_TMP/onmachine.prg" ||
    fail "the emulated machine did not run the program"
MACHINE_SHOT="$E2E_TMP/machine/1-shown.png"
# cell_grid <png> <x> <y> <step>: the 8 x 8 pixels from (x, y), `step` apart, row after row.
cell_grid() {
    convert "$1" -crop "$((8 * $4))x$((8 * $4))+$2+$3" +repage -sample 8x8 -depth 8 txt:- |
        tail -n +2 | grep -o '#[0-9A-F]\{6\}'
}
# The machine's frame shows the 320 x 200 screen from (32, 40), one pixel a machine pixel.
# Cell 0 is the multicolour cell, cell 1 the same character as a hi-res cell in black.
pairs=$(for column in 0 1; do
    paste -d ' ' <(cell_grid "$E2E_TMP/designer.png" "$(cell_x "$column" 0)" "$(cell_y 0 0)" $((2 * SCALE))) \
        <(cell_grid "$MACHINE_SHOT" $((32 + 8 * column)) 40 1)
done | sort -u)
[ "$(wc -l <<<"$pairs")" -eq "$(cut -d ' ' -f 1 <<<"$pairs" | sort -u | wc -l)" ] &&
    [ "$(wc -l <<<"$pairs")" -eq "$(cut -d ' ' -f 2 <<<"$pairs" | sort -u | wc -l)" ] ||
    fail "the machine's cells are not the designer's: $(tr '\n' ',' <<<"$pairs")"
[ "$(wc -l <<<"$(cell_grid "$E2E_TMP/designer.png" "$(cell_x 0 0)" "$(cell_y 0 0)" $((2 * SCALE)) | sort -u)")" -eq 4 ] ||
    fail "the multicolour cell does not show four colours"
[ "$(pixel_of "$MACHINE_SHOT" 0 0)" = "$(pixel_of "$MACHINE_SHOT" $((32 + 8)) 40)" ] ||
    fail "the border is not the background"
