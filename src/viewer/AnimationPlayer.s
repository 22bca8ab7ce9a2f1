; The animation player of the runnable programs: a BASIC line that starts it, and the
; code that plays an animation's frames and its character cycles in a character set on
; a C16 or Plus/4, each frame in its own display mode and colours for its time, counted
; in TV frames by the video chip's raster interrupt, so that it lasts as long on PAL as
; on NTSC machines in frames; a key gives the machine back its own font, mode and
; colours. The frames are a stream of records that the editor appends from $2000 up
; towards $FD00, under the machine's ROMs, which the player switches out while it reads
; them; each record is the frame's time, its registers and its changes, as data or as
; code that it calls.

        .include "Machine.inc"

; Pointers of the reading; it keeps what they held and runs with interrupts off.
SOURCE           = $D0     ; the next byte of the stream, or of a cycle's shapes
TARGET           = $D2     ; the next cell, or the next row of the font
POINTER_BYTES    = 4

TED_IRQ_FLAGS    = $FF09   ; bit 1 set: the raster line came
TED_LINE_HIGH    = $FF1C   ; bit 0: the raster line's bit 8
TED_LINE         = $FF1D
TED_COMPARE      = $FF0B   ; the raster line of the next interrupt, bits 7-0
IRQ_VECTOR       = $0314
RAM_IRQ_VECTOR   = $FFFE   ; what the processor reads with the ROMs switched out
; The system asks for a raster interrupt at the end of the text area and, for its split
; screen, one above it; a tick is the one below this line, once a TV frame.
TICK_LINE        = $B8
SYSTEM_LINE      = $CC

MAX_CYCLES       = 16
RUN_BASE         = 126
UNCHANGED        = 255
KIND_CODE        = 1
HEADER_SETTINGS  = 7

        .export player_font, player_cycle_count, player_cycles, player_cycles_end, player_stream
        .export player_data, player_clock, player_shown, player_shown_at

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
        sta     held
        jsr     keep_machine
        jsr     start_cycles
        lda     player_stream
        sta     stream
        lda     player_stream + 1
        sta     stream + 1
        jsr     start_counting
        jsr     read_record
        lda     stream
        sta     loop_record
        lda     stream + 1
        sta     loop_record + 1
        lda     player_shown_at
        sta     ticks_done
wait_for_tick:
        lda     KEY_COUNT
        bne     finish
        lda     player_clock
        cmp     ticks_done
        beq     wait_for_tick
        inc     ticks_done
        jsr     tick
        jmp     wait_for_tick
finish:
        jsr     stop_counting
        jmp     give_machine_back

        machine_routines

; The raster interrupt counts TV frames, then goes on to the system's, which scans the
; keyboard.
count_frame:
        lda     TED_IRQ_FLAGS
        and     #$02
        beq     @system
        lda     TED_LINE_HIGH
        and     #$01
        bne     @system
        lda     TED_LINE
        cmp     #TICK_LINE
        bcc     @system
        inc     player_clock
        bne     @system
        inc     player_clock + 1
@system:
        jmp     (system_irq)

; While the player reads under the ROMs the system's interrupt is out of reach, so this
; one counts the TV frames alone, each at the system's line, and the reading may take
; several of them without losing one.
count_frame_under_roms:
        pha
        lda     TED_IRQ_FLAGS
        and     #$02
        beq     @done
        sta     TED_IRQ_FLAGS
        lda     #SYSTEM_LINE
        sta     TED_COMPARE
        lda     TED_LINE_HIGH
        and     #$01
        bne     @done
        lda     TED_LINE
        cmp     #TICK_LINE
        bcc     @done
        inc     player_clock
        bne     @done
        inc     player_clock + 1
@done:
        pla
        rti

start_counting:
        sei
        lda     IRQ_VECTOR
        sta     system_irq
        lda     IRQ_VECTOR + 1
        sta     system_irq + 1
        lda     #<count_frame
        sta     IRQ_VECTOR
        lda     #>count_frame
        sta     IRQ_VECTOR + 1
        ldx     #1
@keep:
        lda     RAM_IRQ_VECTOR, x
        sta     saved_ram_irq, x
        lda     under_roms_irq, x
        sta     RAM_IRQ_VECTOR, x
        dex
        bpl     @keep
        cli
        rts

stop_counting:
        sei
        lda     system_irq
        sta     IRQ_VECTOR
        lda     system_irq + 1
        sta     IRQ_VECTOR + 1
        lda     saved_ram_irq
        sta     RAM_IRQ_VECTOR
        lda     saved_ram_irq + 1
        sta     RAM_IRQ_VECTOR + 1
        cli
        rts

under_roms_irq:
        .word   count_frame_under_roms

; One TV frame: each cycle whose time came steps, and the frame whose time ran out gives
; way to the next record.
tick:
        ldx     #0
@cycle:
        cpx     player_cycle_count
        beq     @frame
        dec     cycle_left, x
        bne     @next
        lda     cycle_every, x
        sta     cycle_left, x
        jsr     step_cycle
@next:
        inx
        jmp     @cycle
@frame:
        lda     held
        bne     @done
        lda     frame_left
        bne     @low
        dec     frame_left + 1
@low:
        dec     frame_left
        lda     frame_left
        ora     frame_left + 1
        bne     @done
        jsr     read_record
@done:
        rts

; Every cycle starts with its shapes where the set has them.
start_cycles:
        ldx     #0
@cycle:
        cpx     player_cycle_count
        beq     @done
        lda     cycle_every, x
        sta     cycle_left, x
        lda     #0
        sta     cycle_offset, x
        sta     cycle_swing, x
        lda     #1
        sta     cycle_rising, x
        inx
        jmp     @cycle
@done:
        rts

; Moves cycle X's offset one step its way, then writes its shapes into the font: code
; first + i shows shape (i + offset) mod length.
step_cycle:
        lda     cycle_turn, x
        beq     @forwards
        cmp     #1
        beq     @backwards
        lda     cycle_length, x
        cmp     #1
        beq     @draw
        lda     cycle_rising, x
        beq     @falling
        inc     cycle_swing, x
        lda     cycle_swing, x
        clc
        adc     #1
        cmp     cycle_length, x
        bne     @swung
        lda     #0
        sta     cycle_rising, x
        jmp     @swung
@falling:
        dec     cycle_swing, x
        bne     @swung
        lda     #1
        sta     cycle_rising, x
@swung:
        lda     cycle_swing, x
        beq     @offset
        lda     cycle_length, x
        sec
        sbc     cycle_swing, x
@offset:
        sta     cycle_offset, x
        jmp     @draw
@forwards:
        lda     cycle_offset, x
        bne     @earlier
        lda     cycle_length, x
@earlier:
        sec
        sbc     #1
        sta     cycle_offset, x
        jmp     @draw
@backwards:
        lda     cycle_offset, x
        clc
        adc     #1
        cmp     cycle_length, x
        bne     @later
        lda     #0
@later:
        sta     cycle_offset, x
@draw:
        jsr     begin_reading
        ; TARGET: the font's rows of the first code.
        lda     cycle_first, x
        sta     TARGET
        lda     #0
        sta     TARGET + 1
        jsr     times_eight
        lda     TARGET + 1
        clc
        adc     #>player_font
        sta     TARGET + 1
        ; SOURCE: the shape at the offset.
        lda     cycle_offset, x
        sta     SOURCE
        lda     #0
        sta     SOURCE + 1
        asl     SOURCE
        rol     SOURCE + 1
        asl     SOURCE
        rol     SOURCE + 1
        asl     SOURCE
        rol     SOURCE + 1
        lda     SOURCE
        clc
        adc     cycle_shapes_low, x
        sta     SOURCE
        lda     SOURCE + 1
        adc     cycle_shapes_high, x
        sta     SOURCE + 1
        lda     cycle_offset, x
        sta     shape
        lda     cycle_length, x
        sta     shapes_left
@shape:
        ldy     #7
@row:
        lda     (SOURCE), y
        sta     (TARGET), y
        dey
        bpl     @row
        lda     TARGET
        clc
        adc     #8
        sta     TARGET
        bcc     @next_source
        inc     TARGET + 1
@next_source:
        inc     shape
        lda     shape
        cmp     cycle_length, x
        bne     @following
        lda     #0
        sta     shape
        lda     cycle_shapes_low, x
        sta     SOURCE
        lda     cycle_shapes_high, x
        sta     SOURCE + 1
        jmp     @counted
@following:
        lda     SOURCE
        clc
        adc     #8
        sta     SOURCE
        bcc     @counted
        inc     SOURCE + 1
@counted:
        dec     shapes_left
        bne     @shape
        jmp     end_reading

; TARGET times eight.
times_eight:
        asl     TARGET
        rol     TARGET + 1
        asl     TARGET
        rol     TARGET + 1
        asl     TARGET
        rol     TARGET + 1
        rts

; Switches the ROMs out and keeps the pointers, which no interrupt touches until
; end_reading gives them back; X stays.
begin_reading:
        sei
        ldy     #POINTER_BYTES - 1
@keep:
        lda     SOURCE, y
        sta     saved_pointers, y
        dey
        bpl     @keep
        sta     SELECT_RAM
        cli
        rts

end_reading:
        sei
        ldy     #POINTER_BYTES - 1
@give_back:
        lda     saved_pointers, y
        sta     SOURCE, y
        dey
        bpl     @give_back
        sta     SELECT_ROM
        cli
        rts

; The next byte of the stream in A, flags set by it; X stays.
next_byte:
        ldy     #0
        lda     (SOURCE), y
        inc     SOURCE
        bne     @same_page
        inc     SOURCE + 1
@same_page:
        cmp     #0
        rts

; Reads the next record and shows its frame; after the last record the player goes back
; to the record after the first, or keeps the last frame.
read_record:
        jsr     begin_reading
        lda     stream
        sta     SOURCE
        lda     stream + 1
        sta     SOURCE + 1
@time:
        jsr     next_byte
        sta     frame_left
        jsr     next_byte
        sta     frame_left + 1
        ora     frame_left
        bne     @record
        jsr     next_byte
        beq     @hold
        lda     loop_record
        sta     SOURCE
        lda     loop_record + 1
        sta     SOURCE + 1
        jmp     @time
@hold:
        lda     #1
        sta     held
        jmp     end_reading
@record:
        ldx     #0
@setting:
        jsr     next_byte
        sta     frame_settings, x
        inx
        cpx     #HEADER_SETTINGS
        bne     @setting
        jsr     next_byte
        cmp     #KIND_CODE
        beq     @code
        lda     #<COLOR_MEMORY
        sta     TARGET
        lda     #>COLOR_MEMORY
        sta     TARGET + 1
        jsr     read_pieces
        lda     #<SCREEN_MEMORY
        sta     TARGET
        lda     #>SCREEN_MEMORY
        sta     TARGET + 1
        jsr     read_pieces
        jmp     @shown
@code:
        jsr     next_byte
        sta     code_length
        jsr     next_byte
        sta     code_length + 1
        lda     SOURCE
        sta     code_address
        clc
        adc     code_length
        sta     SOURCE
        lda     SOURCE + 1
        sta     code_address + 1
        adc     code_length + 1
        sta     SOURCE + 1
        jsr     call_code
@shown:
        lda     SOURCE
        sta     stream
        lda     SOURCE + 1
        sta     stream + 1
        jsr     show_settings
        sei
        lda     player_clock
        sta     player_shown_at
        lda     player_clock + 1
        sta     player_shown_at + 1
        cli
        inc     player_shown
        bne     @counted
        inc     player_shown + 1
@counted:
        jmp     end_reading

call_code:
        jmp     (code_address)

; One list of pieces into the cells from TARGET on: literal bytes, runs of one byte and
; cells that stay, until a control byte of 0. Each piece is copied with one index into
; both the stream and the cells, and both pointers move on after it.
read_pieces:
        ldy     #0
        lda     (SOURCE), y
        beq     @done
        cmp     #UNCHANGED
        beq     @skip
        cmp     #128
        bcs     @run
        sta     piece_length
        inc     SOURCE
        bne     @copy
        inc     SOURCE + 1
@copy:
        lda     (SOURCE), y
        sta     (TARGET), y
        iny
        cpy     piece_length
        bne     @copy
        tya
        clc
        adc     SOURCE
        sta     SOURCE
        bcc     @copied
        inc     SOURCE + 1
@copied:
        jsr     advance_target
        jmp     read_pieces
@run:
        sbc     #RUN_BASE
        sta     piece_length
        iny
        lda     (SOURCE), y
        ldy     #0
@fill:
        sta     (TARGET), y
        iny
        cpy     piece_length
        bne     @fill
        jsr     advance_target
        jmp     @two_read
@skip:
        iny
        lda     (SOURCE), y
        tay
        jsr     advance_target
@two_read:
        lda     SOURCE
        clc
        adc     #2
        sta     SOURCE
        bcc     read_pieces
        inc     SOURCE + 1
        jmp     read_pieces
@done:
        inc     SOURCE
        bne     @same_page
        inc     SOURCE + 1
@same_page:
        rts

; TARGET moves on by Y cells.
advance_target:
        tya
        clc
        adc     TARGET
        sta     TARGET
        bcc     @same_page
        inc     TARGET + 1
@same_page:
        rts

; Shows the record's mode and colours in the player's font.
show_settings:
        lda     #VIDEO_AT_0800
        sta     TED_VIDEO
        lda     frame_settings + 2
        and     #$7F
        sta     TED_BACKGROUND
        lda     frame_settings + 6
        sta     TED_BORDER
        ldx     #0
@colors:
        lda     frame_settings + 3, x
        sta     TED_MULTICOLORS, x
        inx
        cpx     #3
        bne     @colors
        lda     TED_CHAR_ADDRESS
        and     #$03
        ora     #>player_font
        sta     TED_CHAR_ADDRESS
        lda     TED_CHAR_SOURCE
        and     #<~ROM_CHARACTERS
        sta     TED_CHAR_SOURCE
        lda     saved_display
        and     #<~EXTENDED_GROUNDS
        ora     frame_settings
        sta     TED_DISPLAY
        lda     saved_mode
        and     #<~(WIDE_CHARACTERS | MULTICOLOR)
        ora     frame_settings + 1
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
saved_ram_irq:
        .word   0
system_irq:
        .word   0
        .assert <system_irq <> $FF, error, "an indirect jump's pointer must not cross a page"
stream:
        .word   0
loop_record:
        .word   0
code_address:
        .word   0
        .assert <code_address <> $FF, error, "an indirect jump's pointer must not cross a page"
code_length:
        .word   0
frame_left:
        .word   0
; The bits the record sets in $FF06 and $FF07, its background, multicolour 1 and 2,
; background 3 and border.
frame_settings:
        .res    HEADER_SETTINGS
held:
        .byte   0
ticks_done:
        .byte   0
shape:
        .byte   0
piece_length:
        .byte   0
shapes_left:
        .byte   0
cycle_left:
        .res    MAX_CYCLES
cycle_offset:
        .res    MAX_CYCLES
cycle_swing:
        .res    MAX_CYCLES
cycle_rising:
        .res    MAX_CYCLES

; What the player counts and shows, where the machine's tests read them: TV frames
; since the start, records shown, and the count of TV frames when the last one showed.
player_clock:
        .word   0
player_shown:
        .word   0
player_shown_at:
        .word   0

; The areas the editor fills: where the stream starts, and the cycles, each field a
; table of MAX_CYCLES: the first code, how many codes, the TV frames between steps, the
; direction (0 forwards, 1 backwards, 2 ping-pong) and where its shapes lie, low and
; high bytes. As assembled there are none.
player_stream:
        .word   player_data
player_cycle_count:
        .byte   0
player_cycles:
cycle_first:
        .res    MAX_CYCLES
cycle_length:
        .res    MAX_CYCLES
cycle_every:
        .res    MAX_CYCLES
cycle_turn:
        .res    MAX_CYCLES
cycle_shapes_low:
        .res    MAX_CYCLES
cycle_shapes_high:
        .res    MAX_CYCLES
player_cycles_end:

; 256 characters need the font on a 2 KB boundary; the 128 characters of the reverse
; mode come from its first 1 KB.
        .segment "FONT"
player_font:
        .res    2048
        .assert (player_font & $07FF) = 0, error, "the font needs a 2 KB boundary"

        .segment "DATA"
player_data:
