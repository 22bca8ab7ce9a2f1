#pragma once

#include <QString>

// The few choices the editor remembers from one run to the next, in the user's
// configuration folder ($XDG_CONFIG_HOME/mosaikon/mosaikon.conf).
namespace settings {

inline const QString EmulatorCommand = QStringLiteral("machine/emulatorCommand");
inline const QString Assembler = QStringLiteral("machine/assembler");

// The stored value, or an empty text when there is none.
QString Read(const QString& key);
void Write(const QString& key, const QString& value);

}  // namespace settings
