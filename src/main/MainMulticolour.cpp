// The multicolour view: the View menu, the two middle colours, the pens, and what the
// pixel edits and the Image menu do on pairs.
#include "main/MainForm.h"

#include "core/MulticolourPairs.h"
#include "core/Transforms.h"
#include "document/Editor.h"
#include "platform/Dialogs.h"

#include <QPixmap>

namespace {

constexpr int IconSide = 16;
const char* const PenNames[] = {"00", "01", "10", "11"};

QIcon ColorIcon(TColor color)
{
    QPixmap square(IconSide, IconSide);
    square.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    return QIcon(square);
}

}  // namespace

void TMainForm::ConnectMulticolour()
{
    viewUi_.SetUpUi(this, ui_.HelpMenu->menuAction());
    connect(viewUi_.MulticolourAction, &QAction::toggled, this, [this](bool on) {
        FinishStroke();
        editor_.SetMulticolourView(on);
    });
    connect(viewUi_.Multicolour1ColorAction, &QAction::triggered, this, [this] { PickMulticolour(1); });
    connect(viewUi_.Multicolour2ColorAction, &QAction::triggered, this, [this] { PickMulticolour(2); });
    for (std::size_t pen = 0; pen < viewUi_.PenActions.size(); ++pen)
        connect(viewUi_.PenActions[pen], &QAction::triggered, this, [this, pen] { editor_.SetPen(int(pen)); });
    connect(&editor_, &Editor::colorsChanged, this, &TMainForm::ShowMulticolourView);
    ShowMulticolourView();
}

void TMainForm::PickMulticolour(int which)
{
    // The panels' dialog, opening at the colour last accepted in it.
    const std::optional<TColor> chosen = CurrentDialogs().PickColor(this, lastAcceptedColor_);
    if (!chosen)
        return;
    lastAcceptedColor_ = *chosen;
    if (which == 1)
        editor_.SetMulticolours(*chosen, editor_.Multicolour2());
    else
        editor_.SetMulticolours(editor_.Multicolour1(), *chosen);
}

void TMainForm::ShowMulticolourView()
{
    const bool on = editor_.MulticolourView();
    viewUi_.MulticolourAction->setChecked(on);
    viewUi_.Multicolour1ColorAction->setIcon(ColorIcon(editor_.Multicolour1()));
    viewUi_.Multicolour2ColorAction->setIcon(ColorIcon(editor_.Multicolour2()));
    // Turning a character a quarter would break its pairs apart.
    ui_.RotateLeftAction->setEnabled(!on);
    ui_.RotateRightAction->setEnabled(!on);
    ui_.ColorsGroupBox->setTitle(on ? QString("Colors, pen %1").arg(PenNames[editor_.Pen()]) : QString("Colors"));
}

render::PairColors TMainForm::PairColors() const
{
    return {editor_.Background(), editor_.Multicolour1(), editor_.Multicolour2(), editor_.Ink()};
}

TMainForm::CharacterRule TMainForm::RuleInView(CharacterRule rule) const
{
    if (!editor_.MulticolourView())
        return rule;
    if (rule == transforms::FlipX)
        return multicolour::FlipPairs;
    if (rule == transforms::ShiftLeft)
        return multicolour::ShiftPairsLeft;
    if (rule == transforms::ShiftRight)
        return multicolour::ShiftPairsRight;
    return rule;
}
