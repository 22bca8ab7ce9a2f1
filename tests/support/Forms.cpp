#include "Forms.h"

#include "Application.h"
#include "Main.h"

#include <QTest>

FormsFixture::FormsFixture() : dialogs(ScriptedDialogs::Install())
{
    DrawMode = 0;
    ShowGrid = false;
    CreateForms();
    MainForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(MainForm));
}

FormsFixture::~FormsFixture() { DestroyForms(); }
