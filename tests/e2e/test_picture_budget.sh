#!/usr/bin/env bash
# A picture of many colours made into a Multicolour screen of at most 128 characters with
# Floyd–Steinberg dithering through the real Import picture dialog: its preview follows
# the settings typed, OK places the screen, and the runnable program shows on the
# emulated machine, pixel for pixel, the screen the designer shows.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

CONVERT="$(dirname "$PROGRAM")/mosaikon-convert"
[ -x "$CONVERT" ] || fail "no mosaikon-convert beside $PROGRAM"

start_x import convert compare
convert logo: -resize '320x200!' "PNG24:$E2E_TMP/logo.png"

start_app
wait_main
open_designer
menu_to "$DESIGNER" f g
answer_file_dialog "Import image" "$E2E_TMP/logo.png"
IMPORT=$(wait_window '^Import picture$')

# settled_shot <png> [unlike <png>]: the dialog once its shots agree for a second, and,
# when given, no longer look like another shot: the preview has caught up.
settled_shot() {
    local deadline=$((SECONDS + 30)) same=0
    shot_window "$IMPORT" "$1"
    while [ $same -lt 2 ]; do
        [ $SECONDS -lt $deadline ] || fail "the Import picture dialog's preview does not settle"
        sleep 0.5
        shot_window "$IMPORT" "${1%.png}-next.png"
        if cmp -s "$1" "${1%.png}-next.png" && ! { [ -n "${2:-}" ] && cmp -s "$1" "$2"; }; then
            same=$((same + 1))
        else
            same=0
            mv "${1%.png}-next.png" "$1"
        fi
    done
}
settled_shot "$E2E_TMP/standard.png"

# Mode Multicolour, Characters 128, Dithering Floyd–Steinberg, through their access keys.
xdotool windowactivate --sync "$IMPORT" 2>/dev/null || true
xdotool key alt+m Down Down
xdotool key alt+h ctrl+a
xdotool type --delay 20 128
xdotool key alt+d Down Down
settled_shot "$E2E_TMP/multicolour.png" "$E2E_TMP/standard.png"
if [ -n "${E2E_KEEP_SHOTS:-}" ]; then cp "$E2E_TMP/standard.png" "$E2E_TMP/multicolour.png" "$E2E_KEEP_SHOTS/"; fi
# The preview of a dithered picture shows many colours, not a blank or one-coloured view.
[ "$(convert "$E2E_TMP/multicolour.png" -format %k info:)" -gt 16 ] || fail "the preview shows too few colours"
key_to "$IMPORT" Return
wait_gone '^Import picture$'
wait_title "$DESIGNER" 'Screen designer - Untitled *'

# The designer's screen as its PNG export draws it, which the converter's reduction of
# the same picture with the same settings matches.
export_png "$E2E_TMP/designer.png"
"$CONVERT" "$E2E_TMP/logo.png" -o "$E2E_TMP/converted.scr" --charset-out "$E2E_TMP/converted.chr" \
    --mode multicolour --chars 128 --dither fs 2>/dev/null || fail "mosaikon-convert could not reduce the picture"
"$CONVERT" "$E2E_TMP/converted.scr" -o "$E2E_TMP/converted.png" --charset "$E2E_TMP/converted.chr" --scale 1 ||
    fail "mosaikon-convert could not draw its screen"
differing=$(compare -metric AE "$E2E_TMP/designer.png" "$E2E_TMP/converted.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "the designer's screen differs from the converter's in $differing pixels"

menu_to "$DESIGNER" f r
answer_file_dialog "Export runnable program" "$E2E_TMP/onmachine"
wait_file "$E2E_TMP/onmachine.prg" 6098
if [ -z "${MOSAIKON_MACHINE_RUNNER:-}" ]; then
    echo PASS
    exit 0
fi
node "$MOSAIKON_MACHINE_RUNNER" "$MOSAIKON_MACHINE_MODULES" "$E2E_TMP/machine" "PLUS4 PAL" "$E2E_TMP/onmachine.prg" ||
    fail "the emulated machine did not run the program"
same_picture "$E2E_TMP/machine/1-shown.png" "$E2E_TMP/designer.png" ||
    fail "the machine does not show the designer's screen"

echo PASS
