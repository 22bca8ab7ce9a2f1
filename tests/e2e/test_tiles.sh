#!/usr/bin/env bash
# A level built of tiles with real X input: tiles typed on the tile sheet, a map made
# with Tiles > New map... and painted with Draw, Fill and a brush of tiles, a tile
# changed on the sheet and seen changing in the map, the project saved and opened again
# with the map as it was, the map exported for ca65 (which assembles it) and as a
# runnable program, and that program scrolling the map on the emulated machine.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main

menu_to "$MAIN" f f
answer_yes
menu_to "$MAIN" p n
wait_title "$MAIN" "Mosaikon V2.0 - Untitled *"
open_designer

# Tiles > New map...: a level of 30 x 20 tiles of 2 x 2, so 60 x 40 cells.
menu_to "$DESIGNER" i n
dialog=$(wait_window '^New map$')
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 5 Level
xdotool key Tab ctrl+a
xdotool type --delay 5 30
xdotool key Tab ctrl+a
xdotool type --delay 5 20
xdotool key Return
wait_gone '^New map$'
# It says the map starts as a tile of spaces, made for it.
box=$(wait_window '^Information$')
key_to "$box" Return
wait_gone '^Information$'
wait_title "$DESIGNER" "Screen designer - Untitled: Level *"

# type_at <column> <row> <text>: the Text tool types at the cell.
type_at() {
    menu_to "$DESIGNER" t t
    click_cell "$1" "$2"
    xdotool type --delay 20 "$3"
    key_to "$DESIGNER" Escape
}

# On the sheet, 16 places a row, tile 1's cells start at column 2 and tile 2's at 4.
menu_to "$DESIGNER" i t
wait_title "$DESIGNER" "Screen designer - Untitled: Tiles *"
type_at 2 0 "ab"
type_at 2 1 "cd"
type_at 4 0 "ef"
type_at 4 1 "gh"
menu_to "$DESIGNER" i t
wait_title "$DESIGNER" "Screen designer - Untitled: Level *"

# On the map the chooser offers tiles: Draw lays tile 1 along the top, Fill gives the
# rest tile 2, and a brush of the first two tiles is stamped further down.
choose_left 1
menu_to "$DESIGNER" t d
drag_cells 0 0 11 0
choose_left 2
menu_to "$DESIGNER" t f
click_cell 20 20
menu_to "$DESIGNER" t s
drag_cells 0 0 3 1
key_to "$DESIGNER" ctrl+c
key_to "$DESIGNER" ctrl+v
click_cell 10 10
key_to "$DESIGNER" Escape
export_png "$E2E_TMP/painted.png"
[ "$(convert "$E2E_TMP/painted.png" -format '%wx%h' info:)" = "480x320" ] ||
    fail "the map's picture is $(convert "$E2E_TMP/painted.png" -format '%wx%h' info:), not 60 x 40 cells"

# cell_of <png> <column> <row>: the colours of one cell of 8 x 8 pixels, as text.
cell_of() { convert "$1" -crop "8x8+$((8 * $2))+$((8 * $3))" +repage -depth 8 txt:- | tail -n +2 | grep -o '#[0-9A-F]\{6\}' | tr '\n' ' '; }
[ "$(cell_of "$E2E_TMP/painted.png" 10 10)" = "$(cell_of "$E2E_TMP/painted.png" 0 0)" ] ||
    fail "the brush did not stamp tile 1 at cell 10, 10"
[ "$(cell_of "$E2E_TMP/painted.png" 12 10)" = "$(cell_of "$E2E_TMP/painted.png" 4 20)" ] &&
    fail "the brush's second tile shows as the fill's"
[ "$(cell_of "$E2E_TMP/painted.png" 40 30)" = "$(cell_of "$E2E_TMP/painted.png" 4 20)" ] ||
    fail "the fill did not reach every tile of the map"
[ "$(cell_of "$E2E_TMP/painted.png" 40 30)" = "$(cell_of "$E2E_TMP/painted.png" 0 0)" ] &&
    fail "the fill laid tile 1"

# Tile 1 changed on the sheet: every place of it in the map changes with it.
menu_to "$DESIGNER" i t
type_at 2 0 "z"
menu_to "$DESIGNER" i t
export_png "$E2E_TMP/changed.png"
[ "$(cell_of "$E2E_TMP/changed.png" 0 0)" = "$(cell_of "$E2E_TMP/painted.png" 0 0)" ] &&
    fail "the tile's change did not show in the map"
[ "$(cell_of "$E2E_TMP/changed.png" 10 10)" = "$(cell_of "$E2E_TMP/changed.png" 0 0)" ] ||
    fail "the stamped tile 1 did not change with the tile"
[ "$(cell_of "$E2E_TMP/changed.png" 40 30)" = "$(cell_of "$E2E_TMP/painted.png" 40 30)" ] ||
    fail "tile 2 changed with tile 1"

key_to "$DESIGNER" ctrl+shift+s
answer_file_dialog "Save project as" "$E2E_TMP/level"
wait_title "$MAIN" "Mosaikon V2.0 - level.mosaikon"
menu_to "$MAIN" p c
wait_title "$MAIN" "Mosaikon V2.0 - Untitled"
key_to "$MAIN" ctrl+shift+o
answer_file_dialog "Open project" "$E2E_TMP/level.mosaikon"
wait_title "$MAIN" "Mosaikon V2.0 - level.mosaikon"
DESIGNER=$(wait_window '^Screen designer - level\.mosaikon: ')
key_to "$DESIGNER" ctrl+Next
wait_title "$DESIGNER" "Screen designer - level.mosaikon: Level"
export_png "$E2E_TMP/reopened.png"
cmp "$E2E_TMP/changed.png" "$E2E_TMP/reopened.png" >&2 || fail "the map is not as it was saved"

# File > Export map...: ca65 and tiles one after the other, as the dialog offers them.
menu_to "$DESIGNER" f m
box=$(wait_window '^Export map$')
key_to "$box" Return
wait_gone '^Export map$'
answer_file_dialog "Export map as assembler source" "$E2E_TMP/level.s"
wait_written "$E2E_TMP/level.s"
grep -q '^map_rows:' "$E2E_TMP/level.s" || fail "the map's source has no table of row addresses"
if command -v ca65 >/dev/null; then
    ca65 -o "$E2E_TMP/level.o" "$E2E_TMP/level.s" >&2 || fail "ca65 does not assemble the map's source"
fi

menu_to "$DESIGNER" f r
answer_file_dialog "Export runnable program" "$E2E_TMP/level.prg"
wait_written "$E2E_TMP/level.prg"
if [ -z "${MOSAIKON_MACHINE_RUNNER:-}" ]; then
    echo PASS
    exit 0
fi
node "$MOSAIKON_MACHINE_RUNNER" "$MOSAIKON_MACHINE_MODULES" "$E2E_TMP/machine" "PLUS4 PAL" --keys=right,down,left \
    "$E2E_TMP/level.prg" || fail "the emulated machine did not run the map"
# window <x cells> <y cells> <file>: the 40 x 25 cells the machine shows at that offset.
window() { convert "$E2E_TMP/reopened.png" -crop "320x200+$((8 * $1))+$((8 * $2))" +repage "$3"; }
window 0 0 "$E2E_TMP/at-0-0.png"
window 1 0 "$E2E_TMP/at-1-0.png"
window 1 1 "$E2E_TMP/at-1-1.png"
window 0 1 "$E2E_TMP/at-0-1.png"
same_picture "$E2E_TMP/machine/1-shown.png" "$E2E_TMP/at-0-0.png" || fail "the program does not show the map's corner"
same_picture "$E2E_TMP/machine/1-key-1.png" "$E2E_TMP/at-1-0.png" || fail "right did not scroll one cell"
same_picture "$E2E_TMP/machine/1-key-2.png" "$E2E_TMP/at-1-1.png" || fail "down did not scroll one cell"
same_picture "$E2E_TMP/machine/1-key-3.png" "$E2E_TMP/at-0-1.png" || fail "left did not scroll back"
same_picture "$E2E_TMP/machine/1-key-1.png" "$E2E_TMP/at-0-0.png" && fail "the window did not move with right"
grep -q '"readyRow":[0-9]' "$E2E_TMP/machine/state.json" || fail "a key did not give READY back"

echo PASS
