#pragma once

#include <QByteArrayList>
#include <QStringList>

// Each subcommand takes its own arguments (without the program and command names)
// and returns the process exit status.
int runTranslate(const QByteArrayList& args); // file names stay the system's bytes
int runSpell(const QStringList& args);
int runSun(const QStringList& args);
int runMoon(const QStringList& args);
int runFind(const QStringList& args);
int runCount(const QStringList& args);
int runReplace(const QStringList& args);
int runUnicode(const QStringList& args);
int runFromUnicode(const QStringList& args);
int runRender(const QStringList& args);
int runConcordance(const QStringList& args);
int runCheck(const QStringList& args);
