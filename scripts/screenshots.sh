#!/usr/bin/env bash
# Makes the pictures of the windows in docs/screenshots/ from the real program under
# Xvfb with openbox: fills the set with the starter font, draws a heart, makes a title
# screen in Multicolour mode with the designer's tools, cuts it into tiles and shoots
# each window with its frame.
# Usage: scripts/screenshots.sh [path/to/mosaikon]   (default: builds ./build first)
set -euo pipefail
source "$(dirname "$0")/common.sh"

if [ $# -eq 0 ]; then
    ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth openbox xdotool x11-utils imagemagick
    build build mosaikon
    set -- "$ROOT/build/src/mosaikon"
fi
source "$ROOT/tests/e2e/lib.sh" "$1"
source "$ROOT/tests/e2e/controls.sh"
OUT="$ROOT/docs/screenshots"
mkdir -p "$OUT"

# shoot <window id> <name>: the framed window as docs/screenshots/<name>.png in 256
# colours, which only the text's smoothed edges exceed, and without the metadata that
# would change it on every run: less than half the bytes, and no visible difference.
shoot() {
    shot_framed "$1" "$E2E_TMP/$2.png"
    convert "$E2E_TMP/$2.png" -strip +dither -colors 256 -define png:compression-level=9 "PNG8:$OUT/$2.png"
}

# The palette's indexes are 16 hues by 8 luminances, darkest first.
DARK_BLUE=22
YELLOW=119
WHITE=113
RED=98
CYAN=83
ORANGE=88
DARK_RED=50
LIGHT_GREEN=111
GREEN=85
# The starter font's lines and corners, its checks, and the code the heart is drawn on.
TOP_LEFT=112
TOP_RIGHT=110
BOTTOM_LEFT=109
BOTTOM_RIGHT=125
ACROSS=64
DOWN=93
CHECKS=102
HEART=94

start_x import xprop convert
start_app
wait_main

menu_to "$MAIN" f f
answer_yes
# The heart, drawn as its blank pixels and then inverted.
heart_blanks=(0:0 3:0 4:0 7:0 0:4 7:4 0:5 1:5 6:5 7:5 0:6 1:6 2:6 5:6 6:6 7:6
    0:7 1:7 2:7 3:7 4:7 5:7 6:7 7:7)
pick_char "$HEART"
for pixel in "${heart_blanks[@]}"; do click_pixel "${pixel%:*}" "${pixel#*:}"; done
key_to "$MAIN" ctrl+i
shoot "$MAIN" main

menu_to "$MAIN" i o
options=$(wait_window '^Options$')
shoot "$options" options
key_to "$options" Return
wait_gone '^Options$'

click_client "$MAIN" 72 $((MAIN_BAR + 236))
preview=$(wait_window '^Tiled preview$')
shoot "$preview" preview
key_to "$preview" Return
wait_gone '^Tiled preview$'

# A title screen in Multicolour mode: the starter font's lines copied as a 3 x 3 region
# and drawn as a frame, a title typed inside it between two hearts, a planet of
# multicolour cells drawn as a filled ellipse with an ellipse for its ring, and a line
# typed below.
open_designer
click_client "$DESIGNER" $((328 + 72 + 44)) $((DESIGNER_BAR + 416 + 16 + 12))
answer_yes
menu_to "$DESIGNER" m m
pick_color "$BACK_COLOR_PANEL" "$DARK_BLUE"
menu_to "$DESIGNER" m 1
PICKER=$(wait_window '^Color$')
accept_swatch "$ORANGE"
menu_to "$DESIGNER" m 2
PICKER=$(wait_window '^Color$')
accept_swatch "$DARK_RED"

pick_color "$CHAR_COLOR_PANEL" "$YELLOW"
for cell in "$TOP_LEFT:2:1" "$ACROSS:3:1" "$TOP_RIGHT:4:1" "$DOWN:2:2" "$DOWN:4:2" \
    "$BOTTOM_LEFT:2:3" "$ACROSS:3:3" "$BOTTOM_RIGHT:4:3"; do
    IFS=: read -r code column row <<<"$cell"
    choose_left "$code"
    click_cell "$column" "$row"
done
menu_to "$DESIGNER" t s
drag_cells 2 1 4 3
key_to "$DESIGNER" ctrl+c
menu_to "$DESIGNER" t m
drag_cells 2 1 37 8

pick_color "$CHAR_COLOR_PANEL" "$RED"
choose_left "$HEART"
menu_to "$DESIGNER" t d
click_cell 9 3
click_cell 30 3

pick_color "$CHAR_COLOR_PANEL" "$WHITE"
menu_to "$DESIGNER" t t
click_cell 12 3
xdotool type --delay 40 'M O S A I K O N'
pick_color "$CHAR_COLOR_PANEL" "$CYAN"
click_cell 7 6
xdotool type --delay 40 'character sets and screens'

menu_to "$DESIGNER" m c
pick_color "$CHAR_COLOR_PANEL" "$YELLOW"
choose_left "$CHECKS"
menu_to "$DESIGNER" t e
drag_cells 14 10 25 21 shift
menu_to "$DESIGNER" m c
pick_color "$CHAR_COLOR_PANEL" "$LIGHT_GREEN"
drag_cells 7 14 32 17

pick_color "$CHAR_COLOR_PANEL" "$GREEN"
menu_to "$DESIGNER" t t
click_cell 13 23
xdotool type --delay 40 'press any key'
key_to "$DESIGNER" Escape
to_cell 33 21
shoot "$DESIGNER" designer

# The Tools menu open over the screen.
menu_to "$DESIGNER" t
shoot "$DESIGNER" tools
xdotool key Escape
sleep 0.15

# The title cut into tiles of 2 x 2 with Tiles > Map from screen..., shown on the tile
# sheet of Tiles > Edit tiles.
menu_to "$DESIGNER" i e
dialog=$(wait_window '^Map from screen$')
key_to "$dialog" Return
wait_gone '^Map from screen$'
box=$(wait_window '^Information$')
key_to "$box" Return
wait_gone '^Information$'
menu_to "$DESIGNER" i t
to_cell 20 12
shoot "$DESIGNER" tiles

open_picker "$CHAR_COLOR_PANEL"
click_swatch "$RED"
shoot "$PICKER" color
key_to "$PICKER" Escape
wait_gone '^Color$'
echo "Wrote $(ls "$OUT"/*.png | wc -l) pictures to $OUT"
