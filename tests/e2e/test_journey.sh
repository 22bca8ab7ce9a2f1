#!/usr/bin/env bash
# A user's whole session with real X input: draw two characters, transform one, save
# the set, export it twice, lay out and save a screen in the designer, and quit
# with the question about unsaved work.
source "$(dirname "$0")/lib.sh"

start_x import convert
start_app
main=$(wait_window '^Mosaikon V2\.0 - ')

# --- 1. Start -----------------------------------------------------------------------
wait_title "$main" "Mosaikon V2.0 - Untitled"
main_bar=$(menu_bar_height "$main" 292)

# The zoomed view starts at (10, 26) of the client area below the menu bar and the
# sheet at (162, 26), each inside a 2-pixel sunken frame.
zoom_x() { echo $((10 + 16 * $1 + ${2:-8})); }
zoom_y() { echo $((main_bar + 26 + 16 * $1 + ${2:-8})); }
click_pixel() { click_client "$main" "$(zoom_x "$1")" "$(zoom_y "$2")" "${3:-1}"; }
pick_char() { click_client "$main" $((162 + 16 * ($1 % 16) + 8)) $((main_bar + 26 + 16 * ($1 / 16) + 8)); }

# --- 2. Draw, transform, pick another character and draw ------------------------------
click_pixel 0 0
wait_title "$main" "Mosaikon V2.0 - Untitled *"
click_pixel 1 1
click_pixel 7 7
click_pixel 7 7 3
# Rows 80 40 00 ..., inverted 7f bf ff ..., mirrored fe fd ff ...
key_to "$main" ctrl+i
menu_to "$main" i x
shot_window "$main" "$E2E_TMP/drawn.png"
expect_pixel() {
    local got
    got=$(pixel_of "$E2E_TMP/drawn.png" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 at ($2, $3) is $got, expected $4"
}
# The blank pixel is the top right one, a sharp 16 x 16 block in the zoomed view and
# 2 x 2 on the sheet; its neighbours are ink.
expect_pixel "zoomed view" "$(zoom_x 7 0)" "$(zoom_y 0 0)" "#FFFFFF"
expect_pixel "zoomed view" "$(zoom_x 7 15)" "$(zoom_y 0 15)" "#FFFFFF"
expect_pixel "zoomed view" "$(zoom_x 6 15)" "$(zoom_y 0 0)" "#000000"
expect_pixel "zoomed view" "$(zoom_x 7 0)" "$(zoom_y 1 0)" "#000000"
expect_pixel "zoomed view" "$(zoom_x 6 8)" "$(zoom_y 1 8)" "#FFFFFF"
expect_pixel "sheet" $((162 + 14)) $((main_bar + 26)) "#FFFFFF"
expect_pixel "sheet" $((162 + 13)) $((main_bar + 26)) "#000000"
expect_pixel "sheet" $((162 + 14)) $((main_bar + 26 + 2)) "#000000"

pick_char 17
click_pixel 3 2

# --- 3. Save through the dialog --------------------------------------------------------
key_to "$main" ctrl+s
answer_file_dialog "Save As" "$E2E_TMP/font"
wait_file "$E2E_TMP/font.chr" 2048
{
    printf '\xfe\xfd\xff\xff\xff\xff\xff\xff'
    head -c 128 /dev/zero
    printf '\x00\x00\x10\x00\x00\x00\x00\x00'
    head -c $((2048 - 144)) /dev/zero
} >"$E2E_TMP/expected.chr"
cmp -s "$E2E_TMP/font.chr" "$E2E_TMP/expected.chr" ||
    fail "font.chr holds $(hex_of "$E2E_TMP/font.chr" 0 8) ... $(hex_of "$E2E_TMP/font.chr" 136 8)"
wait_title "$main" "Mosaikon V2.0 - font.chr"

# --- 4. Exports through the menu, then again at the address c000 ----------------------
menu_to "$main" f e p
answer_file_dialog "Save As" "$E2E_TMP/set"
wait_file "$E2E_TMP/set.prg" 2050
[ "$(hex_of "$E2E_TMP/set.prg" 0 4)" = "00 20 fe fd" ] || fail "set.prg starts $(hex_of "$E2E_TMP/set.prg" 0 4)"
cmp -s <(tail -c +3 "$E2E_TMP/set.prg") "$E2E_TMP/font.chr" || fail "set.prg does not hold the set"

menu_to "$main" f e c
answer_file_dialog "Save As" "$E2E_TMP/source"
info=$(wait_window '^Information$')
key_to "$info" Return
wait_gone '^Information$'
[ "$(wc -l <"$E2E_TMP/source.c")" = 259 ] || fail "source.c has $(wc -l <"$E2E_TMP/source.c") lines"
[ "$(sed -n 3p "$E2E_TMP/source.c")" = $'    254,253,255,255,255,255,255,255,\r' ] || fail "source.c line 3: $(sed -n 3p "$E2E_TMP/source.c")"
[ "$(sed -n 20p "$E2E_TMP/source.c")" = $'    0,0,16,0,0,0,0,0,\r' ] || fail "source.c line 20: $(sed -n 20p "$E2E_TMP/source.c")"
[ "$(tail -n 1 "$E2E_TMP/source.c")" = $'};\r' ] || fail "source.c does not end with };"

menu_to "$main" i o
options=$(wait_window '^Options$')
# The address box sits at (24, 32) of the group box at (200, 8).
click_client "$options" $((200 + 24 + 80)) $((8 + 32 + 10))
key_to "$options" End BackSpace BackSpace BackSpace BackSpace c 0 0 0 Return
wait_gone '^Options$'
menu_to "$main" f e p
answer_file_dialog "Save As" "$E2E_TMP/high"
wait_file "$E2E_TMP/high.prg" 2050
[ "$(hex_of "$E2E_TMP/high.prg" 0 4)" = "00 c0 fe fd" ] ||
    fail "high.prg starts $(hex_of "$E2E_TMP/high.prg" 0 4)"
wait_title "$main" "Mosaikon V2.0 - font.chr"

# --- 5. The screen designer -------------------------------------------------------------
click_client "$main" 72 $((main_bar + 268))
designer=$(wait_window '^Screen designer$')
designer_bar=$(menu_bar_height "$designer" 516)
# The screen picture starts at (10, 10) inside its frame; the bottom row of controls
# sits in group boxes at y = 416.
cell_x() { echo $((10 + 16 * $1 + ${2:-8})); }
cell_y() { echo $((designer_bar + 10 + 16 * $1 + ${2:-8})); }
to_cell() { move_client "$designer" "$(cell_x "$1")" "$(cell_y "$2")"; }
# pick_color <panel x> <palette index>: through the colour picker's swatch and Ok.
pick_color() {
    click_client "$designer" "$1" $((designer_bar + 416 + 24 + 16))
    local picker
    picker=$(wait_window '^Color$')
    click_client "$picker" $((8 + 24 * ($2 % 16) + 10)) $((24 + 24 * ($2 / 16) + 10))
    click_client "$picker" $((232 + 37)) $((232 + 12))
    wait_gone '^Color$'
}
pick_color 40 50
to_cell 2 1
click_client "$designer" "$(cell_x 2)" "$(cell_y 1)" 1
to_cell 3 1
click_client "$designer" "$(cell_x 3)" "$(cell_y 1)" 3
to_cell 4 1
key_to "$designer" F2
to_cell 5 1
key_to "$designer" F8
# The second character of keyboard set 0 for the left button, then set 2 for the keys.
click_client "$designer" $((128 + 10 + 16 + 8)) $((designer_bar + 416 + 42 + 8))
to_cell 6 1
click_client "$designer" "$(cell_x 6)" "$(cell_y 1)" 1
click_client "$designer" $((128 + 168 + 10)) $((designer_bar + 416 + 40 + 10))
click_client "$designer" $((128 + 168 + 10)) $((designer_bar + 416 + 40 + 10))
to_cell 7 1
key_to "$designer" F2
pick_color 88 71

shot_window "$designer" "$E2E_TMP/screen.png"
expect_screen() {
    local got
    got=$(pixel_of "$E2E_TMP/screen.png" "$(cell_x "$1" "$3")" "$(cell_y "$2" "$4")")
    [ "$got" = "$5" ] || fail "cell ($1, $2) at ($3, $4) is $got, expected $5"
}
# Character 0 (fe fd ff ...) in palette colour 50 on background 71; the top-left cell
# keeps colour 0.
expect_screen 2 1 0 0 "#942424"
expect_screen 2 1 14 0 "#989410"
expect_screen 2 1 15 1 "#989410"
expect_screen 2 1 13 0 "#942424"
expect_screen 3 1 8 8 "#989410"
expect_screen 0 0 0 0 "#000000"
expect_screen 0 0 14 0 "#989410"

key_to "$designer" ctrl+s
answer_file_dialog "Save As" "$E2E_TMP/layout"
wait_file "$E2E_TMP/layout.scr" 2001
expect_bytes() {
    local got
    got=$(hex_of "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$(basename "$1") at $2: $got, expected $4"
}
expect_bytes "$E2E_TMP/layout.scr" 0 1 "47"
expect_bytes "$E2E_TMP/layout.scr" $((1 + 41)) 8 "00 32 32 32 32 32 32 00"
expect_bytes "$E2E_TMP/layout.scr" $((1001 + 41)) 8 "00 00 20 01 07 01 11 00"

menu_to "$designer" f e
answer_file_dialog "Save As" "$E2E_TMP/picture"
wait_file "$E2E_TMP/picture.prg" 2026
expect_bytes "$E2E_TMP/picture.prg" 0 2 "00 08"
cmp -s <(tail -c +3 "$E2E_TMP/picture.prg" | head -c 1000) <(tail -c +2 "$E2E_TMP/layout.scr" | head -c 1000) ||
    fail "picture.prg does not hold the colour codes"
cmp -s <(tail -c +1003 "$E2E_TMP/picture.prg" | head -c 24) <(head -c 24 /dev/zero) ||
    fail "picture.prg has no 24 zero bytes between the blocks"
cmp -s <(tail -c +1027 "$E2E_TMP/picture.prg") <(tail -c +1002 "$E2E_TMP/layout.scr") ||
    fail "picture.prg does not hold the character codes"

# --- 6. Close the designer, draw, and quit: No keeps the window, Yes ends the program --
key_to "$designer" alt+F4
wait_gone '^Screen designer$'
click_pixel 4 4
wait_title "$main" "Mosaikon V2.0 - font.chr *"
key_to "$main" alt+F4
box=$(wait_window '^Confirm$')
key_to "$box" n
wait_gone '^Confirm$'
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended on No"
wait_title "$main" "Mosaikon V2.0 - font.chr *"
key_to "$main" alt+F4
box=$(wait_window '^Confirm$')
key_to "$box" y
wait_exit 10
cmp -s "$E2E_TMP/font.chr" "$E2E_TMP/expected.chr" || fail "quitting wrote font.chr"

echo PASS
