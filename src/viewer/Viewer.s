; The viewer of the runnable programs: a BASIC line that starts it, the code that
; shows one or more screens in turn on a C16 or Plus/4, each in its own character set,
; display mode and colours until a key is pressed, and after the last one gives the
; machine back its own font, mode and colours; then the fixed areas the editor fills
; with the first set, each screen's set, mode and colours, and the screens. One screen
; ends below $3FF6, under the strings BASIC builds down there on a 16 KB C16; more
; screens, and the sets other than the first after them, reach up towards $FD00,
; under the machine's ROMs, which the copy switches out while it reads them; the video
; chip reads characters from the RAM there without it.

        .include "Machine.inc"

; Pointers of the copy; it keeps what they held and runs with interrupts off.
SOURCE           = $D0
TARGET           = $D2

CELL_COUNT       = 1000
QUARTER          = CELL_COUNT / 4
SLIDE_SIZE       = 2 * CELL_COUNT + 1
SETTINGS_SIZE    = 6
MAX_SLIDES       = 28
MEMORY_TOP       = $FD00   ; where BASIC's memory ends on a Plus/4

        .export viewer_font, viewer_slides, viewer_settings, viewer_settings_end, viewer_slide_count
        .export viewer_slide_fonts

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
        lda     #<viewer_slides
        sta     slide_pointer
        lda     #>viewer_slides
        sta     slide_pointer + 1
        lda     #0
        sta     settings_offset
        sta     slide_number
        lda     viewer_slide_count
        sta     slides_left

next_slide:
        jsr     copy_slide
        jsr     show_slide
wait_for_key:
        jsr     GETIN
        beq     wait_for_key
        lda     settings_offset
        clc
        adc     #SETTINGS_SIZE
        sta     settings_offset
        inc     slide_number
        dec     slides_left
        bne     next_slide

        machine_routines

; Copies exactly the slide's 1000 colours and 1000 codes, a quarter at a time, since
; the bytes after each block belong to the system, and takes its background; the
; pointer moves on to the next slide.
copy_slide:
        sei
        ldx     #3
@keep:
        lda     SOURCE, x
        sta     saved_pointers, x
        dex
        bpl     @keep
        lda     slide_pointer
        sta     SOURCE
        lda     slide_pointer + 1
        sta     SOURCE + 1
        sta     SELECT_RAM
        ldx     #0
@part:
        lda     quarters_low, x
        sta     TARGET
        lda     quarters_high, x
        sta     TARGET + 1
        ldy     #0
@byte:
        lda     (SOURCE), y
        sta     (TARGET), y
        iny
        cpy     #QUARTER
        bne     @byte
        lda     SOURCE
        clc
        adc     #QUARTER
        sta     SOURCE
        bcc     @same_page
        inc     SOURCE + 1
@same_page:
        inx
        cpx     #8
        bne     @part
        ldy     #0
        lda     (SOURCE), y
        sta     slide_background
        sta     SELECT_ROM
        lda     SOURCE
        clc
        adc     #1
        sta     slide_pointer
        lda     SOURCE + 1
        adc     #0
        sta     slide_pointer + 1
        ldx     #3
@give_back:
        lda     saved_pointers, x
        sta     SOURCE, x
        dex
        bpl     @give_back
        cli
        rts

; Shows the copied slide in its set, mode and colours.
show_slide:
        lda     #VIDEO_AT_0800
        sta     TED_VIDEO
        lda     slide_background
        and     #$7F
        sta     TED_BACKGROUND
        ldx     settings_offset
        lda     viewer_settings + 5, x
        sta     TED_BORDER
        ldy     #0
@colors:
        lda     viewer_settings + 2, x
        sta     TED_MULTICOLORS, y
        inx
        iny
        cpy     #3
        bne     @colors
        ldy     slide_number
        lda     TED_CHAR_ADDRESS
        and     #$03
        ora     viewer_slide_fonts, y
        sta     TED_CHAR_ADDRESS
        lda     TED_CHAR_SOURCE
        and     #<~ROM_CHARACTERS
        sta     TED_CHAR_SOURCE
        ldx     settings_offset
        lda     saved_display
        and     #<~EXTENDED_GROUNDS
        ora     viewer_settings, x
        sta     TED_DISPLAY
        lda     saved_mode
        and     #<~(WIDE_CHARACTERS | MULTICOLOR)
        ora     viewer_settings + 1, x
        sta     TED_MODE
        rts

; Where each quarter of the colours and then of the codes goes.
quarters_low:
        .lobytes COLOR_MEMORY, COLOR_MEMORY + QUARTER, COLOR_MEMORY + 2 * QUARTER, COLOR_MEMORY + 3 * QUARTER
        .lobytes SCREEN_MEMORY, SCREEN_MEMORY + QUARTER, SCREEN_MEMORY + 2 * QUARTER, SCREEN_MEMORY + 3 * QUARTER
quarters_high:
        .hibytes COLOR_MEMORY, COLOR_MEMORY + QUARTER, COLOR_MEMORY + 2 * QUARTER, COLOR_MEMORY + 3 * QUARTER
        .hibytes SCREEN_MEMORY, SCREEN_MEMORY + QUARTER, SCREEN_MEMORY + 2 * QUARTER, SCREEN_MEMORY + 3 * QUARTER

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
        .res    4
slide_pointer:
        .word   0
slide_background:
        .byte   0
settings_offset:
        .byte   0
slide_number:
        .byte   0
slides_left:
        .byte   0

; The areas the editor fills with the number of slides and each slide's mode and
; colours: the bits the mode sets in $FF06 and $FF07, then the values of $FF16-$FF19
; (multicolour 1 and 2, background 3, border); then the high byte of each slide's set,
; a 2 KB boundary. As assembled they are one Standard slide's in the first set.
viewer_slide_count:
        .byte   1
viewer_settings:
        .byte   0, WIDE_CHARACTERS, 0, 0, 0, 0
        .res    (MAX_SLIDES - 1) * SETTINGS_SIZE
viewer_settings_end:
viewer_slide_fonts:
        .byte   >viewer_font
        .res    MAX_SLIDES - 1

; The areas the editor fills. 256 characters need a set on a 2 KB boundary; the
; 128 characters of the reverse mode come from its first 1 KB.
        .segment "FONT"
viewer_font:
        .res    2048
        .assert (viewer_font & $07FF) = 0, error, "the font needs a 2 KB boundary"

; The first slide: its colours, codes and background; the editor writes the others
; after it, each as long.
        .segment "SCREEN"
viewer_slides:
        .res    SLIDE_SIZE
        .assert * <= $3FF6, error, "one slide must stay below BASIC's strings on a 16 KB machine"
        .assert viewer_slides + MAX_SLIDES * SLIDE_SIZE <= MEMORY_TOP, error, "the slides must end below BASIC's top"
