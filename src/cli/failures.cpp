/*
 * Prints a failure to standard error and returns the exit status, so that a command can end with
 * one return statement.
 */
#include "cli/failures.h"

#include "app/file_problems.h"
#include "app/native_name.h"

#include <QDir>
#include <cstdio>

int reportFailure(const char* command, const QString& description) {
    std::fprintf(stderr, "talverin-cli %s: %s\n", command, nativeName(description).constData());
    return 1;
}

int reportOutputFailure(const char* command, const QString& name, const QString& reason) {
    // The reason is searched for the name as the platform writes its separators.
    const bool named = reason.contains(QDir::toNativeSeparators(name));
    return reportFailure(command, named ? reason : namedFileProblem(name, reason));
}
