#pragma once

#include <QString>

// How every command tells a failure: one line on standard error,
// "talverin-cli COMMAND: TEXT", and exit status 1. File names in the text are
// written back as the system's bytes they came from.

// A failure whose description is complete: reading a file names it already
// ("File not found: x.trd", "x.trd: the file changed while it was read").
int reportFailure(const char* command, const QString& description);

// A failure to write the output NAME ("-" for standard output). The save routine
// gives the system's bare reason ("No space left on device"), which is named
// here, or a refusal that names the file already ("x is a folder, not a file"),
// which is not named twice.
int reportOutputFailure(const char* command, const QString& name, const QString& reason);
