#pragma once

#include <QProcess>
#include <QStringList>

// Runs the built talverin-cli as a user would and collects what it said.
struct CliResult {
    int status = -1; // -1 when it crashed or did not finish
    QByteArray out, err;
};

inline CliResult runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TALVERIN_CLI), args);
    CliResult r;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return r;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}
