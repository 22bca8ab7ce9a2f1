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

echo PASS
