#!/usr/bin/env bash
# The designer's toolkit with real X input: a set filled with the starter font, a line
# of text typed, a box dragged round it and its inside filled, the box copied and
# stamped twice, one stamp taken back, and the saved screen compared byte for byte.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main

# File > New with starter font.
menu_to "$MAIN" f f
answer_yes
wait_title "$MAIN" 'Mosaikon V2.0 - Untitled *'

open_designer
# "Clear screen [32]": the fresh screen's code 0 is the font's '@'.
click_client "$DESIGNER" $((328 + 72 + 44)) $((DESIGNER_BAR + 416 + 16 + 12))
answer_yes

# Tools > Text, a click for the cursor, and the words; the menu chosen with Alt leaves
# the letters to the text.
menu_to "$DESIGNER" t t
click_cell 2 2
xdotool type --delay 40 'Hi there'
sleep 0.2

# Tools > Box with '*' (key set 5, position 2) round the words.
for _ in 1 2 3 4 5; do
    next_key_set
    sleep 0.4
done
left_from_key_set 2
menu_to "$DESIGNER" t b
drag_cells 1 1 12 3

# Tools > Fill with '.' (position 6) in the space right of the words inside the box.
left_from_key_set 6
menu_to "$DESIGNER" t f
click_cell 11 2

# Tools > Select the box, copy it, paste it and stamp it twice; take the second back.
menu_to "$DESIGNER" t s
drag_cells 1 1 12 3
key_to "$DESIGNER" ctrl+c
key_to "$DESIGNER" ctrl+v
click_cell 1 10
click_cell 20 15
to_cell 26 20
shot_window "$DESIGNER" "$E2E_TMP/toolkit.png"
if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_TMP/toolkit.png" "$E2E_KEEP_SHOTS/"; fi
key_to "$DESIGNER" ctrl+z
key_to "$DESIGNER" Escape

key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/toolkit"
wait_file "$E2E_TMP/toolkit.scr" 2001
wait_title "$DESIGNER" 'Screen designer - toolkit.scr'

# The screen expected: spaces in colour 0 on the start background, the boxed words at
# (1, 1) and their copy at (1, 10).
declare -a colors codes
for ((i = 0; i < 1000; i++)); do
    colors[i]=0
    codes[i]=32
done
boxed() {
    local left=$1 top=$2 column
    for ((column = left; column < left + 12; column++)); do
        codes[top * 40 + column]=42
        codes[(top + 2) * 40 + column]=42
    done
    codes[(top + 1) * 40 + left]=42
    codes[(top + 1) * 40 + left + 11]=42
    # "Hi there" in screen codes, then the two cells the fill reached.
    local -a words=(72 9 32 20 8 5 18 5 46 46)
    for ((column = 0; column < 10; column++)); do
        codes[(top + 1) * 40 + left + 1 + column]=${words[column]}
    done
}
boxed 1 1
boxed 1 10
# shellcheck disable=SC2059 # the bytes are the format's \x escapes
printf "$(printf '\\x%02x' 113 "${colors[@]}" "${codes[@]}")" >"$E2E_TMP/expected.scr"
cmp "$E2E_TMP/toolkit.scr" "$E2E_TMP/expected.scr" >&2 || fail "toolkit.scr is not the screen made with the tools"
