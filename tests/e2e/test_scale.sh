#!/usr/bin/env bash
# At 200 % display scale the windows keep their layout, doubled, and every picture
# pixel becomes a sharp square of screen pixels, without blur.
source "$(dirname "$0")/lib.sh"
SCALE=2
source "$(dirname "$0")/controls.sh"

# A screen large enough for the doubled designer.
E2E_SCREEN=2560x2048x24 start_x import convert
QT_SCALE_FACTOR=$SCALE start_app
wait_main
read -r width _ < <(window_size "$MAIN")
[ "$width" = $((SCALE * 428)) ] || fail "the main window is $width pixels wide at scale $SCALE"

click_pixel 0 0
click_pixel 1 1
shot_window "$MAIN" "$E2E_TMP/main.png"

# pattern_of <png> <x> <y> <width> <height>: the region as rows of '#' for black, '.'
# for white and '?' for anything else, such as the grey of a blurred edge.
pattern_of() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- |
        awk -v w="$4" 'NR > 1 {
            printf "%s", ($3 == "#000000" ? "#" : ($3 == "#FFFFFF" ? "." : "?"))
            if (++n % w == 0) printf " "
        }' | sed 's/ $//'
}
# expect_pattern <what> <png> <x> <y> <expected rows>: a 10 x 10 region.
expect_pattern() {
    local got
    got=$(pattern_of "$2" "$3" "$4" 10 10)
    [ "$got" = "$5" ] || fail "$1 reads '$got', expected '$5'"
}
# Character 0 has its two top-left pixels on the diagonal; each is 2 x 2 picture pixels
# on the sheet and the designer's screen, so 4 x 4 screen pixels at this scale.
diagonal="####...... ####...... ####...... ####...... ....####.. ....####.. ....####.. ....####.. .......... .........."
expect_pattern "the sheet" "$E2E_TMP/main.png" "$(sheet_x 0 0)" "$(sheet_y 0 0)" "$diagonal"

# The zoomed view holds two colours only, its first pixel fills 32 x 32 screen pixels,
# and it starts right inside its frame.
colours=$(convert "$E2E_TMP/main.png" -crop "$((SCALE * 128))x$((SCALE * 128))+$(zoom_x 0 0)+$(zoom_y 0 0)" -format %k info:)
[ "$colours" = 2 ] || fail "the zoomed view shows $colours colours, blurred edges among them"
first_row=$(pattern_of "$E2E_TMP/main.png" $(($(zoom_x 0 0) - 1)) "$(zoom_y 0 0)" 34 1)
[ "$first_row" = "?################################." ] || fail "the zoomed view's first row reads '$first_row'"

# colours_in <png> <x> <y> <width> <height>: the distinct colours of the region.
colours_in() { convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}'; }
# expect_sharp_glyph <what> <png> <x> <y> <width> <height> <glyph colour...>: a flat
# button shows its glyph, black among its colours, on its face (the colour of its
# corner) and no colour blended from the two.
expect_sharp_glyph() {
    local what=$1 png=$2 x=$3 y=$4 width=$5 height=$6 face colours colour
    shift 6
    face=$(pixel_of "$png" "$x" "$y")
    colours=$(colours_in "$png" "$x" "$y" "$width" "$height")
    grep -qx '#000000' <<<"$colours" || fail "$what shows no glyph"
    for colour in $colours; do
        [[ " $face $* " == *" $colour "* ]] || fail "$what shows $colour, neither its glyph nor its face $face"
    done
}
# The clear button sits at (116, 7), 24 x 15, beside "Current character".
expect_sharp_glyph "the clear button" "$E2E_TMP/main.png" $((SCALE * 116)) $((MAIN_BAR + SCALE * 7)) \
    $((SCALE * 24)) $((SCALE * 15)) '#000000'

open_designer
# The layout, and the tool bar on its right, doubled.
read -r width _ < <(window_size "$DESIGNER")
[ "$width" = $((SCALE * (659 + DESIGNER_TOOL_BAR_WIDTH))) ] || fail "the designer is $width pixels wide at scale $SCALE"
shot_window "$DESIGNER" "$E2E_TMP/designer.png"
colours_in "$E2E_TMP/designer.png" $((SCALE * 659)) "$DESIGNER_BAR" $((SCALE * DESIGNER_TOOL_BAR_WIDTH)) $((SCALE * 40)) |
    grep -qx "$TOOL_ICON_INK" || fail "the strip right of the layout shows no tool's icon"
expect_pattern "a cell of the designer" "$E2E_TMP/designer.png" "$(cell_x 3 0)" "$(cell_y 2 0)" "$diagonal"
# The left arrow sits at (272, 456), 20 x 20, in the keyboard group.
expect_sharp_glyph "the left arrow" "$E2E_TMP/designer.png" $((SCALE * 272)) $((DESIGNER_BAR + SCALE * 456)) \
    $((SCALE * 20)) $((SCALE * 20)) '#000000' '#FFFFA0'

key_to "$DESIGNER" alt+F4
wait_gone '^Screen designer - '
key_to "$MAIN" alt+F4
box=$(wait_window '^Confirm$')
key_to "$box" y
wait_exit 10
echo PASS
