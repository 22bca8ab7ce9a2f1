// The recovery file: everything unsaved comes back exactly, every screen of a project
// included, files of earlier versions still restore, and a torn or foreign file
// restores nothing.
#include "core/formats/RecoveryFile.h"

#include "core/formats/ScreenFile.h"

#include <QTest>

#include <functional>
#include <string_view>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills a screen with values that change from cell to cell, so that a shifted or cut block shows
// in the comparison. The codes wrap at 256: with step 3, cell 100 gets 300 - 256 = 44. The colours
// stay within 0 to 127: cell 130 gets 2.
screen::ScreenData Patterned(int width, int height, int step)
{
    // 200 is 0xC8, so bit 7 is set. The version 1 case below expects StartDisplay for this same
    // value.
    screen::ScreenData data = screen::BlankScreen(width, height, 0, 0, 200);
    for (std::size_t i = 0; i < data.ScreenCodes.size(); ++i) {
        data.ScreenCodes[i] = std::uint8_t(i * std::size_t(step));
        data.ColorCodes[i] = std::uint8_t(i % 128);
    }
    data.Display = {.Mode = screen::DisplayMode::Multicolour,
                    .Multicolour1 = 1,
                    .Multicolour2 = 2,
                    .Background3 = 3,
                    .Border = 127};
    return data;
}

// The work the tests start from. Texts are filled in and the current screen is not the first, so a
// field lost on the way does not pass for an empty one that came back.
recovery::Snapshot SomeWork()
{
    recovery::Snapshot snapshot;
    for (std::size_t i = 0; i < snapshot.CharSet.size(); ++i)
        snapshot.CharSet[i] = std::uint8_t(i * 7 + 1);
    // The umlaut is two bytes in UTF-8: the name has 13 characters but a size of 14, and the size
    // is what goes into the file.
    snapshot.DocName = "Schrift \xc3\xa4.chr";
    snapshot.DocPath = "/home/u/Schrift \xc3\xa4.chr";
    snapshot.ExportAddress = "3000";
    snapshot.SetSaved = false;
    snapshot.Screens = {{"Title", Patterned(40, 25, 3), true},
                        {"Level \xc3\xa4", Patterned(120, 50, 5), false},
                        {"Tiny", Patterned(1, 1, 1), false}};
    snapshot.Current = 1;
    snapshot.HasProject = true;
    snapshot.ProjectPath = "/home/u/game.mosaikon";
    snapshot.ListSaved = false;
    return snapshot;
}

// A file as an editor from before projects wrote it: one screen of 40 x 25, with its
// display settings from version 2 on.
Bytes OneScreenFile(std::string_view signature, const recovery::Snapshot& work, bool withDisplay)
{
    Bytes file(signature.begin(), signature.end());
    // Bits 0 and 1 are set whatever the snapshot says. The test expects the set and the screen
    // back as saved, although SomeWork has the set unsaved.
    file.push_back(1 | 2);
    for (const std::string& text : {work.DocName, work.DocPath}) {
        // The length goes in front of the text as four bytes, lowest first: 14 becomes 0E 00 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(std::uint8_t(text.size() >> shift));
        file.insert(file.end(), text.begin(), text.end());
    }
    file.insert(file.end(), work.CharSet.begin(), work.CharSet.end());
    const Bytes screenFile = screen::BuildScreenFile(work.Screens[0].Data);
    // Cut at FileSize, so that anything BuildScreenFile puts after it stays out and withDisplay
    // alone decides whether settings follow.
    file.insert(file.end(), screenFile.begin(), screenFile.begin() + long(screen::FileSize));
    if (withDisplay)
        screen::AppendDisplay(file, work.Screens[0].Data.Display);
    return file;
}

}  // namespace

// Lets the damage functions be a test column. The macro specialises a Qt template, so it has to
// stand in the global namespace.
Q_DECLARE_METATYPE(std::function<void(Bytes&)>)

class RecoveryFileTest : public QObject {
    Q_OBJECT

private slots:
    void everythingComesBack_data()
    {
        QTest::addColumn<bool>("setSaved");
        QTest::addColumn<bool>("project");
        QTest::addColumn<std::string>("path");
        QTest::addColumn<bool>("twoSets");
        QTest::newRow("a project of three screens") << false << true << std::string("/home/u/a.chr") << false;
        QTest::newRow("loose set and screen, no path yet") << true << false << std::string() << false;
        QTest::newRow("a project of two sets") << true << true << std::string() << true;
    }

    void everythingComesBack()
    {
        QFETCH(bool, setSaved);
        QFETCH(bool, project);
        QFETCH(std::string, path);
        QFETCH(bool, twoSets);
        recovery::Snapshot snapshot = SomeWork();
        snapshot.SetSaved = setSaved;
        snapshot.DocPath = path;
        // SomeWork does not set this, so the round trip is tested here; the designer flag takes
        // both values over the rows.
        snapshot.Windows = recovery::WindowWork{.DesignerShown = setSaved, .CharColor = 0x71};
        if (twoSets) {
            project::OtherSet levels{.Set = {}, .Name = "Levels", .ExportAddress = "2800"};
            levels.Set.fill(0x3C);
            snapshot.OtherSets.push_back({levels, "/home/u/levels.chr", false});
            snapshot.Screens[2].SetNumber = 1;
        }
        if (!project) {
            snapshot.Screens.resize(1);
            // Has to go along with the cut to one screen: index 1 would lie past the last, which
            // the parser rejects.
            snapshot.Current = 0;
            snapshot.HasProject = false;
            snapshot.ProjectPath.clear();
            snapshot.ListSaved = true;
        }
        const std::optional<recovery::Snapshot> back =
            recovery::ParseRecoveryFile(recovery::BuildRecoveryFile(snapshot));
        // A failed QVERIFY leaves the function, so an empty optional is not dereferenced below.
        QVERIFY(back.has_value());
        QVERIFY(*back == snapshot);
    }

    void aDamagedFileRestoresNothing_data()
    {
        QTest::addColumn<std::function<void(Bytes&)>>("damage");
        QTest::newRow("empty") << std::function<void(Bytes&)>([](Bytes& file) { file.clear(); });
        QTest::newRow("cut off by one byte") << std::function<void(Bytes&)>([](Bytes& file) { file.pop_back(); });
        QTest::newRow("one byte too many") << std::function<void(Bytes&)>([](Bytes& file) { file.push_back(0); });
        QTest::newRow("foreign signature") << std::function<void(Bytes&)>([](Bytes& file) { file[0] = 'X'; });
        // The signature takes 20 bytes, with the version digit at index 18 and the line feed at
        // 19. The flags byte follows at 20.
        QTest::newRow("unknown version") << std::function<void(Bytes&)>([](Bytes& file) { file[18] = '4'; });
        QTest::newRow("unknown flag") << std::function<void(Bytes&)>([](Bytes& file) { file[20] |= 16; });
        // Bytes 21 to 24 hold the length of the first text, lowest first, so 0xFF in the highest
        // one claims more than four thousand million bytes.
        QTest::newRow("name longer than the file") << std::function<void(Bytes&)>([](Bytes& file) { file[24] = 0xFF; });
        QTest::newRow("a screen saved twice over") << std::function<void(Bytes&)>([](Bytes& file) { file.back() = 2; });
        // The two bytes after the last screen are the designer flag and the character colour. Here
        // the flag is 2 instead of 0 or 1; in the next row the colour is 128, one past the
        // highest.
        QTest::newRow("the designer shown twice over") << std::function<void(Bytes&)>([](Bytes& file) {
            file.push_back(2);
            file.push_back(0);
        });
        QTest::newRow("a placed colour past the palette") << std::function<void(Bytes&)>([](Bytes& file) {
            file.push_back(1);
            file.push_back(128);
        });
        QTest::newRow("current screen past the last") << std::function<void(Bytes&)>([](Bytes& file) {
            const recovery::Snapshot work = SomeWork();
            const std::size_t texts =
                work.DocName.size() + work.DocPath.size() + work.ExportAddress.size() + work.ProjectPath.size();
            // 20 bytes of signature, 1 of flags, four lengths of 4 bytes and 61 bytes of text put
            // the current screen's index at 98. With three screens the last index is 2.
            file[20 + 1 + 4 * 4 + texts] = 3;
        });
        QTest::newRow("not a project inside") << std::function<void(Bytes&)>([](Bytes& file) {
            const recovery::Snapshot work = SomeWork();
            const std::size_t texts =
                work.DocName.size() + work.DocPath.size() + work.ExportAddress.size() + work.ProjectPath.size();
            // Eight bytes past the start of the index, at 106. Flipping the bits changes the byte
            // whatever it held.
            file[20 + 1 + 4 * 4 + texts + 4 + 4] ^= 0xFF;
        });
    }

    void aDamagedFileRestoresNothing()
    {
        QFETCH(std::function<void(Bytes&)>, damage);
        Bytes file = recovery::BuildRecoveryFile(SomeWork());
        damage(file);
        QVERIFY(!recovery::ParseRecoveryFile(file).has_value());
    }

    // Files left by editors from before projects hold one screen, which comes back as the
    // only one, called "Screen 1"; from before display modes, in Standard. The next
    // recovery file keeps what came back, its background's flash bit included.
    void aFileOfAnEarlierVersionRestoresItsScreen_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("withDisplay");
        QTest::newRow("version 2") << "MOSAIKON RECOVERY 2\n" << true;
        QTest::newRow("version 1") << "MOSAIKON RECOVERY 1\n" << false;
    }

    void aFileOfAnEarlierVersionRestoresItsScreen()
    {
        QFETCH(QString, signature);
        QFETCH(bool, withDisplay);
        const recovery::Snapshot work = SomeWork();
        const std::optional<recovery::Snapshot> back =
            recovery::ParseRecoveryFile(OneScreenFile(signature.toStdString(), work, withDisplay));

        QVERIFY(back.has_value());
        QCOMPARE(back->Screens.size(), std::size_t{1});
        const recovery::ScreenWork& screen = back->Screens[0];
        QCOMPARE(screen.Name, std::string("Screen 1"));
        QVERIFY(screen.Saved);
        QVERIFY(screen.Data.Display == (withDisplay ? work.Screens[0].Data.Display : screen::StartDisplay(200)));
        QVERIFY(screen.Data.ScreenCodes == work.Screens[0].Data.ScreenCodes);
        QVERIFY(back->CharSet == work.CharSet);
        QVERIFY(back->SetSaved);
        QVERIFY(!back->HasProject);
        QCOMPARE(back->DocName, work.DocName);
        // Both sides are optionals, and an empty one is unequal to a filled one, so a failed parse
        // fails here too.
        QVERIFY(recovery::ParseRecoveryFile(recovery::BuildRecoveryFile(*back)) == back);
    }
};

QTEST_MAIN(RecoveryFileTest)
#include "RecoveryFileTest.moc"
