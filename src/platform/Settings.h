#pragma once

#include <QString>
#include <QStringList>

// The few choices the editor remembers from one run to the next, in the user's
// configuration folder ($XDG_CONFIG_HOME/mosaikon/mosaikon.ini).
namespace settings {

inline const QString EmulatorCommand = QStringLiteral("machine/emulatorCommand");
inline const QString Assembler = QStringLiteral("machine/assembler");
inline const QString RecentSets = QStringLiteral("files/recentSets");
inline const QString RecentScreens = QStringLiteral("files/recentScreens");
inline const QString RecentProjects = QStringLiteral("files/recentProjects");
// The palette the windows show colour codes in, by the converter's word for it.
inline const QString Palette = QStringLiteral("view/palette");
// The Import picture dialog's settings as last accepted.
inline const QString PictureImport = QStringLiteral("pictures/import");
// Where the designer's frame was when it was last hidden: x, y, width and height.
inline const QString DesignerPlace = QStringLiteral("windows/designer");
// The Export map dialog's output and tile layout as last accepted.
inline const QString MapExport = QStringLiteral("maps/export");

// The stored value, or an empty text when there is none.
QString Read(const QString& key);
void Write(const QString& key, const QString& value);

// The stored list of texts; empty when there is none or the value is something else.
QStringList ReadList(const QString& key);
void WriteList(const QString& key, const QStringList& values);

}  // namespace settings
