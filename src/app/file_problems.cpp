/*
 * Builds one-line messages about files that cannot be read, with the path in the system's
 * separators.
 */
#include "app/file_problems.h"

#include <QCoreApplication>
#include <QDir>

QString fileNotFoundText(const QString& path) {
    return QCoreApplication::translate("FileProblems", "File not found: %1")
        .arg(QDir::toNativeSeparators(path));
}

QString folderNotFileText(const QString& path) {
    return QCoreApplication::translate("FileProblems", "%1 is a folder, not a file")
        .arg(QDir::toNativeSeparators(path));
}

QString notRegularFileText(const QString& path) {
    return QCoreApplication::translate("FileProblems", "%1 is not a regular file")
        .arg(QDir::toNativeSeparators(path));
}

QString namedFileProblem(const QString& path, const QString& reason) {
    // Both values go in through one arg call, so a "%2" inside the path stays as it is.
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}
