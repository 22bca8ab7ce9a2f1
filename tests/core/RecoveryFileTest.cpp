// The recovery file: everything unsaved comes back exactly, and a torn or foreign
// file restores nothing.
#include "core/RecoveryFile.h"

#include "core/ScreenFile.h"

#include <QTest>

#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

recovery::Snapshot SomeWork()
{
    recovery::Snapshot snapshot;
    for (std::size_t i = 0; i < snapshot.CharSet.size(); ++i)
        snapshot.CharSet[i] = std::uint8_t(i * 7 + 1);
    snapshot.DocName = "Schrift \xc3\xa4.chr";
    snapshot.DocPath = "/home/u/Schrift \xc3\xa4.chr";
    snapshot.SetSaved = false;
    snapshot.Screen.BackColor = 200;
    for (std::size_t i = 0; i < snapshot.Screen.ScreenCodes.size(); ++i) {
        snapshot.Screen.ScreenCodes[i] = std::uint8_t(i * 3);
        snapshot.Screen.ColorCodes[i] = std::uint8_t(i % 128);
    }
    snapshot.Screen.Display = {.Mode = screen::DisplayMode::Multicolour,
                               .Multicolour1 = 1,
                               .Multicolour2 = 2,
                               .Background3 = 3,
                               .Border = 127};
    snapshot.ScreenSaved = true;
    return snapshot;
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void(Bytes&)>)

class RecoveryFileTest : public QObject {
    Q_OBJECT

private slots:
    void everythingComesBack_data()
    {
        QTest::addColumn<bool>("setSaved");
        QTest::addColumn<bool>("screenSaved");
        QTest::addColumn<std::string>("path");
        QTest::newRow("set unsaved") << false << true << std::string("/home/u/a.chr");
        QTest::newRow("screen unsaved, no path yet") << true << false << std::string();
        QTest::newRow("both unsaved") << false << false << std::string("/x");
    }

    void everythingComesBack()
    {
        QFETCH(bool, setSaved);
        QFETCH(bool, screenSaved);
        QFETCH(std::string, path);
        recovery::Snapshot snapshot = SomeWork();
        snapshot.SetSaved = setSaved;
        snapshot.ScreenSaved = screenSaved;
        snapshot.DocPath = path;
        const std::optional<recovery::Snapshot> back =
            recovery::ParseRecoveryFile(recovery::BuildRecoveryFile(snapshot));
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
        QTest::newRow("unknown flag") << std::function<void(Bytes&)>([](Bytes& file) { file[20] |= 4; });
        QTest::newRow("name longer than the file") << std::function<void(Bytes&)>([](Bytes& file) { file[24] = 0xFF; });
        QTest::newRow("unknown display mode") << std::function<void(Bytes&)>([](Bytes& file) { file.end()[-5] = 4; });
        QTest::newRow("border past the palette") << std::function<void(Bytes&)>([](Bytes& file) { file.back() = 128; });
    }

    void aDamagedFileRestoresNothing()
    {
        QFETCH(std::function<void(Bytes&)>, damage);
        Bytes file = recovery::BuildRecoveryFile(SomeWork());
        damage(file);
        QVERIFY(!recovery::ParseRecoveryFile(file).has_value());
    }

    // A file left by an editor from before display modes ends after the screen file; its
    // screen comes back Standard, as that editor showed it.
    void aFileWithoutDisplaySettingsRestoresStandard()
    {
        const recovery::Snapshot work = SomeWork();
        Bytes file = recovery::BuildRecoveryFile(work);
        file.resize(file.size() - screen::DisplayBytes);
        file[18] = '1';

        const std::optional<recovery::Snapshot> back = recovery::ParseRecoveryFile(file);

        QVERIFY(back.has_value());
        QVERIFY(back->Screen.Display == screen::StartDisplay(200));
        QVERIFY(back->Screen.ScreenCodes == work.Screen.ScreenCodes);
        QVERIFY(back->CharSet == work.CharSet);
    }
};

QTEST_MAIN(RecoveryFileTest)
#include "RecoveryFileTest.moc"
