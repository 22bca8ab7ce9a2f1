#pragma once

#include "core/charset/CharSet.h"
#include "core/screen/Screen.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A set or a screen as assembler source for the assemblers people use for this machine:
// a comment header, a label and the bytes as data lines in that assembler's own syntax,
// with no origin, so the file is included where the program wants the data.
namespace asmsource {

enum class Assembler { Ca65, Acme, Tass64, Dasm, Xa65 };

inline constexpr std::array<Assembler, 5> Assemblers{Assembler::Ca65, Assembler::Acme, Assembler::Tass64,
                                                     Assembler::Dasm, Assembler::Xa65};

// The assembler offered to someone who has not chosen one yet.
inline constexpr Assembler DefaultAssembler = Assembler::Ca65;

// The name the assembler goes by: "ca65", "ACME", "64tass", "dasm", "xa65".
std::string_view AssemblerName(Assembler assembler);
// The assembler of that name, in any case.
std::optional<Assembler> AssemblerNamed(std::string_view name);

// The label `charset` and one line of eight bytes per character, each naming its
// character; the header tells the register writes that show the set from `address`.
std::string BuildCharSetSource(Assembler assembler, const charset::Bytes& set, std::uint16_t address);

// The labels `screen_colors` and `screen_codes`, each row starting a line of at most
// forty bytes, `screen_background` with the background colour, and constants of the
// display mode's bits and colours; a screen of another size than 40 x 25 also has
// `screen_width` and `screen_height`.
std::string BuildScreenSource(Assembler assembler, const screen::ScreenData& screen);

// A screen with the label its data go by in a source of several.
struct LabelledScreen {
    std::string Label;
    const screen::ScreenData* Screen;
};

// Every screen in one source, in order, each as BuildScreenSource writes one but with
// its labels and constants named from its label, its width and height always named.
std::string BuildScreensSource(Assembler assembler, std::span<const LabelledScreen> screens);

}  // namespace asmsource
