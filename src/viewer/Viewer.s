; The viewer of the runnable program: a BASIC line that starts it, the code that
; shows a character set and a screen on a C16 or Plus/4 in the screen's display mode
; and colours until a key is pressed and then gives the machine back its own font,
; mode and colours, and the fixed areas the editor fills with the set and the screen. Everything lies below $4000, so the
; program runs on a 16 KB C16, and below the strings BASIC builds down from $3FF6.

TED_DISPLAY      = $FF06   ; bit 6 set: extended background colours
TED_MODE         = $FF07   ; bit 7 set: 256 characters, no hardware reverse; bit 4 set: multicolour
TED_CHAR_SOURCE  = $FF12   ; bit 2 clear: characters from RAM
TED_CHAR_ADDRESS = $FF13   ; bits 7-2: character address / 1024; bits 1-0 are not ours
TED_VIDEO        = $FF14
TED_BACKGROUND   = $FF15
TED_MULTICOLORS  = $FF16   ; multicolour 1, multicolour 2, background 3
TED_BORDER       = $FF19
KEY_COUNT        = $EF
FKEY_COUNT       = $055D
CASE_LOCK        = $0547   ; bit 7 set: Shift+C= does not switch the font
COLOR_MEMORY     = $0800
SCREEN_MEMORY    = $0C00
GETIN            = $FFE4
CHROUT           = $FFD2

VIDEO_AT_0800    = $08     ; colours at $0800, screen at $0C00
START_BACKGROUND = $71
START_BORDER     = $6E
CLEAR_SCREEN     = $93
ROM_CHARACTERS   = $04
WIDE_CHARACTERS  = $80
MULTICOLOR       = $10
EXTENDED_GROUNDS = $40
CELL_COUNT       = 1000
QUARTER          = CELL_COUNT / 4

        .export viewer_font, viewer_colors, viewer_codes, viewer_background
        .export viewer_display, viewer_registers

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
        lda     CASE_LOCK
        sta     saved_case_lock
        ora     #$80
        sta     CASE_LOCK
        jsr     copy_screen
        lda     #VIDEO_AT_0800
        sta     TED_VIDEO
        lda     viewer_background
        and     #$7F
        sta     TED_BACKGROUND
        lda     viewer_registers + 3
        sta     TED_BORDER
        jsr     set_multicolors
        lda     TED_CHAR_ADDRESS
        sta     saved_char_address
        and     #$03
        ora     #>viewer_font
        sta     TED_CHAR_ADDRESS
        lda     TED_CHAR_SOURCE
        and     #<~ROM_CHARACTERS
        sta     TED_CHAR_SOURCE
        lda     TED_DISPLAY
        sta     saved_display
        and     #<~EXTENDED_GROUNDS
        ora     viewer_display
        sta     TED_DISPLAY
        lda     TED_MODE
        sta     saved_mode
        and     #<~(WIDE_CHARACTERS | MULTICOLOR)
        ora     viewer_display + 1
        sta     TED_MODE

wait_for_key:
        jsr     GETIN
        beq     wait_for_key

        lda     saved_mode
        sta     TED_MODE
        lda     saved_display
        sta     TED_DISPLAY
        ldx     #2
@restore:
        lda     saved_multicolors, x
        sta     TED_MULTICOLORS, x
        dex
        bpl     @restore
        lda     TED_CHAR_SOURCE
        ora     #ROM_CHARACTERS
        sta     TED_CHAR_SOURCE
        ; A BASIC error or a warm start selects ROM characters again but keeps this
        ; register, so the font address must be put back here.
        lda     saved_char_address
        and     #$FC
        sta     saved_char_address
        lda     TED_CHAR_ADDRESS
        and     #$03
        ora     saved_char_address
        sta     TED_CHAR_ADDRESS
        lda     #START_BACKGROUND
        sta     TED_BACKGROUND
        lda     #START_BORDER
        sta     TED_BORDER
        lda     saved_case_lock
        sta     CASE_LOCK
        lda     #CLEAR_SCREEN
        jsr     CHROUT
        lda     #0
        sta     KEY_COUNT
        sta     FKEY_COUNT
        rts

; Copies exactly the 1000 colours and 1000 codes, a quarter per store; the bytes
; after each block belong to the system.
copy_screen:
        ldx     #0
@next:
        .repeat 4, part
        lda     viewer_colors + part * QUARTER, x
        sta     COLOR_MEMORY + part * QUARTER, x
        lda     viewer_codes + part * QUARTER, x
        sta     SCREEN_MEMORY + part * QUARTER, x
        .endrepeat
        inx
        cpx     #QUARTER
        bne     @next
        rts

; Keeps the machine's own multicolour registers and shows the screen's.
set_multicolors:
        ldx     #2
@next:
        lda     TED_MULTICOLORS, x
        sta     saved_multicolors, x
        lda     viewer_registers, x
        sta     TED_MULTICOLORS, x
        dex
        bpl     @next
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

; The areas the editor fills with the screen's mode and colours: the bits the mode
; sets in $FF06 and $FF07, then the values of $FF16-$FF19 (multicolour 1 and 2,
; background 3, border). As assembled they are a Standard screen's.
viewer_display:
        .byte   0, WIDE_CHARACTERS
viewer_registers:
        .res    4

; The areas the editor fills. 256 characters need the font on a 2 KB boundary; the
; 128 characters of the reverse mode come from its first 1 KB.
        .segment "FONT"
viewer_font:
        .res    2048
        .assert (viewer_font & $07FF) = 0, error, "the font needs a 2 KB boundary"

        .segment "SCREEN"
viewer_colors:
        .res    CELL_COUNT
viewer_codes:
        .res    CELL_COUNT
viewer_background:
        .res    1
        .assert * <= $3FF6, error, "the program must stay below BASIC's strings"
