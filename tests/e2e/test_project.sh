#!/usr/bin/env bash
# A project with real X input: three screens of different sizes made with the Screen
# menu, text typed and boxes drawn on each, one resized and another moved in the list,
# the project saved, closed and opened again with every screen as it was drawn, and
# after a kill -9 every screen brought back as it was, and its 40 x 25 screens shown one
# after the other by the slideshow on the emulated machine.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

start_x import convert
start_app
wait_main

# A set to see the text and the boxes in, then a project of it.
menu_to "$MAIN" f f
answer_yes
menu_to "$MAIN" p n
wait_title "$MAIN" "Mosaikon V2.0 - Untitled *"
open_designer
wait_title "$DESIGNER" "Screen designer - Untitled: Screen 1 *"

# new_screen <name> <width> <height>: Screen > New screen..., its three boxes filled in.
new_screen() {
    key_to "$DESIGNER" ctrl+shift+n
    local dialog
    dialog=$(wait_window '^New screen$')
    xdotool windowactivate --sync "$dialog" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Tab ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key Tab ctrl+a
    xdotool type --delay 5 "$3"
    xdotool key Return
    wait_gone '^New screen$'
    wait_title "$DESIGNER" "Screen designer - Untitled: $1 *"
}

# type_and_box <text> <column> <row> <box from column> <row> <to column> <row>: the Text
# tool types at the cell, then the Box tool draws from cell to cell.
type_and_box() {
    menu_to "$DESIGNER" t t
    click_cell "$2" "$3"
    xdotool type --delay 20 "$1"
    key_to "$DESIGNER" Escape
    menu_to "$DESIGNER" t b
    drag_cells "$4" "$5" "$6" "$7"
}

# The first screen is cleared to spaces first, as the new ones start.
click_client "$DESIGNER" $((328 + 72 + 44)) $((DESIGNER_BAR + 416 + 16 + 12))
answer_yes
type_and_box "title" 1 1 0 3 10 8
new_screen Level 60 30
type_and_box "level" 2 2 5 5 20 12
new_screen Menu 20 10
type_and_box "menu" 1 1 0 3 19 9

# Screen > Resize... makes the menu a whole screen of the machine, kept at the top left.
menu_to "$DESIGNER" s r
dialog=$(wait_window '^Resize screen$')
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 5 40
xdotool key Tab ctrl+a
xdotool type --delay 5 25
xdotool key Return
wait_gone '^Resize screen$'

# The list of screens lies between the layout and the tool bar, its rows 66 pixels
# apart from y = 70 down; the menu, in the third row, is dragged above the first.
read -r width _ < <(window_size "$DESIGNER")
list_x=$((width - DESIGNER_TOOL_BAR_WIDTH - 140))
move_client "$DESIGNER" "$list_x" $((DESIGNER_BAR + 52 + 2 * 66))
xdotool mousedown 1
for y in 180 150 110 70 40 30 26; do
    move_client "$DESIGNER" "$list_x" $((DESIGNER_BAR + y))
done
xdotool mouseup 1
sleep 0.3

# The menu stays current and comes first now: Ctrl+PgDown steps from it through the
# others and round to it again.
names=
for _ in 1 2 3; do
    key_to "$DESIGNER" ctrl+Next
    sleep 0.2
    names+="$(window_title "$DESIGNER" | sed 's/.*: //; s/ \*$//'),"
done
[ "$names" = "Screen 1,Level,Menu," ] || fail "the screens stand in the order $names"

# export_all <folder>: File > Export all screens to folder..., for ca65, at the scale of 1.
export_all() {
    mkdir -p "$1"
    menu_to "$DESIGNER" f f
    answer_file_dialog "Export all screens to folder" "$1"
    local box
    box=$(wait_window '^Assembler source$')
    key_to "$box" Return
    wait_gone '^Assembler source$'
    box=$(wait_window '^PNG images of all screens$')
    key_to "$box" ctrl+a
    xdotool type 1
    xdotool key Return
    wait_gone '^PNG images of all screens$'
    box=$(wait_window '^Information$')
    key_to "$box" Return
    wait_gone '^Information$'
}
export_all "$E2E_TMP/drawn"
ls "$E2E_TMP/drawn" >&2

key_to "$DESIGNER" ctrl+shift+s
answer_file_dialog "Save project as" "$E2E_TMP/game"
wait_title "$MAIN" "Mosaikon V2.0 - game.mosaikon"
cp "$E2E_TMP/game.mosaikon" "$E2E_TMP/saved.mosaikon"

# Closed, the set and the current screen stay; opened again, every screen is back.
menu_to "$MAIN" p c
wait_title "$MAIN" "Mosaikon V2.0 - Untitled"
key_to "$MAIN" ctrl+shift+o
answer_file_dialog "Open project" "$E2E_TMP/game.mosaikon"
wait_title "$MAIN" "Mosaikon V2.0 - game.mosaikon"
DESIGNER=$(wait_window '^Screen designer - game\.mosaikon: ')
wait_title "$DESIGNER" "Screen designer - game.mosaikon: Menu"

export_all "$E2E_TMP/reopened"
for picture in "$E2E_TMP"/drawn/*.png; do
    cmp "$picture" "$E2E_TMP/reopened/$(basename "$picture")" >&2 ||
        fail "$(basename "$picture") differs after the project was opened again"
done
[ "$(ls "$E2E_TMP/drawn" | wc -l)" -eq 4 ] || fail "the export holds $(ls "$E2E_TMP/drawn" | tr '\n' ' ')"
key_to "$DESIGNER" ctrl+shift+s
sleep 0.5
cmp "$E2E_TMP/game.mosaikon" "$E2E_TMP/saved.mosaikon" >&2 || fail "saving the opened project changed it"

# Killed with a change on each of the three screens, the editor brings every one back.
for _ in 1 2 3; do
    click_cell 30 20
    key_to "$DESIGNER" ctrl+Next
done
export_all "$E2E_TMP/changed"
sleep 1
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
start_app
box=$(wait_window '^Confirm$')
key_to "$box" y
wait_gone '^Confirm$'
wait_main
wait_title "$MAIN" "Mosaikon V2.0 - game.mosaikon *"
open_designer
export_all "$E2E_TMP/recovered"
for picture in "$E2E_TMP"/changed/*.png; do
    cmp "$picture" "$E2E_TMP/recovered/$(basename "$picture")" >&2 ||
        fail "$(basename "$picture") is not as it was before the editor was killed"
done
cmp "$E2E_TMP/drawn/Menu.png" "$E2E_TMP/recovered/Menu.png" >/dev/null && fail "the change to the menu was lost"

# The slideshow holds the two screens of 40 x 25, the menu first; the level is skipped.
menu_to "$DESIGNER" f h
answer_file_dialog "Export runnable slideshow" "$E2E_TMP/slides"
box=$(wait_window '^Information$')
key_to "$box" Return
wait_gone '^Information$'
[ -s "$E2E_TMP/slides.prg" ] || fail "no slideshow was written"
if [ -z "${MOSAIKON_MACHINE_RUNNER:-}" ]; then
    echo PASS
    exit 0
fi
node "$MOSAIKON_MACHINE_RUNNER" "$MOSAIKON_MACHINE_MODULES" "$E2E_TMP/machine" "PLUS4 PAL" --slides=2 \
    "$E2E_TMP/slides.prg" || fail "the emulated machine did not run the slideshow"
same_picture "$E2E_TMP/machine/1-shown.png" "$E2E_TMP/recovered/Menu.png" || fail "the first slide is not the menu"
same_picture "$E2E_TMP/machine/1-slide-2.png" "$E2E_TMP/recovered/Screen_1.png" || fail "the second slide is not Screen 1"
same_picture "$E2E_TMP/machine/1-slide-2.png" "$E2E_TMP/recovered/Menu.png" && fail "both slides show the same screen"

echo PASS
