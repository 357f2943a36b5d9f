#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The place and date arguments shared by `talverin-cli sun` and `moon`:
// --lat DEG --lon DEG --zone HOURS --date YYYY-MM-DD [--json]
struct AstroArgs {
    double latitude = 0;  // degrees, north positive, -90..90
    double longitude = 0; // degrees, east positive, -180..180
    double zone = 0;      // hours added to local time to get UT, positive west, -12..12
    int year = 0, month = 0, day = 0;
    bool json = false;
};

// The parsed arguments, or nothing with a one-line reason in *error.
std::optional<AstroArgs> parseAstroArgs(const QStringList& args, QString* error);

// True when the arguments ask for help (--help or -h); the usage line has then
// been written to standard output.
bool astroHelpShown(const char* command, const QStringList& args);

// Writes "talverin-cli <command>: <message>" to standard error; returns the
// exit status for bad arguments, 2.
int astroUsageError(const char* command, const QString& message);

// Writes UTF-8 text to standard output.
void writeOut(const QByteArray& utf8);

// ---- Output shared by the two commands.

#include "info/astro/rise_set.h"

#include <QJsonObject>
#include <string>
#include <vector>

// "rise", "rise_azimuth", "set", "set_azimuth" (arrays of the routines' texts)
// and "status" ("events", "up all day" or "down all day").
QJsonObject riseSetJson(const astro::RiseSetResult& result);

// One "Caption value" line per row, both trimmed; a row with no value is its caption.
QByteArray plainRows(const std::vector<const char*>& captions,
                     const std::vector<std::string>& values);

QString fromUtf8(const std::string& text);
