#include "Options.h"

#include "Main.h"

#include <QKeyEvent>

#include <optional>

TOptionsForm* OptionsForm = nullptr;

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

TOptionsForm::TOptionsForm(QWidget* parent) : FormDialog(parent)
{
    SetUpUi(this);
    // Composed characters would reach the box without a key press to filter.
    AddressEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    AddressEdit->installEventFilter(this);
    connect(DrawModeRadioButton1, &QRadioButton::clicked, this, &TOptionsForm::DrawModeRadioButton1Click);
    connect(DrawModeRadioButton2, &QRadioButton::clicked, this, &TOptionsForm::DrawModeRadioButton2Click);
    connect(GridCheckBox, &QCheckBox::clicked, this, &TOptionsForm::GridCheckBoxClick);
    connect(Button1, &QPushButton::clicked, this, &TOptionsForm::Button1Click);
}

void TOptionsForm::FormShow()
{
    if (DrawMode == 0)
        DrawModeRadioButton1->setChecked(true);
    if (DrawMode == 1)
        DrawModeRadioButton2->setChecked(true);
    GridCheckBox->setChecked(ShowGrid);
}

void TOptionsForm::DrawModeRadioButton1Click() { DrawMode = 0; }

void TOptionsForm::DrawModeRadioButton2Click() { DrawMode = 1; }

void TOptionsForm::GridCheckBoxClick()
{
    ShowGrid = GridCheckBox->isChecked();
    MainForm->DrawCurrentChar();
}

void TOptionsForm::AddressEditKeyPress(QChar& key)
{
    if (!IsAddressCharacter(key))
        key = QChar(0);
}

void TOptionsForm::Button1Click()
{
    ExportAddress = AddressEdit->text();
    close();
}

bool TOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != AddressEdit || event->type() != QEvent::KeyPress)
        return FormDialog::eventFilter(watched, event);
    std::optional<QChar> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!typed)
        return false;
    AddressEditKeyPress(*typed);
    return typed->isNull();
}
