#!/usr/bin/env bash
# Editing that forgives, with real X input: two strokes dragged across the zoomed view,
# Ctrl+Z and Ctrl+Shift+Z, a character copied with Ctrl+C and pasted into another slot
# with Ctrl+V, then the saved file checked byte for byte.
source "$(dirname "$0")/lib.sh"

start_x import convert
start_app
main=$(wait_window '^Mosaikon V2\.0 - ')
wait_title "$main" "Mosaikon V2.0 - Untitled"
main_bar=$(menu_bar_height "$main" 292)
read -r ox oy < <(client_origin "$main")

# Screen position of pixel (column, row) of the zoomed view.
pixel_x() { echo $((ox + 10 + 16 * $1 + 8)); }
pixel_y() { echo $((oy + main_bar + 26 + 16 * $1 + 8)); }

# drag <column> <row> <column> <row>: one fast move with the left button held.
drag() {
    pointer_to "$(pixel_x "$1")" "$(pixel_y "$2")"
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove --sync "$(pixel_x "$3")" "$(pixel_y "$4")"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}

drag 0 0 7 7
drag 0 0 7 0
wait_title "$main" "Mosaikon V2.0 - Untitled *"
key_to "$main" ctrl+z
key_to "$main" ctrl+shift+z
key_to "$main" ctrl+z
shot_window "$main" "$E2E_TMP/undone.png"
# The diagonal is back without the top row's stroke.
[ "$(pixel_of "$E2E_TMP/undone.png" "$((10 + 16 * 7 + 8))" "$((main_bar + 26 + 8))")" = "#FFFFFF" ] ||
    fail "the second stroke was not taken back"
[ "$(pixel_of "$E2E_TMP/undone.png" "$((10 + 16 * 5 + 8))" "$((main_bar + 26 + 16 * 5 + 8))")" = "#000000" ] ||
    fail "the diagonal is not drawn"

# Copy character 0, pick character 1 on the sheet, paste.
key_to "$main" ctrl+c
click_client "$main" $((162 + 16 + 8)) $((main_bar + 26 + 8))
key_to "$main" ctrl+v

key_to "$main" ctrl+s
answer_file_dialog "Save character set as" "$E2E_TMP/forgiven"
wait_title "$main" "Mosaikon V2.0 - forgiven.chr"
wait_file "$E2E_TMP/forgiven.chr" 2048
diagonal="80 40 20 10 08 04 02 01"
[ "$(hex_of "$E2E_TMP/forgiven.chr" 0 8)" = "$diagonal" ] || fail "character 0 is $(hex_of "$E2E_TMP/forgiven.chr" 0 8)"
[ "$(hex_of "$E2E_TMP/forgiven.chr" 8 8)" = "$diagonal" ] || fail "character 1 is $(hex_of "$E2E_TMP/forgiven.chr" 8 8)"
[ "$(hex_of "$E2E_TMP/forgiven.chr" 16 8)" = "00 00 00 00 00 00 00 00" ] || fail "character 2 changed"

key_to "$main" alt+F4
wait_exit 10
echo PASS
