#include "document/ViewState.h"

#include "core/machine/DisplayMode.h"
#include "core/machine/Palette.h"
#include "document/ProjectDocument.h"

// The multicolour view starts in the machine's start-up multicolours.
ViewState::ViewState(ProjectDocument& project)
    : project_(project), multicolour1_(palette::PaletteColor(screen::StartMulticolour1)),
      multicolour2_(palette::PaletteColor(screen::StartMulticolour2))
{
    project.FollowSet(this, [this](SetDocument& set, QObject* context) {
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

void ViewState::SetShowMaterials(bool show)
{
    showMaterials_ = show;
    emit materialsShownChanged();
}
