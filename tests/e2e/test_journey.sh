#!/usr/bin/env bash
# A user's whole session with real X input: draw two characters, transform one, save
# the set, export it twice, lay out and save a screen in the designer, and quit
# with the question about unsaved work.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main
main=$MAIN

# --- 1. Start -----------------------------------------------------------------------
wait_title "$main" "Mosaikon V2.0 - Untitled"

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
expect_pixel "sheet" "$(sheet_x 0 14)" "$(sheet_y 0 0)" "#FFFFFF"
expect_pixel "sheet" "$(sheet_x 0 13)" "$(sheet_y 0 0)" "#000000"
expect_pixel "sheet" "$(sheet_x 0 14)" "$(sheet_y 0 2)" "#000000"

pick_char 17
click_pixel 3 2

# --- 3. Save through the dialog --------------------------------------------------------
key_to "$main" ctrl+s
answer_file_dialog "Save character set as" "$E2E_TMP/font"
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
answer_file_dialog "Export prg file" "$E2E_TMP/set"
wait_file "$E2E_TMP/set.prg" 2050
[ "$(hex_of "$E2E_TMP/set.prg" 0 4)" = "00 20 fe fd" ] || fail "set.prg starts $(hex_of "$E2E_TMP/set.prg" 0 4)"
cmp -s <(tail -c +3 "$E2E_TMP/set.prg") "$E2E_TMP/font.chr" || fail "set.prg does not hold the set"

menu_to "$main" f e c
answer_file_dialog "Export C source" "$E2E_TMP/source"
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
answer_file_dialog "Export prg file" "$E2E_TMP/high"
wait_file "$E2E_TMP/high.prg" 2050
[ "$(hex_of "$E2E_TMP/high.prg" 0 4)" = "00 c0 fe fd" ] ||
    fail "high.prg starts $(hex_of "$E2E_TMP/high.prg" 0 4)"
# A new export address is a change of the set's like any other: unsaved until saved.
wait_title "$main" "Mosaikon V2.0 - font.chr *"

# --- 5. The screen designer -------------------------------------------------------------
open_designer
designer=$DESIGNER
pick_color "$CHAR_COLOR_PANEL" 50
click_cell 2 1 1
click_cell 3 1 3
key_cell 4 1 F2
key_cell 5 1 F8
# The second character of keyboard set 0 for the left button, then set 2 for the keys.
left_from_key_set 1
click_cell 6 1 1
next_key_set
next_key_set
key_cell 7 1 F2
pick_color "$BACK_COLOR_PANEL" 71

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
answer_file_dialog "Save screen as" "$E2E_TMP/layout"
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
answer_file_dialog "Export screen as prg" "$E2E_TMP/picture"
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
wait_gone '^Screen designer - '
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
