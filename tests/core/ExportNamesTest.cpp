/*
 * Passes lists of screen names through FileStems and Labels and compares both results with the
 * expected lists, entry by entry and in order. Each row carries one list of names and the two
 * lists it must become, so a row shows where the rules for files and labels part. Names and Texts
 * convert between Qt's strings and the UTF-8 std::string lists the two functions work with.
 */
#include "core/exports/ExportNames.h"

#include <QStringList>
#include <QTest>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const QStringList& names)
{
    std::vector<std::string> list;
    for (const QString& name : names)
        list.push_back(name.toStdString());
    return list;
}

QStringList Texts(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list << QString::fromStdString(name);
    return list;
}

}  // namespace

// Checks the file names and labels the exports of many screens make from their names.
class ExportNamesTest : public QObject {
    Q_OBJECT

private slots:
    void namesBecomeFilesAndLabels_data();
    void namesBecomeFilesAndLabels();
};

void ExportNamesTest::namesBecomeFilesAndLabels_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("plain") << QStringList{"Title", "level-1"} << QStringList{"Title", "level-1"}
                           << QStringList{"title", "level_1"};
    // In UTF-8 "öß" is four bytes, yet one underscore replaces them; a run of unsafe characters
    // such as ": " also shrinks to one, and the leading "../" leaves none.
    QTest::newRow("unsafe characters") << QStringList{"../high score: top*10", "Größe"}
                                       << QStringList{"high_score_top_10", "Gr_e"}
                                       << QStringList{"high_score_top_10", "gr_e"};
    QTest::newRow("empty or nothing safe")
        << QStringList{"", "***", "-"} << QStringList{"screen", "screen-2", "screen-3"}
        << QStringList{"screen", "screen_2", "screen_3"};
    // The file may start with a digit, but the label gets "screen_" in front.
    QTest::newRow("starting with a digit")
        << QStringList{"1st level"} << QStringList{"1st_level"} << QStringList{"screen_1st_level"};
    // Names differing only in case count as duplicates, though the files keep the case they were
    // given.
    QTest::newRow("same name in another case")
        << QStringList{"Menu", "menu", "MENU"} << QStringList{"Menu", "menu-2", "MENU-3"}
        << QStringList{"menu", "menu_2", "menu_3"};
    // "end-2" and "end_2" are different files, but both would be the label end_2, so the third
    // label takes a further number.
    QTest::newRow("a number a later name has")
        << QStringList{"end", "end", "end 2"} << QStringList{"end", "end-2", "end_2"}
        << QStringList{"end", "end_2", "end_2_2"};
    QTest::newRow("long name") << QStringList{QString(60, 'a')} << QStringList{QString(40, 'a')}
                               << QStringList{QString(40, 'a')};
}

void ExportNamesTest::namesBecomeFilesAndLabels()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, files);
    QFETCH(QStringList, labels);

    QCOMPARE(Texts(exportnames::FileStems(Names(names))), files);
    QCOMPARE(Texts(exportnames::Labels(Names(names))), labels);
}

QTEST_APPLESS_MAIN(ExportNamesTest)
#include "ExportNamesTest.moc"
