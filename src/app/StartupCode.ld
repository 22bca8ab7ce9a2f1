    /* The code the editor runs up to its first paint, put first in .text. The kernel
       maps a program's code in blocks of 64 KiB around each page it touches, so
       start-up code spread among the converters, the readers and the designer would
       make most of the binary resident; gathered, it keeps a few blocks. The session,
       the main window, the commands, the platform and the documents run at start, with
       the real dialogs and these few files of the core; the static initialisers of
       every file run at start too. What is not named here follows in the linker's own
       order. StartupLayout.cmake puts these lines into the linker's own script. */
    :*(.text .text.*)
    *(.text.startup .text.startup.*)
    *libmosaikon_session.a:*(.text .text.*)
    *libmosaikon_main.a:*(.text .text.*)
    *libmosaikon_commands.a:*(.text .text.*)
    *libmosaikon_platform.a:*(.text .text.*)
    *libmosaikon_document.a:*(.text .text.*)
    *:QtDialogs.cpp.o(.text .text.*)
    *:Render.cpp.o(.text .text.*)
    *:Screen.cpp.o(.text .text.*)
    *:TileSheet.cpp.o(.text .text.*)
