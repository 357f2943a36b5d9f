/*
 * Combines the brightness of the Caps Lock LEDs in sysfs into one answer: on when at least one
 * that can be read is lit.
 */
#include "editor/caps_lock.h"

#include <QDir>
#include <QFile>

std::optional<bool> readCapsLockLed() {
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList names = leds.entryList({QStringLiteral("*capslock*")},
                                             QDir::Dirs | QDir::System | QDir::NoDotAndDotDot);
    std::optional<bool> on;
    for (const QString& name : names) {
        QFile f(leds.filePath(name + QStringLiteral("/brightness")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const bool lit = f.readAll().trimmed().toInt() > 0;
        // The first readable LED gives the result a value, so all dark stays distinct from none
        // readable.
        on = on.value_or(false) || lit;
    }
    return on;
}
