#include "dialogs/OptionsForm.h"

#include "document/ProjectDocument.h"
#include "document/ViewState.h"

#include <QKeyEvent>

#include <optional>

namespace {

// The character a key press types, or nothing for keys that edit or navigate without
// typing (arrows, Delete) and for the keys the dialog itself answers (Enter, Tab, Esc).
// Ctrl with a letter types a control character, which is how the box's Ctrl+C, Ctrl+V,
// Ctrl+X and Ctrl+Z shortcuts reach the filter.
std::optional<QChar> TypedCharacter(const QKeyEvent& event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace: return QChar(u'\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key >= Qt::Key_At &&
        key <= Qt::Key_Underscore)
        return QChar(static_cast<char16_t>(key - Qt::Key_At));
    if (event.text().isEmpty())
        return std::nullopt;
    return event.text().front();
}

bool IsAddressCharacter(QChar c) { return c == u'\b' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); }

}  // namespace

TOptionsForm::TOptionsForm(ProjectDocument& project, ViewState& viewState, QWidget* parent)
    : FormDialog(parent), project_(project), viewState_(viewState)
{
    ui_.SetUpUi(this);
    // Composed characters would reach the box without a key press to filter.
    ui_.AddressEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    ui_.AddressEdit->installEventFilter(this);
    connect(ui_.DrawModeRadioButton, &QRadioButton::clicked, this, &TOptionsForm::DrawModeClick);
    connect(ui_.InvertModeRadioButton, &QRadioButton::clicked, this, &TOptionsForm::InvertModeClick);
    connect(ui_.GridCheckBox, &QCheckBox::clicked, this, &TOptionsForm::GridCheckBoxClick);
    connect(ui_.OkButton, &QPushButton::clicked, this, &TOptionsForm::OkButtonClick);
}

void TOptionsForm::FormShow()
{
    const bool inverting = viewState_.Mode() == ViewState::DrawMode::Invert;
    (inverting ? ui_.InvertModeRadioButton : ui_.DrawModeRadioButton)->setChecked(true);
    ui_.GridCheckBox->setChecked(viewState_.ShowGrid());
}

void TOptionsForm::DrawModeClick() { viewState_.SetMode(ViewState::DrawMode::Draw); }

void TOptionsForm::InvertModeClick() { viewState_.SetMode(ViewState::DrawMode::Invert); }

void TOptionsForm::GridCheckBoxClick() { viewState_.SetShowGrid(ui_.GridCheckBox->isChecked()); }

void TOptionsForm::AddressEditKeyPress(QChar& key)
{
    if (!IsAddressCharacter(key))
        key = QChar(0);
}

void TOptionsForm::OkButtonClick()
{
    project_.Set().ChangeExportAddress(ui_.AddressEdit->text());
    close();
}

bool TOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui_.AddressEdit || event->type() != QEvent::KeyPress)
        return FormDialog::eventFilter(watched, event);
    std::optional<QChar> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!typed)
        return false;
    AddressEditKeyPress(*typed);
    return typed->isNull();
}
