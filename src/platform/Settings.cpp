#include "platform/Settings.h"

#include <QSettings>

namespace settings {

namespace {

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "mosaikon", "mosaikon"); }

}  // namespace

QString Read(const QString& key) { return Store().value(key).toString(); }

void Write(const QString& key, const QString& value) { Store().setValue(key, value); }

}  // namespace settings
