    /* The code the editor runs up to its first paint, put first in .text. The kernel
       maps a program's code in blocks of 64 KiB around each page it touches, so
       start-up code spread among the converters, the readers and the designer would
       make most of the binary resident; gathered, it keeps a few blocks. The session,
       the main window, the commands, the platform and the documents run at start, with
       the real dialogs, the table of formats that the file commands' dialogs read and
       these few files of the core; the static initialisers of every file run at start
       too, and the standard library's templates that any room instantiates. Cold
       parts (.text.unlikely) stay out. What is not named here follows in the linker's
       own order. StartupLayout.cmake puts these lines into the linker's own script. */
    :*(.text .text.[!u]*)
    *(.text.startup .text.startup.*)
    *libmosaikon_session.a:*(.text .text.[!u]*)
    *libmosaikon_main.a:*(.text .text.[!u]*)
    *libmosaikon_commands.a:*(.text .text.[!u]*)
    *libmosaikon_platform.a:*(.text .text.[!u]*)
    *libmosaikon_document.a:*(.text .text.[!u]*)
    *:QtDialogs.cpp.o(.text .text.[!u]*)
    *:Render.cpp.o(.text .text.[!u]*)
    *:Screen.cpp.o(.text .text.[!u]*)
    *:TileSheet.cpp.o(.text .text.[!u]*)
    *:FileFormats.cpp.o(.text .text.[!u]*)
    *(.text._ZSt* .text._ZNSt* .text._ZNKSt*)
