/*
 * Holds the view's choices and signals when one is set, storing the value first so that slots read
 * the new one. Most setters signal even when the value is the same; SetPalette returns early
 * instead. Selection also arrives from the current set, through the connection made in the
 * constructor.
 */
#include "document/ViewState.h"

#include "core/machine/DisplayMode.h"
#include "document/ProjectDocument.h"

ViewState::ViewState(ProjectDocument& project) : project_(project)
{
    project.FollowSet(this, [this](SetDocument& set, QObject* context) {
        // Tied to `context`, so the connection ends when that object is destroyed, not only with
        // the set or this view.
        connect(&set, &SetDocument::selectionWanted, context, [this](int character) { Select(character); });
    });
}

charset::Rows ViewState::SelectedRows() const { return project_.Set().Character(selected_); }

void ViewState::SetMulticolourView(bool on)
{
    multicolourView_ = on;
    emit colorsChanged();
}

void ViewState::SetMulticolours(TColor first, TColor second)
{
    multicolour1_ = first;
    multicolour2_ = second;
    emit colorsChanged();
}

TColor ViewState::Multicolour1() const
{
    // The fallback is looked up at each call, so an unchosen multicolour follows the palette while
    // a chosen one stays fixed.
    return multicolour1_.value_or(palette::PaletteColor(Colors(), screen::StartMulticolour1));
}

TColor ViewState::Multicolour2() const
{
    return multicolour2_.value_or(palette::PaletteColor(Colors(), screen::StartMulticolour2));
}

void ViewState::SetPen(int pen)
{
    pen_ = pen;
    emit colorsChanged();
}

void ViewState::Select(int character)
{
    selected_ = character;
    emit selectionChanged(character);
}

void ViewState::SetColors(TColor ink, TColor background)
{
    ink_ = ink;
    background_ = background;
    emit colorsChanged();
}

void ViewState::SetShowGrid(bool show)
{
    showGrid_ = show;
    emit gridChanged();
}

void ViewState::SetPalette(palette::PaletteKind kind)
{
    if (kind == palette_)
        return;
    palette_ = kind;
    emit paletteChanged();
    // The multicolours not yet chosen are the palette's.
    emit colorsChanged();
}

void ViewState::SetShowMaterials(bool show)
{
    showMaterials_ = show;
    emit materialsShownChanged();
}
