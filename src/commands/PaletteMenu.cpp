/*
 * Builds the submenu that picks a palette and reads the remembered pick back. A click sets the
 * palette in the view state and writes its key to the settings. The check marks follow the state's
 * paletteChanged signal, so menus built on the same state agree.
 */
#include "commands/PaletteMenu.h"

#include "document/ViewState.h"
#include "platform/FormStyle.h"
#include "platform/Settings.h"

#include <QActionGroup>
#include <QMenu>

#include <array>

namespace palettemenu {

namespace {

struct PaletteItem {
    palette::PaletteKind Kind;
    const char* Name;
    const char* Caption;
};

// In the order of the palettes' kinds, which index the items.
constexpr std::array<PaletteItem, palette::Palettes.size()> Items = {{
    {palette::PaletteKind::Listed, "ListedColoursAction", "As &listed"},
    {palette::PaletteKind::PalPlus4, "PalColoursAction", "As a &PAL Plus/4 shows them"},
    {palette::PaletteKind::NtscPlus4, "NtscColoursAction", "As an &NTSC Plus/4 shows them"},
}};
// follow below uses a kind as an index into the actions, so an item out of place would check the
// wrong caption.
static_assert(Items[0].Kind == palette::PaletteKind::Listed && Items[1].Kind == palette::PaletteKind::PalPlus4 &&
              Items[2].Kind == palette::PaletteKind::NtscPlus4);

const char* KeyOf(palette::PaletteKind kind) { return palette::Palettes[std::size_t(kind)].Key; }

}  // namespace

void AddColoursMenu(QMenu* view, ViewState& state)
{
    QMenu* colours = formstyle::Submenu(view, "ColoursMenu", "&Colours");
    view->addMenu(colours);
    auto* group = new QActionGroup(colours);
    std::array<QAction*, Items.size()> actions{};
    for (std::size_t i = 0; i < Items.size(); ++i) {
        actions[i] = formstyle::CheckItem(colours, Items[i].Name, Items[i].Caption);
        group->addAction(actions[i]);
        const palette::PaletteKind kind = Items[i].Kind;
        // state is captured by reference and has to outlive the menu.
        QObject::connect(actions[i], &QAction::triggered, colours, [&state, kind] {
            state.SetPalette(kind);
            settings::Write(settings::Palette, KeyOf(kind));
        });
    }
    // Holds the actions by value, as the local array is gone when the signal arrives. setChecked
    // does not emit triggered, so following does not set the palette again, and the exclusive
    // group unchecks the previous item.
    const auto follow = [&state, actions] { actions[std::size_t(state.Palette())]->setChecked(true); };
    QObject::connect(&state, &ViewState::paletteChanged, colours, follow);
    follow();
}

palette::PaletteKind RememberedPalette()
{
    const QString remembered = settings::Read(settings::Palette);
    for (const palette::NamedPalette& named : palette::Palettes)
        if (remembered == named.Key)
            return named.Kind;
    return palette::PaletteKind::Listed;
}

}  // namespace palettemenu
