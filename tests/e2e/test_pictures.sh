#!/usr/bin/env bash
# A picture drawn elsewhere becomes a screen and its set in the real designer: Import
# image through the real menu and file dialog, the screen and the set saved, and
# mosaikon-convert drawing them back into the very picture.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

CONVERT="$(dirname "$PROGRAM")/mosaikon-convert"
[ -x "$CONVERT" ] || fail "no mosaikon-convert beside $PROGRAM"

start_x import convert compare

# Palette colours 113 (ground), 50 and 85, in blocks that keep to the cells.
convert -size 320x200 xc:'#FCFCFC' +antialias \
    -fill '#942424' -draw 'rectangle 8,8 47,15' -draw 'rectangle 8,16 9,23' \
    -fill '#48BC40' -draw 'rectangle 64,64 71,71' -draw 'rectangle 90,100 93,103' \
    "PNG24:$E2E_TMP/picture.png"

start_app
wait_main
open_designer

menu_to "$DESIGNER" f g
answer_file_dialog "Import image" "$E2E_TMP/picture.png"
# The picture fits exactly, so the dialog's first settings reproduce it; OK is its default.
IMPORT=$(wait_window '^Import picture$')
key_to "$IMPORT" Return
wait_gone '^Import picture$'
# The block at (64, 64) is cell (8, 8), drawn at twice the size; a busy machine may
# take a moment to show it.
deadline=$((SECONDS + 10))
until shot_window "$DESIGNER" "$E2E_TMP/imported.png" &&
    [ "$(pixel_of "$E2E_TMP/imported.png" "$(cell_x 8)" "$(cell_y 8)")" = "#48BC40" ]; do
    [ $SECONDS -lt $deadline ] || fail "the designer does not show the imported picture"
    sleep 0.2
done
if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_TMP/imported.png" "$E2E_KEEP_SHOTS/"; fi

key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/title"
wait_file "$E2E_TMP/title.scr" 2001
key_to "$DESIGNER" alt+F4
wait_gone '^Screen designer - '

wait_title "$MAIN" 'Mosaikon V2.0 - Untitled *'
key_to "$MAIN" ctrl+s
answer_file_dialog "Save character set as" "$E2E_TMP/font"
wait_file "$E2E_TMP/font.chr" 2048

"$CONVERT" "$E2E_TMP/title.scr" -o "$E2E_TMP/back.png" --charset "$E2E_TMP/font.chr" --scale 1 ||
    fail "mosaikon-convert could not draw the saved screen"
differing=$(compare -metric AE "$E2E_TMP/picture.png" "$E2E_TMP/back.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the screen drawn back differs from the picture in $differing pixels"

echo PASS
