#pragma once

#include "core/charset/CharSet.h"
#include "core/machine/TColor.h"
#include "core/screen/Screen.h"
#include "core/screen/ScreenChanges.h"
#include "core/screen/ScreenTools.h"
#include "document/GridDocument.h"

#include <QPointer>
#include <QString>

#include <vector>

class SetDocument;

// A screen of the project: its codes, colours and look, and the history of its changes.
// It lives as long as the editor, so the designer shows the screen as it was left
// whenever it is opened. A map is a screen of its own class, whose edited cells are tile
// numbers.
class ScreenDocument : public GridDocument, public WholeGridEdits {
    Q_OBJECT
public:
    // The cells the designer shows and exports.
    virtual const screen::ScreenData& Data() const { return data_; }
    // What the tools edit and every step changes: the cells, or a map's tile numbers in
    // its codes with colours 0. Whole edits such as a mode or a size are made from it.
    const screen::ScreenData& Edited() const { return data_; }

    const screentools::CellGrid& Shown() const override { return edited_; }
    const screentools::CellGrid& Grid() const override { return edited_; }
    screen::Look Look() const override { return screen::LookOf(data_); }

    void ChangeCells(const QString& name, const screentools::Patch& patch, int gesture) override;
    void ChangeLook(const QString& name, const screen::Look& after, bool backgroundShown) override;
    ScreenDocument* OwnCells() override { return this; }
    const ScreenDocument* OwnCells() const override { return this; }
    QString Called() const override { return QStringLiteral("a screen"); }
    WholeGridEdits* WholeEdits() override { return this; }
    void Clear(std::uint8_t fill) override;
    void Resize(int width, int height, screen::Anchor anchor, std::uint8_t placedColor) override;

    // One step called `name` from the screen as it is to `after`, made and recorded;
    // a change that leaves every cell, the background, the mode and its colours as they
    // were is no step. `after` is made from Edited().
    void Change(const QString& name, const screen::ScreenData& after);
    // The same, with the background shown in its palette colour from now on.
    void ChangeWithBackground(const QString& name, const screen::ScreenData& after);
    // A picture read as a screen and the characters it needs: one step of this history
    // that takes back the characters of `set` with the screen; the set is saved again
    // whenever the step is back where it was at the set's save.
    void ChangeWithSet(const QString& name, const screen::ScreenData& after, SetDocument& set,
                       const charset::Bytes& setAfter);
    struct OtherScreen {
        ScreenDocument* Screen;
        screen::ScreenData After;
    };
    // A set rewritten for every screen that uses it: one step of this history that takes
    // back the set's characters and the `others` screens' cells with this screen's, each
    // of them saved again as the set is after Import image.
    void ChangeWithSetAndScreens(const QString& name, const screen::ScreenData& after, SetDocument& set,
                                 const charset::Bytes& setAfter, const std::vector<OtherScreen>& others);
    // Work brought back after a crash, saved or not as it was then, with a history of
    // its own.
    void Restore(const screen::ScreenData& data, bool saved);

    // The set of the project the screen is shown in; the project keeps it one of its own.
    SetDocument& ShownIn() const { return *shownIn_; }
    void ShowIn(SetDocument& set) { shownIn_ = &set; }

    // Writes one side of a step of this history.
    void Apply(const screen::ScreenChanges& changes, screen::Side side, TColor shownBackground);
    // Writes one side of a step of another history under the mark it was given
    // (NewOutsideMark), the background shown as it is.
    void ApplyFromOutside(const screen::ScreenChanges& changes, screen::Side side, int mark);

protected:
    // What the views redraw after a change: its cells, or all of them.
    struct Changed {
        bool Resized = false;
        bool All = false;
        std::vector<int> Cells;
    };
    // Brings the shown cells up to date after a change of Edited(); the shown cells it
    // touched in ascending order, none when it touched all of them.
    virtual std::vector<int> UpdateShown(const Changed& changed) { return changed.Cells; }
    // The blank cell Resize brings in.
    virtual screentools::Content ResizeBlank(std::uint8_t placedColor) const
    {
        return {screentools::SpaceCode, placedColor};
    }
    virtual QString ResizeName() const { return QStringLiteral("Resize screen"); }

private:
    void Push(const QString& name, const screen::ScreenData& after, TColor shownAfter, int stroke);
    void PushWithSet(const QString& name, const screen::ScreenData& after, TColor shownAfter, SetDocument& set,
                     const charset::Bytes& setAfter, const std::vector<OtherScreen>& others);
    static Changed ChangedOf(const screen::ScreenChanges& changes, bool shownBackgroundChanged);
    void ShowChanges(const Changed& changed);

    screen::ScreenData data_ = screen::FreshScreen();
    screentools::ScreenGrid edited_{data_};
    SetDocument* shownIn_ = nullptr;
};

// What one step changed on a screen other than the one whose history holds it, under the
// mark the screen gave the step; a screen deleted since is passed over.
struct OtherScreenChange {
    QPointer<ScreenDocument> Screen;
    screen::ScreenChanges Changes;
    int Mark = 0;
};

// Writes one side of such changes on each screen still there.
void ShowOnOthers(const std::vector<OtherScreenChange>& others, screen::Side side);
