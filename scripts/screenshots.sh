#!/usr/bin/env bash
# Makes the pictures of the five windows in docs/screenshots/ from the real program
# under Xvfb with openbox: draws a few characters, lays out a small screen and shoots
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

start_x import xprop
start_app
wait_main

# Character 1: a heart, drawn as its blank pixels and then inverted.
heart_blanks=(0:0 3:0 4:0 7:0 0:4 7:4 0:5 1:5 6:5 7:5 0:6 1:6 2:6 5:6 6:6 7:6
    0:7 1:7 2:7 3:7 4:7 5:7 6:7 7:7)
# Character 2: a diagonal line; character 3: a full block.
pick_char 2
for i in 0 1 2 3 4 5 6 7; do click_pixel "$i" "$i"; done
pick_char 3
key_to "$MAIN" ctrl+i
pick_char 1
for pixel in "${heart_blanks[@]}"; do click_pixel "${pixel%:*}" "${pixel#*:}"; done
key_to "$MAIN" ctrl+i
shot_framed "$MAIN" "$OUT/main.png"

menu_to "$MAIN" i o
options=$(wait_window '^Options$')
shot_framed "$options" "$OUT/options.png"
key_to "$options" Return
wait_gone '^Options$'

click_client "$MAIN" 72 $((MAIN_BAR + 236))
preview=$(wait_window '^Tiled preview$')
shot_framed "$preview" "$OUT/preview.png"
key_to "$preview" Return
wait_gone '^Tiled preview$'

# A dark blue screen with a row of red hearts between two yellow bars, and green
# diagonals below.
open_designer
pick_color "$BACK_COLOR_PANEL" 22
pick_color "$CHAR_COLOR_PANEL" 119
for column in $(seq 4 35); do key_cell "$column" 8 F4; done
pick_color "$CHAR_COLOR_PANEL" 98
left_from_key_set 1
for column in $(seq 6 2 33); do click_cell "$column" 10; done
pick_color "$CHAR_COLOR_PANEL" 119
for column in $(seq 4 35); do key_cell "$column" 12 F4; done
pick_color "$CHAR_COLOR_PANEL" 85
for column in $(seq 8 31); do key_cell "$column" 15 F3; done
move_client "$DESIGNER" "$(cell_x 20)" "$(cell_y 18)"
shot_framed "$DESIGNER" "$OUT/designer.png"

open_picker "$CHAR_COLOR_PANEL"
click_swatch 98
shot_framed "$PICKER" "$OUT/color.png"
key_to "$PICKER" Escape
wait_gone '^Color$'
echo "Wrote $(ls "$OUT"/*.png | wc -l) pictures to $OUT"
