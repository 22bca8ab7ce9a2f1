#include "Forms.h"

#include "Application.h"
#include "Designer.h"
#include "Main.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

FormsFixture::FormsFixture() : dialogs(ScriptedDialogs::Install())
{
    // Settings and recovery files of this test program only.
    static const QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_STATE_HOME", QFile::encodeName(home.path() + "/state"));
    DrawMode = 0;
    ShowGrid = false;
    // The program starts the designer's model once; each test starts it afresh.
    Designer = DesignerModel{};
    CreateForms();
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    // Activation comes late on some platforms and would take it from a window the test opens.
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
}

FormsFixture::~FormsFixture() { DestroyForms(); }

QByteArray SetBytes() { return QByteArray(reinterpret_cast<const char*>(CharSet.data()), CharSet.size()); }

void LoadIntoEditor(const QByteArray& bytes)
{
    std::copy(bytes.begin(), bytes.end(), CharSet.begin());
    MainForm->DrawCharSet();
    MainForm->DrawCurrentChar();
}

void SetDocument(const QString& name, const QString& path, bool saved)
{
    DocName = name;
    DocPath = path;
    Saved = saved;
    MainForm->UpdateCaption();
}

QStringList EditorState()
{
    return {DocName,
            DocPath,
            Saved ? "saved" : "unsaved",
            MainForm->windowTitle(),
            QString::number(CurrentIndex),
            MainForm->EditedLabel->text(),
            QByteArray(reinterpret_cast<const char*>(EditChar.data()), 8).toHex()};
}

void OpenDesigner()
{
    DesignerForm->show();
    DesignerForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), DesignerForm);
}

void FillSetWithPattern()
{
    for (std::size_t i = 0; i < CharSet.size(); ++i)
        CharSet[i] = static_cast<std::uint8_t>(i * 37 + 11);
}

void ReplaceSetQuestionRows()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("saved work: opens at once") << true << false << true;
    QTest::newRow("unsaved work, Yes: opens") << false << true << true;
    QTest::newRow("unsaved work, No: keeps the set") << false << false << false;
}

void PickOnSheet(int character, Qt::MouseButton button)
{
    QTest::mouseClick(MainForm->ChrsetImage, button, {}, {(character % 16) * 16 + 3, (character / 16) * 16 + 3});
}

// Qt drops a move to where the pointer already is, and an earlier test may have left it
// there, so the pointer arrives in two steps within the cell.
void MoveIntoCell(int column, int row)
{
    const QPoint middle(16 * column + 8, 16 * row + 8);
    QTest::mouseMove(DesignerForm->ScreenImage, middle + QPoint(1, 1));
    QTest::mouseMove(DesignerForm->ScreenImage, middle);
    QTRY_COMPARE(QPoint(Designer.CursorX, Designer.CursorY), QPoint(column, row));
}
