#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// What the translator shows about the chosen file before reading it.
struct FileFacts {
    QString typeText = QCoreApplication::translate("FileFacts", "Document");
    QString attributeText;
    QString createdText;
    QString modifiedText;
    QString sizeText = QCoreApplication::translate("FileFacts", "%1 bytes").arg(0);
    qint64 size = 0;
};

// The facts of a file (size 0 when it cannot be examined). The type is
// "Document" unless the file starts like a DOS or 16-bit Windows or OS/2 program.
// The attribute is the strongest of System (not a regular file), ReadOnly (no
// owner write permission), Hidden (a name starting with a dot) and Archive. A file
// that cannot be examined gives the default facts; nothing is reported.
FileFacts GetFileFacts(const QString& path);

// The executable type GetFileFacts names for a file that starts with these bytes
// (the first 64 and, for a program with a newer header, that header's first 64
// at newHeader). Only the header kinds of DOS and 16-bit programs have names.
QString executableTypeText(QByteArrayView start, QByteArrayView newHeader);

// A time as the system locale writes dates and times (short date, time with
// seconds).
QString localeDateTimeText(const QDateTime& time);

// The file-name part of a path: everything after the last '/' (the whole path
// when it has none).
QString fileNameOfPath(const QString& path);
