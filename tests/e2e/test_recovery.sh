#!/usr/bin/env bash
# Crash recovery in the real X server: draw and place a few cells, kill -9 the editor,
# start it again and answer Yes: Save and Save as give byte for byte what was drawn.
# A second editor running alongside is never offered the first one's work, and No
# deletes the work of a killed editor.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/controls.sh"

recovery_files() { find "$XDG_STATE_HOME/mosaikon" -name '*.recovery' 2>/dev/null | wc -l; }

# wait_recovery_files <count>: recovery is written within a second of a change.
wait_recovery_files() {
    local deadline=$((SECONDS + 5))
    while [ $SECONDS -lt $deadline ]; do
        [ "$(recovery_files)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$(recovery_files) recovery files, expected $1"
}

start_x
start_app
wait_main
click_pixel 0 0
click_pixel 7 7
wait_title "$MAIN" "Mosaikon V2.0 - Untitled *"
open_designer
# The right button places character 32 in colour 0.
click_cell 0 0 3
click_cell 39 24 3
key_to "$DESIGNER" alt+F4
wait_gone '^Screen designer - '
wait_recovery_files 1

# A second editor, started while the first runs, starts without a question.
first_pid=$APP_PID
start_app
second_pid=$APP_PID
deadline=$((SECONDS + 10))
while [ "$(xdotool search --onlyvisible --name '^Mosaikon V2\.0 - ' | wc -l)" -lt 2 ]; do
    [ $SECONDS -lt $deadline ] || fail "the second editor did not show"
    sleep 0.1
done
sleep 1
xdotool search --onlyvisible --name '^Confirm$' >/dev/null 2>&1 && fail "the second editor offered the first one's work"
kill "$second_pid"
wait "$second_pid" 2>/dev/null || true
APP_PID=$first_pid

kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
APP_PID=
[ "$(recovery_files)" = 1 ] || fail "the killed editor left $(recovery_files) recovery files"

start_app
box=$(wait_window '^Confirm$')
key_to "$box" y
wait_gone '^Confirm$'
wait_main
wait_title "$MAIN" "Mosaikon V2.0 - Untitled *"
key_to "$MAIN" ctrl+s
answer_file_dialog "Save character set as" "$E2E_TMP/restored"
wait_file "$E2E_TMP/restored.chr" 2048
{
    printf '\x80\0\0\0\0\0\0\x01'
    head -c 2040 /dev/zero
} >"$E2E_TMP/expected.chr"
cmp "$E2E_TMP/restored.chr" "$E2E_TMP/expected.chr" >&2 || fail "the restored set is not what was drawn"
open_designer
key_to "$DESIGNER" ctrl+s
answer_file_dialog "Save screen as" "$E2E_TMP/restored"
wait_file "$E2E_TMP/restored.scr" 2001
{
    printf '\x71'
    head -c 1000 /dev/zero
    printf '\x20'
    head -c 998 /dev/zero
    printf '\x20'
} >"$E2E_TMP/expected.scr"
cmp "$E2E_TMP/restored.scr" "$E2E_TMP/expected.scr" >&2 || fail "the restored screen is not what was placed"
key_to "$DESIGNER" alt+F4
wait_gone '^Screen designer - '
# Everything is saved now, so nothing is left to recover.
wait_recovery_files 0

# No deletes the work of a killed editor.
click_pixel 3 3
wait_recovery_files 1
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
start_app
box=$(wait_window '^Confirm$')
key_to "$box" n
wait_gone '^Confirm$'
wait_main
wait_title "$MAIN" "Mosaikon V2.0 - Untitled"
wait_recovery_files 0
key_to "$MAIN" alt+F4
wait_exit 10
echo PASS
