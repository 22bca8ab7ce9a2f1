#!/usr/bin/env bash
# The program starts with its title and ends on Alt+F4 when nothing is unsaved.
source "$(dirname "$0")/lib.sh"

start_x
start_app
main=$(wait_window '^Mosaikon V2\.0 - ')
wait_title "$main" "Mosaikon V2.0 - Untitled"
key_to "$main" alt+F4
wait_exit 10
echo PASS
