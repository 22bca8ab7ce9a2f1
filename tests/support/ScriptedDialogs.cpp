/*
 * Answers the program's dialogs from queues the test filled beforehand. A dialog call first
 * records what it was asked, then takes the front answer off its queue; OpenFile and SaveFile
 * share one queue, so their answers are used in the order the two dialogs open. With its queue
 * empty, a call fails the test and answers as a refusal or a cancel, so the program carries on.
 * Messages that need no answer are only recorded. Install has to run before the program's first
 * dialog, and answers have to be queued before the action that asks for them.
 */
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs& ScriptedDialogs::Install()
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // Taken before the move below: moving the pointer empties `dialogs` but leaves the object
    // where it is, so this reference stays good while the program keeps the instance.
    ScriptedDialogs& installed = *dialogs;
    InstallDialogs(std::move(dialogs));
    return installed;
}

bool ScriptedDialogs::Confirm(QWidget*, const QString& text)
{
    confirmations << text;
    if (confirmAnswers.empty()) {
        // qFail marks the test as failed but does not leave this function, so the return after it
        // is needed. The place it reports is this line, not the test's, so the question's text is
        // what identifies the box.
        QTest::qFail(qPrintable("unexpected question: " + text), __FILE__, __LINE__);
        return false;
    }
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

void ScriptedDialogs::Inform(QWidget*, const QString& text) { informations << text; }

void ScriptedDialogs::Error(QWidget*, const QString& text) { errors << text; }

// An empty optional in the queue is a scripted cancel, while an empty queue is a failure; the
// caller gets nullopt for both.
std::optional<QString> ScriptedDialogs::NextFileAnswer()
{
    if (fileAnswers.empty()) {
        QTest::qFail("unexpected file dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    // Copying the path out before popping keeps GCC's optimiser from seeing an
    // optional<QString> it believes uninitialised.
    const bool cancelled = !fileAnswers.front().has_value();
    const QString path = cancelled ? QString() : *fileAnswers.front();
    // The entry goes for a cancel too, or it would cancel the next file dialog as well.
    fileAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

std::optional<QString> ScriptedDialogs::OpenFile(QWidget*, const FileDialogSpec& setup)
{
    // The list the setup lands in tells a test which kind of file dialog was opened, since the
    // answers do not.
    openDialogs << setup;
    return NextFileAnswer();
}

std::optional<QString> ScriptedDialogs::SaveFile(QWidget*, const FileDialogSpec& setup)
{
    saveDialogs << setup;
    return NextFileAnswer();
}

std::optional<TColor> ScriptedDialogs::PickColor(QWidget*, TColor initial)
{
    colorDialogStarts << initial;
    if (colorAnswers.empty()) {
        QTest::qFail("unexpected colour dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    // A copy, because front() refers to an element that pop_front destroys.
    const std::optional<TColor> answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::PickPaletteColor(QWidget*, int index, const palette::PaletteTable& colors,
                                                     const PaletteMarks& inexact)
{
    paletteDialogStarts << index;
    paletteDialogMarks << inexact;
    // Keeps the table's address, not its colours: a test can check which table was used, but may
    // read through the pointer only while that table lives.
    paletteDialogColors << &colors;
    if (paletteAnswers.empty()) {
        QTest::qFail("unexpected palette dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<int> answer = paletteAnswers.front();
    paletteAnswers.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::ChooseItem(QWidget*, const QString&, const QString&, const QStringList& items,
                                               int current)
{
    choices << qMakePair(items, current);
    if (choiceAnswers.empty()) {
        QTest::qFail("unexpected choice", __FILE__, __LINE__);
        return std::nullopt;
    }
    // Passed on without a check against `items`, so the test has to queue an index that fits the
    // list.
    const std::optional<int> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::EditText(QWidget*, const QString&, const QString& label, const QString& text)
{
    textDialogs << qMakePair(label, text);
    if (textAnswers.empty()) {
        QTest::qFail(qPrintable("unexpected text dialog: " + label), __FILE__, __LINE__);
        return std::nullopt;
    }
    const bool cancelled = !textAnswers.front().has_value();
    const QString answer = cancelled ? QString() : *textAnswers.front();
    textAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    // With "abc" offered, "=" returns "abc" and "x" returns "x". A test therefore cannot enter a
    // lone equals sign as the new text.
    return answer == "=" ? text : answer;
}

std::optional<int> ScriptedDialogs::AskNumber(QWidget*, const QString& title, const QString& label, int value,
                                              int lowest, int highest)
{
    // Title "T", label "L", value 3 and limits 1 to 9 are recorded as "T|L|3 (1-9)", so one
    // comparison checks the wording and the range together.
    numberQuestions << QString("%1|%2|%3 (%4-%5)").arg(title, label).arg(value).arg(lowest).arg(highest);
    if (numberAnswers.empty()) {
        QTest::qFail("unexpected number question", __FILE__, __LINE__);
        return std::nullopt;
    }
    // The limits are not applied to the answer; a number outside them reaches the program as
    // queued.
    const std::optional<int> answer = numberAnswers.front();
    numberAnswers.pop_front();
    return answer;
}

std::optional<NewScreenRequest> ScriptedDialogs::AskNewScreen(QWidget*, const NewScreenRequest& offered)
{
    newScreenDialogs << offered;
    if (newScreenAnswers.empty()) {
        QTest::qFail("unexpected New screen dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<NewScreenRequest> answer = newScreenAnswers.front();
    newScreenAnswers.pop_front();
    return answer;
}

std::optional<ResizeRequest> ScriptedDialogs::AskScreenResize(QWidget*, int width, int height, bool inTiles)
{
    // Width 40 and height 25 give "40 x 25", or "40 x 25 tiles" when the size is counted in tiles.
    resizeQuestions << QString("%1 x %2").arg(width).arg(height) + (inTiles ? " tiles" : "");
    if (resizeAnswers.empty()) {
        QTest::qFail("unexpected resize question", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<ResizeRequest> answer = resizeAnswers.front();
    resizeAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::ChooseFolder(QWidget*, const QString& title, const QString& start)
{
    folderDialogs << qMakePair(title, start);
    if (folderAnswers.empty()) {
        QTest::qFail(qPrintable("unexpected folder dialog: " + title), __FILE__, __LINE__);
        return std::nullopt;
    }
    // Remembered before the pop so that a queued empty path and a queued cancel stay different
    // answers.
    const bool cancelled = !folderAnswers.front().has_value();
    const QString folder = cancelled ? QString() : *folderAnswers.front();
    folderAnswers.pop_front();
    if (cancelled)
        return std::nullopt;
    return folder;
}

std::optional<PictureImport> ScriptedDialogs::AskPictureImport(QWidget*, const pixels::Image& picture,
                                                               const reduction::Settings& start)
{
    pictureImportStarts << start;
    if (pictureImportAnswers.empty()) {
        QTest::qFail("unexpected Import picture dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<reduction::Settings> answer = pictureImportAnswers.front();
    pictureImportAnswers.pop_front();
    if (!answer)
        return std::nullopt;
    // Only the settings are scripted. The reduction itself is run for real on the picture the
    // program passed in, so the result matches what those settings give; settings it refuses fail
    // the test with its own message.
    Result<reduction::Reduced> reduced = reduction::ReducePicture(picture, *answer);
    if (!reduced) {
        QTest::qFail(reduced.error().c_str(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return PictureImport{*answer, std::move(*reduced)};
}

std::optional<optimise::Request> ScriptedDialogs::AskOptimise(QWidget*)
{
    // The call brings nothing but a parent to record, so a count is kept.
    ++optimiseDialogs;
    if (optimiseAnswers.empty()) {
        QTest::qFail("unexpected Optimise characters dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<optimise::Request> answer = optimiseAnswers.front();
    optimiseAnswers.pop_front();
    return answer;
}

std::optional<MapExportChoice> ScriptedDialogs::AskMapExport(QWidget*, const mapexport::MapSource&,
                                                             const MapExportChoice& start)
{
    // The map source is not recorded; a test sees only the choice the dialog started at.
    mapExportStarts << start;
    if (mapExportAnswers.empty()) {
        QTest::qFail("unexpected Export map dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    const std::optional<MapExportChoice> answer = mapExportAnswers.front();
    mapExportAnswers.pop_front();
    return answer;
}
