#!/usr/bin/env bash
# The screen designer with real X input: characters placed with the three mouse
# buttons and with F1..F8 from several keyboard sets, colours from the picker, a
# reopening that keeps the screen, then Save as, Clear, Open and Save as again through
# the real file dialogs, each file checked byte for byte.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main
open_designer

# A fresh set is blank, so only the codes tell the characters apart.
pick_color "$CHAR_COLOR_PANEL" 50
click_cell 1 0 1
click_cell 2 0 3
# The middle button picks a cell's character and colour, here the ones in use already.
click_cell 1 0 2
col=0
for key in F1 F2 F3 F4 F5 F6 F7 F8; do
    key_cell $col 2 "$key"
    col=$((col + 1))
done
next_key_set
next_key_set
next_key_set
key_cell 8 2 F1
key_cell 9 2 F8
key_cell 10 2 shift+F5
pick_color "$CHAR_COLOR_PANEL" 71
# Any other key gives the cell the character colour and keeps its character.
key_cell 2 0 a
left_from_key_set 5
click_cell 11 2 1

# The outline follows the pointer; it sits on the cell entered last.
to_cell 20 20
shot_window "$DESIGNER" "$E2E_TMP/outline.png"
outline_pixel() { pixel_of "$E2E_TMP/outline.png" "$(cell_x 20 "$1")" "$(cell_y 20 "$1")"; }
[ "$(outline_pixel 0)" = "#FF0000" ] || fail "no red outline on cell (20, 20)"
[ "$(outline_pixel 8)" = "#FFFFFF" ] || fail "the outline filled cell (20, 20)"

# Alt+F4 closes the designer; the next opening shows the screen and the keyboard set as left.
key_to "$DESIGNER" alt+F4
wait_gone '^Screen designer - '
open_designer
key_cell 12 2 F2

key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/layout"
wait_file "$E2E_TMP/layout.scr" 2001

# expected_screen <file> <fill>: the screen the steps above laid out, with every
# character code set to <fill> unless it is 0.
expected_screen() {
    local fill=$2 i
    local -a colors codes
    for ((i = 0; i < 1000; i++)); do
        colors[i]=0
        codes[i]=$fill
    done
    cell() {
        colors[$2 * 40 + $1]=$3
        [ "$fill" != 0 ] || codes[$2 * 40 + $1]=$4
    }
    cell 1 0 50 0
    cell 2 0 71 32
    for ((i = 0; i < 8; i++)); do cell $i 2 50 $i; done
    cell 8 2 50 24
    cell 9 2 50 31
    cell 10 2 50 28
    cell 11 2 71 29
    cell 12 2 71 25
    # shellcheck disable=SC2059 # the bytes are the format's \x escapes
    printf "$(printf '\\x%02x' 113 "${colors[@]}" "${codes[@]}")" >"$1"
}
expected_screen "$E2E_TMP/expected.scr" 0
cmp "$E2E_TMP/layout.scr" "$E2E_TMP/expected.scr" >&2 || fail "layout.scr is not the screen laid out"

# "Clear screen [32]", after Yes, fills every character code and keeps the colours.
click_client "$DESIGNER" $((328 + 72 + 44)) $((DESIGNER_BAR + 416 + 16 + 12))
box=$(wait_window '^Confirm$')
key_to "$box" y
wait_gone '^Confirm$'
key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/cleared"
wait_file "$E2E_TMP/cleared.scr" 2001
expected_screen "$E2E_TMP/expected-cleared.scr" 32
cmp "$E2E_TMP/cleared.scr" "$E2E_TMP/expected-cleared.scr" >&2 || fail "cleared.scr is not the cleared screen"

# Open brings the first screen back.
key_to "$DESIGNER" ctrl+o
answer_file_dialog "Open screen" "$E2E_TMP/layout.scr"
key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/reopened"
wait_file "$E2E_TMP/reopened.scr" 2001
cmp "$E2E_TMP/reopened.scr" "$E2E_TMP/layout.scr" >&2 || fail "opening layout.scr did not bring it back"

echo PASS
