/*
 * Runs the functions that add, remove and tidy entries of a recent files list against tables of
 * expected lists. Parse turns a table's text into a list, the function under test works on it, and
 * Join turns the result back into text, so a mismatch is reported in readable form. The rows set
 * down the rules: newest first, at most eight entries, no doubles and no blanks. Qt Test pairs a
 * slot with the _data slot of the same name and runs it once per row.
 */
#include "core/formats/RecentFiles.h"

#include <QStringList>
#include <QTest>

namespace {

// Lists are written "a|b|c" in the tables; "" is the empty list and "|" two empty names.
recent::Files Parse(const QString& text)
{
    recent::Files files;
    // Splitting an empty text gives one empty name, not none, so the empty list needs a case of
    // its own.
    if (text.isEmpty())
        return files;
    for (const QString& file : text.split('|'))
        files.push_back(file.toStdString());
    return files;
}

QString Join(const recent::Files& files)
{
    QStringList names;
    for (const std::string& file : files)
        names << QString::fromStdString(file);
    return names.join('|');
}

}  // namespace

class RecentFilesTest : public QObject {
    Q_OBJECT

private slots:
    void withFirst_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");
        QTest::newRow("first of all") << ""
                                      << "/a.chr"
                                      << "/a.chr";
        QTest::newRow("new goes in front") << "/b|/c"
                                           << "/a"
                                           << "/a|/b|/c";
        QTest::newRow("already first") << "/a|/b"
                                       << "/a"
                                       << "/a|/b";
        QTest::newRow("earlier entry moves up") << "/b|/c|/a|/d"
                                                << "/a"
                                                << "/a|/b|/c|/d";
        QTest::newRow("last entry moves up") << "/b|/c|/a"
                                             << "/a"
                                             << "/a|/b|/c";
        // Eight is the most a list holds: /9 in front makes nine, so /8 at the far end goes.
        QTest::newRow("ninth pushes the oldest out") << "/1|/2|/3|/4|/5|/6|/7|/8"
                                                     << "/9"
                                                     << "/9|/1|/2|/3|/4|/5|/6|/7";
        QTest::newRow("full list, one moves up, none lost") << "/1|/2|/3|/4|/5|/6|/7|/8"
                                                            << "/8"
                                                            << "/8|/1|/2|/3|/4|/5|/6|/7";
        QTest::newRow("names differing in case are two files") << "/A.chr"
                                                               << "/a.chr"
                                                               << "/a.chr|/A.chr";
        // The text stands for five names: /b, a blank, /b, /c and a blank. Adding /a tidies them
        // too, although none of them is the path added.
        QTest::newRow("damaged list: doubles and blanks go") << "/b||/b|/c|"
                                                             << "/a"
                                                             << "/a|/b|/c";
        // With /0 in front there are eleven names; the first eight stay, so /8, /9 and /10 go.
        QTest::newRow("damaged list: too long is cut") << "/1|/2|/3|/4|/5|/6|/7|/8|/9|/10"
                                                       << "/0"
                                                       << "/0|/1|/2|/3|/4|/5|/6|/7";
    }

    void withFirst()
    {
        QFETCH(QString, before);
        QFETCH(QString, path);
        QFETCH(QString, after);
        QCOMPARE(Join(recent::WithFirst(Parse(before), path.toStdString())), after);
    }

    void without_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("after");
        QTest::newRow("the only one") << "/a"
                                      << "/a"
                                      << "";
        QTest::newRow("from the middle") << "/a|/b|/c"
                                         << "/b"
                                         << "/a|/c";
        QTest::newRow("every copy of it") << "/b|/a|/b"
                                          << "/b"
                                          << "/a";
        QTest::newRow("not there") << "/a|/c"
                                   << "/b"
                                   << "/a|/c";
        QTest::newRow("from an empty list") << ""
                                            << "/a"
                                            << "";
    }

    void without()
    {
        QFETCH(QString, before);
        QFETCH(QString, path);
        QFETCH(QString, after);
        QCOMPARE(Join(recent::Without(Parse(before), path.toStdString())), after);
    }

    void cleanedKeepsTheNewestEntryOfEachFile()
    {
        // The front is the newest, so the copies in third and fifth place are dropped.
        QCOMPARE(Join(recent::Cleaned(Parse("/a|/b|/a|/c|/b"))), QString("/a|/b|/c"));
        // Three blank names leave nothing. A null QString compares equal to an empty one.
        QCOMPARE(Join(recent::Cleaned(Parse("||"))), QString());
    }
};

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included here, below
// the class.
QTEST_APPLESS_MAIN(RecentFilesTest)
#include "RecentFilesTest.moc"
