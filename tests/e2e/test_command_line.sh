#!/usr/bin/env bash
# Files named on the command line: a set opens in the main window and a screen in the
# designer, which is shown; a file that cannot be opened shows its error box and the
# editor starts empty. --version and --help answer without a display.
source "$(dirname "$0")/lib.sh"

version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --version)
[ "$version" = "mosaikon 2.0" ] || fail "--version printed '$version'"
# --help names every kind of file the editor opens.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --help)
for extension in .chr .prg .scr .mosaikon .petmate .ctm .vchar64proj; do
    grep -qF -- "$extension" <<<"$help" || fail "--help does not name $extension files: $help"
done

start_x
for i in $(seq 0 255); do printf "\\x$(printf %x $((i % 200 + 1)))%.0s" 1 2 3 4 5 6 7 8; done >"$E2E_TMP/font.chr"
# Colour code 0 throughout: every key pressed in the designer, Ctrl+S included, paints
# the cell under the cursor in the character colour, which starts as 0.
{
    printf '\x05'
    head -c 1000 /dev/zero
    for i in $(seq 0 999); do printf "\\x$(printf %x $((i % 250 + 1)))"; done
} >"$E2E_TMP/screen.scr"

start_app "$E2E_TMP" font.chr screen.scr
designer=$(wait_window '^Screen designer - ')
main=$(wait_window '^Mosaikon V2\.0 - ')
wait_title "$main" "Mosaikon V2.0 - font.chr"
key_to "$designer" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/copy"
wait_file "$E2E_TMP/copy.scr" 2001
cmp "$E2E_TMP/copy.scr" "$E2E_TMP/screen.scr" >&2 || fail "the designer does not hold screen.scr"
key_to "$designer" alt+F4
wait_gone '^Screen designer - '
menu_to "$main" f a
answer_file_dialog "Save character set as" "$E2E_TMP/copy"
wait_file "$E2E_TMP/copy.chr" 2048
cmp "$E2E_TMP/copy.chr" "$E2E_TMP/font.chr" >&2 || fail "the set is not font.chr"
key_to "$main" alt+F4
wait_exit 10

start_app "$E2E_TMP" missing.chr
box=$(wait_window '^mosaikon$')
key_to "$box" Return
wait_gone '^mosaikon$'
main=$(wait_window '^Mosaikon V2\.0 - ')
wait_title "$main" "Mosaikon V2.0 - Untitled"
key_to "$main" alt+F4
wait_exit 10
echo PASS
