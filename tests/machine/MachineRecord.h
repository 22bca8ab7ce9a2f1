#pragma once

// What a run of runnable programs on the emulated Plus/4 left behind, and the checks the
// tests of every viewer make of it: a frame against the renderer's pictures, and the
// machine given back as it started.
#include "core/render/Pixels.h"
#include "core/render/ScreenPicture.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace machinerecord {

// Which of a cell's 8 x 8 pixels differ from the ground, row by row.
using Bitmap = std::array<std::uint8_t, 8>;

inline Bitmap CellBitmap(const QImage& picture, int left, int top, int step, QRgb ground)
{
    Bitmap bitmap{};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (picture.pixel(left + x * step, top + y * step) != ground)
                bitmap[std::size_t(y)] |= std::uint8_t(0x80u >> x);
    return bitmap;
}

inline Bitmap MachineCell(const QImage& frame, int column, int row)
{
    return CellBitmap(frame, screenpicture::FrameLeft + 8 * column, screenpicture::FrameTop + 8 * row, 1,
                      frame.pixel(4, 4));
}

inline QString Describe(const Bitmap& bitmap)
{
    return QByteArray(reinterpret_cast<const char*>(bitmap.data()), 8).toHex();
}

inline QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Which machine colour each palette colour shows as, learnt from the frames: one each,
// and no two palette colours the same on the machine.
class ColourMatch {
public:
    bool Agrees(TColor colour, QRgb seen)
    {
        if (!machineOf_.contains(colour) && !paletteOf_.contains(seen)) {
            machineOf_[colour] = seen;
            paletteOf_[seen] = colour;
        }
        return machineOf_.value(colour, ~seen) == seen && paletteOf_.value(seen) == colour;
    }
    QRgb MachineOf(TColor colour, QRgb otherwise) const { return machineOf_.value(colour, otherwise); }

    // The first pixel of `frame` that is not the renderer's in the colours learnt so far,
    // among those the flash phase does not change.
    std::optional<QString> FirstDifference(const QImage& frame, const pixels::Image& on, const pixels::Image& off)
    {
        for (int y = 0; y < screenpicture::FrameHeight; ++y)
            for (int x = 0; x < screenpicture::FrameWidth; ++x)
                if (on.At(x, y) == off.At(x, y) && !Agrees(on.At(x, y), frame.pixel(x, y)))
                    return QString("pixel %1,%2 of the frame").arg(x).arg(y);
        return std::nullopt;
    }

private:
    QMap<TColor, QRgb> machineOf_;
    QMap<QRgb, TColor> paletteOf_;
};

// The frames and state.json the runner wrote into a folder.
class MachineRecord {
public:
    // Runs the runner's arguments (programs and their options) on a Plus/4, PAL unless
    // `model` says otherwise, into `out`, then reads what it recorded.
    void Record(const QString& out, const QStringList& programs, const QString& model = "PLUS4 PAL")
    {
        out_ = out;
        const QString modules = qEnvironmentVariable("MOSAIKON_MACHINE_MODULES");
        QVERIFY2(QFile::exists(modules + "/playwright-core"),
                 "the machine test's set-up has not installed its packages");
        QProcess machine;
        machine.setProcessChannelMode(QProcess::ForwardedChannels);
        machine.start(QStandardPaths::findExecutable("node"),
                      QStringList{qEnvironmentVariable("MOSAIKON_MACHINE_RUNNER"), modules, out, model} + programs);
        QVERIFY(machine.waitForFinished(300000));
        QCOMPARE(machine.exitCode(), 0);
        QFile stateFile(out + "/state.json");
        QVERIFY(stateFile.open(QIODevice::ReadOnly));
        state_ = QJsonDocument::fromJson(stateFile.readAll()).object();
    }

    QImage Frame(const QString& name) const { return QImage(out_ + "/" + name); }

    // The line of the machine's start-up banner that tells the bytes BASIC has free, its
    // screen codes read back as text (1 to 26 are the letters).
    QString Banner() const
    {
        QString text;
        for (const QJsonValue code : state_["banner"].toArray()) {
            const int value = code.toInt();
            text += QChar(value >= 1 && value <= 26 ? 'A' + value - 1 : value);
        }
        return text;
    }

    // The run of the `run`th program, from 1.
    QJsonObject Run(int run) const { return state_["runs"].toArray()[run - 1].toObject(); }

    // The machine's boot picture of READY. is the ROM font's; after a key the machine
    // shows it again, in the start-up colours.
    void CompareReadyWithBoot(const QImage& after, int readyRow) const
    {
        const QImage boot = Frame("boot.png");
        const int bootRow = state_["bootReadyRow"].toInt();
        QVERIFY(readyRow >= 0 && bootRow >= 0);
        for (int column = 0; column < 6; ++column)
            QCOMPARE(Describe(MachineCell(after, column, readyRow)), Describe(MachineCell(boot, column, bootRow)));
        const int left = screenpicture::FrameLeft;
        const int top = screenpicture::FrameTop;
        QCOMPARE(after.pixel(4, 4), boot.pixel(4, 4));
        QCOMPARE(after.pixel(left + 300, top + 190), boot.pixel(left + 300, top + 190));
    }

    // BASIC's reading of each TED register a viewer changes is, once it gave the machine
    // back, what it was at start.
    void CompareRegistersWithBoot(int run) const
    {
        const QStringList names{"FF06", "FF07", "FF12", "FF13", "FF14", "FF15", "FF16", "FF17", "FF18", "FF19"};
        const QJsonObject boot = state_["bootRegisters"].toObject();
        const QJsonObject after = Run(run)["registers"].toObject();
        QCOMPARE(boot.keys(), names);
        QCOMPARE(after.keys(), names);
        for (const QString& name : names)
            QVERIFY2(after[name] == boot[name],
                     qPrintable(QString("$%1 is %2 after run %3, %4 at start")
                                    .arg(name)
                                    .arg(after[name].toInt())
                                    .arg(run)
                                    .arg(boot[name].toInt())));
    }

    // After the `run`th program's last key: READY. in the machine's font and colours, and
    // its registers as at start.
    void CompareGivenBack(int run) const
    {
        CompareReadyWithBoot(Frame(QString("%1-after.png").arg(run)), Run(run)["readyRow"].toInt());
        CompareRegistersWithBoot(run);
    }

private:
    QString out_;
    QJsonObject state_;
};

}  // namespace machinerecord
