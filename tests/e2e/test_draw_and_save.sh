#!/usr/bin/env bash
# Drawing and keeping a set through the real dialogs: Save as replaces an existing
# file without a question and adds ".chr", the next Ctrl+S writes without a dialog,
# and Ctrl+O opens a read-only file whose name is in capitals.
source "$(dirname "$0")/lib.sh"

start_x import convert
printf '\x55%.0s' $(seq 2048) >"$E2E_TMP/font.chr"
{
    printf '\xff'
    head -c 2047 /dev/zero
} >"$E2E_TMP/LOGO.CHR"
chmod 0444 "$E2E_TMP/LOGO.CHR"
start_app
main=$(wait_window '^Mosaikon V2\.0 - ')
wait_title "$main" "Mosaikon V2.0 - Untitled"
main_bar=$(menu_bar_height "$main" 292)

# Pixel (column, row) of the zoomed view, which starts at (10, 26) below the menu bar.
click_pixel() { click_client "$main" $((10 + 16 * $1 + 8)) $((main_bar + 26 + 16 * $2 + 8)) "${3:-1}"; }

# expect_bytes <file> <offset> <hex pairs>: waits for the file to hold them there.
expect_bytes() {
    local deadline=$((SECONDS + 10))
    while [ $SECONDS -lt $deadline ]; do
        [ "$(hex_of "$1" "$2" 8 2>/dev/null)" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$1 holds $(hex_of "$1" "$2" 8) at $2, expected $3"
}

# --- Draw: left sets, right clears ----------------------------------------------------
click_pixel 0 0
click_pixel 7 0
click_pixel 3 7
click_pixel 7 0 3
wait_title "$main" "Mosaikon V2.0 - Untitled *"

# --- Save as over an existing file, name typed without extension ----------------------
key_to "$main" ctrl+s
answer_file_dialog "Save character set as" "$E2E_TMP/font"
wait_title "$main" "Mosaikon V2.0 - font.chr"
expect_bytes "$E2E_TMP/font.chr" 0 "80 00 00 00 00 00 00 10"
[ "$(stat -c %s "$E2E_TMP/font.chr")" = 2048 ] || fail "font.chr is $(stat -c %s "$E2E_TMP/font.chr") bytes"
expect_bytes "$E2E_TMP/font.chr" 2040 "00 00 00 00 00 00 00 00"
[ -z "$(find "$E2E_TMP" -maxdepth 1 -name 'font.chr?*')" ] || fail "a temporary file was left behind"

# --- Draw again; Ctrl+S writes to the same file without a dialog ------------------------
click_pixel 1 1
wait_title "$main" "Mosaikon V2.0 - font.chr *"
key_to "$main" ctrl+s
wait_title "$main" "Mosaikon V2.0 - font.chr"
expect_bytes "$E2E_TMP/font.chr" 0 "80 40 00 00 00 00 00 10"
sleep 0.5
xdotool search --onlyvisible --name '^Save character set as$' >/dev/null 2>&1 && fail "Save showed a dialog"

# --- Open a read-only file named in capitals; the sheet shows it ------------------------
key_to "$main" ctrl+o
answer_file_dialog "Open character set" "$E2E_TMP/LOGO.CHR"
wait_title "$main" "Mosaikon V2.0 - LOGO.CHR"
shot_window "$main" "$E2E_TMP/opened.png"
# Character 0's top row is now all ink, its second row background, on the sheet at
# (162, 26) and in the zoomed view.
[ "$(pixel_of "$E2E_TMP/opened.png" $((162 + 15)) $((main_bar + 26)))" = "#000000" ] || fail "sheet row 0 is not ink"
[ "$(pixel_of "$E2E_TMP/opened.png" $((162 + 2)) $((main_bar + 26 + 2)))" = "#FFFFFF" ] || fail "sheet row 1 is not blank"
[ "$(pixel_of "$E2E_TMP/opened.png" $((10 + 120)) $((main_bar + 26 + 8)))" = "#000000" ] || fail "zoomed row 0 is not ink"
[ "$(pixel_of "$E2E_TMP/opened.png" $((10 + 24)) $((main_bar + 26 + 24)))" = "#FFFFFF" ] || fail "zoomed row 1 is not blank"

key_to "$main" alt+F4
wait_exit 10
echo PASS
