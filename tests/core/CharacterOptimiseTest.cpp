// A set made smaller for its screens: equal characters merged, unused ones dropped,
// marked ones and the space kept, codes packed when asked, and every screen's codes
// rewritten so that without a tolerance each screen shows the very same pixels.
#include "core/reduction/CharacterOptimise.h"
#include "core/render/ScreenPicture.h"

#include <QTest>

#include <functional>

namespace {

using optimise::Optimised;
using screen::DisplayMode;

// LetterA and NearA differ in one pixel, the last bit of the bottom row, so tolerance 0 keeps them
// apart and tolerance 1 lets them merge.
constexpr charset::Rows LetterA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x00};
constexpr charset::Rows LetterB = {0x7C, 0x66, 0x66, 0x7C, 0x66, 0x66, 0x7C, 0x00};
constexpr charset::Rows NearA = {0x18, 0x3C, 0x66, 0x7E, 0x66, 0x66, 0x66, 0x01};

struct Set {
    charset::Bytes bytes{};

    // Returns the set itself so that calls chain; a chain begun on a temporary ends in .bytes,
    // which is copied out before the temporary dies. Character n fills bytes n * 8 to n * 8 + 7,
    // and a code never put stays blank, the space at 32 included.
    Set& Put(int code, const charset::Rows& rows)
    {
        std::copy(rows.begin(), rows.end(), bytes.begin() + code * 8);
        return *this;
    }
};

charset::Rows CharacterOf(const charset::Bytes& set, int code)
{
    charset::Rows rows;
    std::copy_n(set.begin() + code * 8, 8, rows.begin());
    return rows;
}

// A screen of spaces in `mode` whose first cells hold `codes`, each in colour 0x15.
screen::ScreenData ScreenOf(DisplayMode mode, std::initializer_list<int> codes)
{
    screen::ScreenData data = screen::BlankScreen(40, 25, 32, 0x15, 113);
    data.Display.Mode = mode;
    // The codes fill the screen from its first cell and the cells after them stay spaces, so
    // character 32 is in use on each screen made here and counts in the summaries below.
    int cell = 0;
    for (const int code : codes)
        data.ScreenCodes[std::size_t(cell++)] = std::uint8_t(code);
    return data;
}

std::vector<int> FirstCodes(const screen::ScreenData& data, int count)
{
    return {data.ScreenCodes.begin(), data.ScreenCodes.begin() + count};
}

optimise::Request Asking(int tolerance, bool pack, std::initializer_list<int> keep = {})
{
    optimise::Request request{.Tolerance = tolerance, .Pack = pack, .Keep = {}};
    for (const int code : keep)
        request.Keep.set(std::size_t(code));
    return request;
}

using Screens = std::vector<screen::ScreenData>;
using Check = std::function<void(const Optimised&)>;

}  // namespace

// The test columns travel in QVariants, so their types are declared to Qt's meta-type system. The
// macro specialises a Qt template and therefore stands outside the anonymous namespace.
Q_DECLARE_METATYPE(charset::Bytes)
Q_DECLARE_METATYPE(Screens)
Q_DECLARE_METATYPE(optimise::Request)
Q_DECLARE_METATYPE(Check)

class CharacterOptimiseTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a set, its screens and a request, then the summary line expected and a lambda
    // for what is particular to that row. The summary counts characters that are shown or not
    // blank, the space among them, and eight bytes for each one saved.
    void setsShrinkForTheirScreens_data()
    {
        QTest::addColumn<charset::Bytes>("set");
        QTest::addColumn<Screens>("screens");
        QTest::addColumn<optimise::Request>("request");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<Check>("check");

        const charset::Bytes twoAs = Set().Put(1, LetterA).Put(2, LetterA).Put(5, LetterB).bytes;
        // Characters 1, 2, 5 and the space make 4. Code 2 is shown twice and code 1 once, so 2
        // stands for both; 5 is not shown and goes. That leaves 2 and the space, saving 2 * 8 = 16
        // bytes.
        QTest::newRow("equal characters merge, the unused one is dropped")
            << twoAs << Screens{ScreenOf(DisplayMode::Standard, {1, 2, 2})} << Asking(0, false)
            << "4 characters → 2; 16 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 3), (std::vector<int>{2, 2, 2}));
                   QCOMPARE(CharacterOf(o.Set, 2), LetterA);
                   // A code given up, whether by a merge or for want of use, is blanked in the new
                   // set.
                   QCOMPARE(CharacterOf(o.Set, 1), charset::Rows{});
                   QCOMPARE(CharacterOf(o.Set, 5), charset::Rows{});
               });
        // Only the two equal letters merge here. Character 5 is on no screen but is in Keep, so it
        // survives with its rows.
        QTest::newRow("a marked character stays unused")
            << twoAs << Screens{ScreenOf(DisplayMode::Standard, {1, 2})} << Asking(0, false, {5})
            << "4 characters → 3; 8 bytes saved"
            << Check([](const Optimised& o) { QCOMPARE(CharacterOf(o.Set, 5), LetterB); });
        // Codes 0 and 33 hold the same character, so five become four. Packing hands out 0, 1 and
        // 2 in the order of the old codes: NearA, then LetterA from 40, then LetterB from 100. The
        // space stays at 32.
        QTest::newRow("packing moves them to the lowest codes around the space")
            << Set().Put(40, LetterA).Put(100, LetterB).Put(0, NearA).Put(33, NearA).bytes
            << Screens{ScreenOf(DisplayMode::Standard, {100, 40, 32, 33})} << Asking(0, true)
            << "5 characters → 4; 8 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 4), (std::vector<int>{2, 1, 32, 0}));
                   QCOMPARE(CharacterOf(o.Set, 0), NearA);
                   QCOMPARE(CharacterOf(o.Set, 1), LetterA);
                   QCOMPARE(CharacterOf(o.Set, 2), LetterB);
                   QCOMPARE(CharacterOf(o.Set, 40), charset::Rows{});
               });
        // The top bit only reverses, so 129 shows character 1 and 130 character 2. Character 2
        // thus has two uses against one, and 129 becomes 128 + 2 = 130.
        QTest::newRow("reverse: a reversed code stays reversed")
            << twoAs << Screens{ScreenOf(DisplayMode::Reverse, {129, 2, 1 + 128 + 1})} << Asking(0, false)
            << "4 characters → 2; 16 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 3), (std::vector<int>{130, 2, 130}));
               });
        // The low six bits pick the character: 65 is 64 + 1 and 130 is 128 + 2. Character 1 has
        // two uses against one, so 130 becomes 128 + 1 = 129, its top two bits untouched.
        QTest::newRow("extended: the code keeps its background")
            << twoAs << Screens{ScreenOf(DisplayMode::ExtendedBackground, {65, 130, 1})} << Asking(0, false)
            << "4 characters → 2; 16 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 3), (std::vector<int>{65, 129, 1}));
               });
        // Uses add up over the screens: one for character 1, three for character 2, since 130 is 2
        // reversed. The first screen has to follow although it shows only code 1 itself.
        QTest::newRow("every screen of the set is rewritten")
            << twoAs
            << Screens{ScreenOf(DisplayMode::Standard, {1}), ScreenOf(DisplayMode::Multicolour, {2, 2}),
                       ScreenOf(DisplayMode::Reverse, {130})}
            << Asking(0, false) << "4 characters → 2; 16 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 1), std::vector<int>{2});
                   QCOMPARE(FirstCodes(o.Screens[1], 2), (std::vector<int>{2, 2}));
                   QCOMPARE(FirstCodes(o.Screens[2], 1), std::vector<int>{130});
               });
        // Blank characters 0 and 7 count because the screen shows them; with the space that makes
        // 3. They turn into 32, not the space into one of them.
        QTest::newRow("an empty character merges into the space")
            << charset::Bytes{} << Screens{ScreenOf(DisplayMode::Standard, {0, 7})} << Asking(0, false)
            << "3 characters → 1; 16 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 2), (std::vector<int>{32, 32}));
               });
        QTest::newRow("no tolerance keeps near characters apart")
            << Set().Put(1, LetterA).Put(2, NearA).bytes << Screens{ScreenOf(DisplayMode::Standard, {1, 2})}
            << Asking(0, false) << "3 characters → 3; 0 bytes saved" << Check([](const Optimised& o) {
                   QCOMPARE(FirstCodes(o.Screens[0], 2), (std::vector<int>{1, 2}));
               });
    }

    void setsShrinkForTheirScreens()
    {
        QFETCH(charset::Bytes, set);
        QFETCH(Screens, screens);
        QFETCH(optimise::Request, request);
        QFETCH(QString, summary);
        QFETCH(Check, check);
        const Optimised optimised = optimise::OptimiseCharacters(set, screens, request);
        QCOMPARE(QString::fromStdString(optimise::Summary(optimised)), summary);
        // A QCOMPARE that fails in the lambda returns from the lambda alone: the failure is
        // recorded, and the lines below still run.
        check(optimised);
        QCOMPARE(optimised.Screens.size(), screens.size());
        // The original screens drawn with the original set are the yardstick. Equal pixels can be
        // demanded because the rows above all ask for tolerance 0; merging near characters has a
        // test of its own.
        for (std::size_t i = 0; i < screens.size(); ++i)
            QVERIFY(screenpicture::RenderScreen(optimised.Screens[i], optimised.Set, 1).Colors ==
                    screenpicture::RenderScreen(screens[i], set, 1).Colors);
    }

    // The more used of two near characters stands for both, but not one that a screen
    // in Extended background mode, which shows only characters 0-63, cannot reach.
    void toleranceMergesNearCharacters()
    {
        // The last row of LetterB is empty, so this copy is one pixel away from it and within
        // tolerance 1.
        charset::Rows nearB = LetterB;
        nearB[7] = 0x80;
        const charset::Bytes set = Set().Put(1, NearA).Put(2, LetterA).Put(5, LetterB).Put(70, nearB).bytes;
        // Character 2 has three uses against one, so 1 becomes 2. Character 70 outweighs 5 by
        // three to one, yet the second screen needs 5 and cannot show 70, so both stay. One merge
        // among five characters saves 8 bytes.
        const Screens screens{ScreenOf(DisplayMode::Standard, {2, 2, 2, 1, 70, 70, 70}),
                              ScreenOf(DisplayMode::ExtendedBackground, {5})};
        const Optimised optimised = optimise::OptimiseCharacters(set, screens, Asking(1, false));
        QCOMPARE(FirstCodes(optimised.Screens[0], 7), (std::vector<int>{2, 2, 2, 2, 70, 70, 70}));
        QCOMPARE(FirstCodes(optimised.Screens[1], 1), std::vector<int>{5});
        QCOMPARE(optimise::Summary(optimised), std::string("5 characters → 4; 8 bytes saved"));
    }

    // The codes a user marks to keep, as typed: the codes read, or "" where the text is refused.
    void keptCodesAreRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("codes");
        // Blank text is accepted as an empty choice. The test writes that as none, to tell it from
        // a refusal, which leaves an empty string.
        QTest::newRow("nothing") << "  "
                                 << "none";
        QTest::newRow("codes and ranges") << "1, 5-7 $fe"
                                          << "1 5 6 7 254";
        QTest::newRow("hex range to the last code") << "$FE-$ff,0"
                                                    << "0 254 255";
        QTest::newRow("a range of one") << "9-9"
                                        << "9";
        QTest::newRow("above the set") << "256"
                                       << "";
        QTest::newRow("reversed range") << "7-5"
                                        << "";
        // Blanks already part one entry from the next, as in the row of codes and ranges, so a
        // range has to be written in one piece.
        QTest::newRow("blank around the dash") << "5 - 7"
                                               << "";
        QTest::newRow("a word") << "space"
                                << "";
        QTest::newRow("a sign") << "-3"
                                << "";
    }

    void keptCodesAreRead()
    {
        QFETCH(QString, text);
        QFETCH(QString, codes);
        const auto kept = optimise::ParseKeptCodes(text.toStdString());
        QStringList read;
        if (kept) {
            for (std::size_t code = 0; code < kept->size(); ++code)
                if (kept->test(code))
                    read << QString::number(code);
            if (read.isEmpty())
                read << "none";
        }
        QCOMPARE(read.join(' '), codes);
    }
};

QTEST_APPLESS_MAIN(CharacterOptimiseTest)
#include "CharacterOptimiseTest.moc"
