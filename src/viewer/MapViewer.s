; The map viewer of the runnable programs: a BASIC line that starts it, the code that
; shows a map's top-left 40 x 25 cells in a character set on a C16 or Plus/4, in the
; map's display mode and colours, and moves the window one cell with each cursor key,
; stopping at the map's edges; any other key gives the machine back its own font, mode
; and colours. The map and its tiles lie from $2000 up towards $FD00, under the
; machine's ROMs, which the drawing switches out while it reads them. A map narrower or
; lower than the screen shows at the top-left on the background and does not scroll
; along that side.

        .include "Machine.inc"

; Pointers of the drawing; it keeps what they held and runs with interrupts off.
MAP              = $D0     ; the map's tile under the cell
TILE             = $D2     ; the tile's codes on the cell's row
TINT             = $D4     ; the tile's colours on the cell's row
CODES_TO         = $D6
COLOURS_TO       = $D8
POINTER_BYTES    = 10

COLUMNS          = 40
QUARTER          = 250
BLANK_CODE       = 32
KEY_UP           = 145
KEY_DOWN         = 17
KEY_LEFT         = 157
KEY_RIGHT        = 29
MAX_TILE_SIDE    = 8

        .export mapviewer_font, mapviewer_settings, mapviewer_settings_end
        .export mapviewer_tile_low, mapviewer_tile_high, mapviewer_data

        .segment "LOADADDR"
        .word   basic_line

        .segment "CODE"
; 10 SYS4109
basic_line:
        .word   basic_end, 10
        .byte   $9E, "4109", 0
basic_end:
        .word   0
        .assert start = 4109, error, "the SYS of the BASIC line must reach start"

start:
        lda     #0
        sta     KEY_COUNT
        sta     FKEY_COUNT
        jsr     keep_machine
        lda     map_address
        sta     top_row
        lda     map_address + 1
        sta     top_row + 1
        jsr     clear_cells
        jsr     draw
        jsr     show_map
wait_for_key:
        jsr     GETIN
        beq     wait_for_key
        cmp     #KEY_RIGHT
        bne     @not_right
        jsr     move_right
        jmp     redraw
@not_right:
        cmp     #KEY_LEFT
        bne     @not_left
        jsr     move_left
        jmp     redraw
@not_left:
        cmp     #KEY_DOWN
        bne     @not_down
        jsr     move_down
        jmp     redraw
@not_down:
        cmp     #KEY_UP
        bne     give_machine_back
        jsr     move_up
redraw:
        jsr     draw
        jmp     wait_for_key

        machine_routines

; Blanks the 1000 cells, a quarter at a time, since the bytes after them belong to the
; system; a small map leaves those it does not reach so.
clear_cells:
        ldx     #0
@cell:
        lda     #0
        sta     COLOR_MEMORY, x
        sta     COLOR_MEMORY + QUARTER, x
        sta     COLOR_MEMORY + 2 * QUARTER, x
        sta     COLOR_MEMORY + 3 * QUARTER, x
        lda     #BLANK_CODE
        sta     SCREEN_MEMORY, x
        sta     SCREEN_MEMORY + QUARTER, x
        sta     SCREEN_MEMORY + 2 * QUARTER, x
        sta     SCREEN_MEMORY + 3 * QUARTER, x
        inx
        cpx     #QUARTER
        bne     @cell
        rts

; The moves keep the window's corner both in cells and as a tile and a cell within it,
; so the drawing needs no division.
move_right:
        lda     left
        cmp     max_left
        bne     @move
        lda     left + 1
        cmp     max_left + 1
        beq     @done
@move:
        inc     left
        bne     @counted
        inc     left + 1
@counted:
        inc     left_sub
        lda     left_sub
        cmp     tile_width
        bne     @done
        lda     #0
        sta     left_sub
        inc     left_tile
        bne     @done
        inc     left_tile + 1
@done:
        rts

move_left:
        lda     left
        ora     left + 1
        beq     @done
        lda     left
        bne     @low
        dec     left + 1
@low:
        dec     left
        lda     left_sub
        beq     @previous_tile
        dec     left_sub
        rts
@previous_tile:
        ldx     tile_width
        dex
        stx     left_sub
        lda     left_tile
        bne     @tile_low
        dec     left_tile + 1
@tile_low:
        dec     left_tile
@done:
        rts

move_down:
        lda     top
        cmp     max_top
        bne     @move
        lda     top + 1
        cmp     max_top + 1
        beq     @done
@move:
        inc     top
        bne     @counted
        inc     top + 1
@counted:
        inc     top_sub
        lda     top_sub
        cmp     tile_height
        bne     @done
        lda     #0
        sta     top_sub
        clc
        lda     top_row
        adc     map_width
        sta     top_row
        lda     top_row + 1
        adc     map_width + 1
        sta     top_row + 1
@done:
        rts

move_up:
        lda     top
        ora     top + 1
        beq     @done
        lda     top
        bne     @low
        dec     top + 1
@low:
        dec     top
        lda     top_sub
        beq     @previous_row
        dec     top_sub
        rts
@previous_row:
        ldx     tile_height
        dex
        stx     top_sub
        sec
        lda     top_row
        sbc     map_width
        sta     top_row
        lda     top_row + 1
        sbc     map_width + 1
        sta     top_row + 1
@done:
        rts

; Draws the window's cells from the map and the tiles, row by row.
draw:
        sei
        ldx     #POINTER_BYTES - 1
@keep:
        lda     MAP, x
        sta     saved_pointers, x
        dex
        bpl     @keep
        sta     SELECT_RAM
        lda     #<COLOR_MEMORY
        sta     COLOURS_TO
        lda     #>COLOR_MEMORY
        sta     COLOURS_TO + 1
        lda     #<SCREEN_MEMORY
        sta     CODES_TO
        lda     #>SCREEN_MEMORY
        sta     CODES_TO + 1
        lda     top_row
        sta     row_pointer
        lda     top_row + 1
        sta     row_pointer + 1
        lda     top_sub
        sta     row_sub
        lda     view_height
        sta     rows_left
@row:
        clc
        lda     row_pointer
        adc     left_tile
        sta     MAP
        lda     row_pointer + 1
        adc     left_tile + 1
        sta     MAP + 1
        lda     left_sub
        sta     column_sub
        ldx     row_sub
        lda     row_offsets, x
        sta     row_offset
        jsr     point_at_tile
        lda     #0
        sta     column
@cell:
        ldy     column_sub
        lda     (TILE), y
        tax
        lda     (TINT), y
        ldy     column
        sta     (COLOURS_TO), y
        txa
        sta     (CODES_TO), y
        iny
        sty     column
        cpy     view_width
        beq     @row_done
        inc     column_sub
        lda     column_sub
        cmp     tile_width
        bne     @cell
        lda     #0
        sta     column_sub
        inc     MAP
        bne     @same_page
        inc     MAP + 1
@same_page:
        jsr     point_at_tile
        jmp     @cell
@row_done:
        clc
        lda     CODES_TO
        adc     #COLUMNS
        sta     CODES_TO
        sta     COLOURS_TO
        lda     CODES_TO + 1
        adc     #0
        sta     CODES_TO + 1
        sec
        sbc     #>(SCREEN_MEMORY - COLOR_MEMORY)
        sta     COLOURS_TO + 1
        inc     row_sub
        lda     row_sub
        cmp     tile_height
        bne     @same_tile_row
        lda     #0
        sta     row_sub
        clc
        lda     row_pointer
        adc     map_width
        sta     row_pointer
        lda     row_pointer + 1
        adc     map_width + 1
        sta     row_pointer + 1
@same_tile_row:
        dec     rows_left
        beq     @drawn
        jmp     @row
@drawn:
        sta     SELECT_ROM
        ldx     #POINTER_BYTES - 1
@give_back:
        lda     saved_pointers, x
        sta     MAP, x
        dex
        bpl     @give_back
        cli
        rts

; Points TILE and TINT at the row of the tile under MAP that the cells show.
point_at_tile:
        ldy     #0
        lda     (MAP), y
        tax
        clc
        lda     mapviewer_tile_low, x
        adc     row_offset
        sta     TILE
        lda     mapviewer_tile_high, x
        adc     #0
        sta     TILE + 1
        clc
        lda     TILE
        adc     colour_offset
        sta     TINT
        lda     TILE + 1
        adc     colour_offset + 1
        sta     TINT + 1
        rts

; Shows the drawn cells in the map's font, mode and colours.
show_map:
        lda     #VIDEO_AT_0800
        sta     TED_VIDEO
        lda     background
        sta     TED_BACKGROUND
        lda     border
        sta     TED_BORDER
        ldx     #2
@colors:
        lda     multicolors, x
        sta     TED_MULTICOLORS, x
        dex
        bpl     @colors
        lda     TED_CHAR_ADDRESS
        and     #$03
        ora     #>mapviewer_font
        sta     TED_CHAR_ADDRESS
        lda     TED_CHAR_SOURCE
        and     #<~ROM_CHARACTERS
        sta     TED_CHAR_SOURCE
        lda     saved_display
        and     #<~EXTENDED_GROUNDS
        ora     display_bits
        sta     TED_DISPLAY
        lda     saved_mode
        and     #<~(WIDE_CHARACTERS | MULTICOLOR)
        ora     mode_bits
        sta     TED_MODE
        rts

saved_case_lock:
        .byte   0
saved_char_address:
        .byte   0
saved_display:
        .byte   0
saved_mode:
        .byte   0
saved_multicolors:
        .res    3
saved_pointers:
        .res    POINTER_BYTES
; The window's corner: in cells, and as the tile's column (from the map's row) and row
; (as the map row's address) with the cell within the tile.
left:
        .word   0
top:
        .word   0
left_tile:
        .word   0
left_sub:
        .byte   0
top_row:
        .word   0
top_sub:
        .byte   0
row_pointer:
        .word   0
row_sub:
        .byte   0
row_offset:
        .byte   0
rows_left:
        .byte   0
column:
        .byte   0
column_sub:
        .byte   0

; The area the editor fills with the map's mode, colours and shape, in this order.
mapviewer_settings:
display_bits:                     ; the bits the mode sets in $FF06
        .byte   0
mode_bits:                        ; and in $FF07
        .byte   WIDE_CHARACTERS
multicolors:                      ; $FF16-$FF18: multicolour 1 and 2, background 3
        .byte   0, 0, 0
border:                           ; $FF19
        .byte   0
background:                       ; $FF15
        .byte   START_BACKGROUND
tile_width:
        .byte   1
tile_height:
        .byte   1
view_width:                       ; the cells of a row the map fills, at most 40
        .byte   1
view_height:                      ; the rows it fills, at most 25
        .byte   1
map_width:                        ; in tiles
        .word   1
max_left:                         ; the window's last corner, in cells
        .word   0
max_top:
        .word   0
colour_offset:                    ; from a tile's codes to its colours
        .word   0
map_address:                      ; the map's tile numbers, row after row
        .word   mapviewer_data
row_offsets:                      ; where each row of a tile starts within it
        .res    MAX_TILE_SIDE
mapviewer_settings_end:

; Where each tile number's codes start; numbers the set does not hold have a blank tile.
mapviewer_tile_low:
        .res    256
mapviewer_tile_high:
        .res    256

; The area the editor fills. 256 characters need the font on a 2 KB boundary; the
; 128 characters of the reverse mode come from its first 1 KB.
        .segment "FONT"
mapviewer_font:
        .res    2048
        .assert (mapviewer_font & $07FF) = 0, error, "the font needs a 2 KB boundary"

; The tiles' codes, their colours, then the map; the editor writes them.
        .segment "DATA"
mapviewer_data:
