#include "platform/Settings.h"

#include <QSettings>

namespace settings {

namespace {

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "mosaikon", "mosaikon"); }

}  // namespace

QString Read(const QString& key) { return Store().value(key).toString(); }

void Write(const QString& key, const QString& value) { Store().setValue(key, value); }

QStringList ReadList(const QString& key)
{
    const QVariant value = Store().value(key);
    // The file keeps a list of one as a plain text, and reads it back as one.
    if (value.typeId() == QMetaType::QString)
        return {value.toString()};
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    return {};
}

void WriteList(const QString& key, const QStringList& values) { Store().setValue(key, values); }

}  // namespace settings
