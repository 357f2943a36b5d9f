/*
 * Gathers the facts shown about a chosen file and puts them into words. GetFileFacts asks stat
 * first and gives up with the defaults if that fails; the mode it returns then decides whether the
 * contents are opened at all. The type comes from the first bytes, the attribute from the mode and
 * the name, the times from QFileInfo.
 */
#include "translate/file_facts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <sys/stat.h>

namespace {

qint64 readLittleEndian32(QByteArrayView bytes, qsizetype at) {
    if (at + 4 > bytes.size())
        return -1;
    // Unsigned bytes keep values from 0x80 from turning negative: 80 00 00 00 gives 128. That
    // leaves -1 free to mean too few bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return qint64(b[0]) | qint64(b[1]) << 8 | qint64(b[2]) << 16 | qint64(b[3]) << 24;
}

QString typeTextOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("FileFacts", "Document");
    const QByteArray start = file.read(64);
    QByteArray newHeader;
    // The offset of the newer header fills bytes 60 to 63, so the 64 bytes read just hold it. A
    // shorter file gives -1, which fails the test below; an offset past the end leaves newHeader
    // empty, and the program counts as a DOS one.
    const qint64 at = readLittleEndian32(start, 0x3C);
    if (start.startsWith("MZ") && at >= 64 && file.seek(at))
        newHeader = file.read(64);
    return executableTypeText(start, newHeader);
}

QString attributeTextOf(const QString& path, const struct stat& info) {
    // The first match wins, so the order is the ranking: a dot file its owner cannot write is
    // ReadOnly, not Hidden.
    if (!S_ISREG(info.st_mode))
        return QCoreApplication::translate("FileFacts", "System");
    if (!(info.st_mode & S_IWUSR))
        return QCoreApplication::translate("FileFacts", "ReadOnly");
    if (fileNameOfPath(path).startsWith(u'.'))
        return QCoreApplication::translate("FileFacts", "Hidden");
    return QCoreApplication::translate("FileFacts", "Archive");
}

// The locale's long time format names the time zone; the facts show the plain
// clock time, with seconds.
QString timeFormatWithoutZone(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(u't');
    return format.trimmed();
}

} // namespace

QString executableTypeText(QByteArrayView start, QByteArrayView newHeader) {
    if (!start.startsWith("MZ"))
        return QCoreApplication::translate("FileFacts", "Document");
    if (newHeader.startsWith("PE"))
        return QCoreApplication::translate("FileFacts",
                                           "Document"); // 32- and 64-bit programs have no name here
    if (newHeader.startsWith("NE")) {
        constexpr int targetOs = 0x36; // 1: OS/2, 2: Windows
        // A header cut off before this byte is still named Win16, as is any target other than 1.
        if (newHeader.size() > targetOs && newHeader[targetOs] == 1)
            return QCoreApplication::translate("FileFacts", "OS/2 16-Bit Application");
        return QCoreApplication::translate("FileFacts", "Win16 Application");
    }
    return QCoreApplication::translate("FileFacts", "DOS Application");
}

QString localeDateTimeText(const QDateTime& time) {
    if (!time.isValid())
        return {};
    const QLocale locale = QLocale::system();
    // Converted before it is split, since the date can change with the zone: 23:30 UTC is 00:30
    // the next day at UTC+1.
    const QDateTime local = time.toLocalTime();
    return locale.toString(local.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(local.time(), timeFormatWithoutZone(locale));
}

QString fileNameOfPath(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid starts at 0; a path ending in a slash gives an
    // empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

FileFacts GetFileFacts(const QString& path) {
    FileFacts facts;
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return facts;
    }
    const QFileInfo file(path);
    // Only regular files are opened: opening a named pipe to read could wait for a writer.
    facts.typeText = S_ISREG(info.st_mode) ? typeTextOfFile(path)
                                           : QCoreApplication::translate("FileFacts", "Document");
    facts.attributeText = attributeTextOf(path, info);
    // Not every file system keeps a birth time; the last status change is the
    // nearest it records.
    QDateTime created = file.birthTime();
    if (!created.isValid())
        created = file.metadataChangeTime();
    facts.createdText = localeDateTimeText(created);
    facts.modifiedText = localeDateTimeText(file.lastModified());
    facts.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
    facts.sizeText = QCoreApplication::translate("FileFacts", "%1 bytes").arg(facts.size);
    return facts;
}
