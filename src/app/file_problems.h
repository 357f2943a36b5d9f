#pragma once

#include <QString>

// The descriptions of a file that cannot be read, worded alike wherever a file is
// read (Open, the translator, every command of talverin-cli). Each names the file;
// `path` may be made by argumentText (native_name.h).

// "File not found: PATH"
QString fileNotFoundText(const QString& path);
// "PATH is a folder, not a file"
QString folderNotFileText(const QString& path);
// "PATH is not a regular file" (a pipe or a device might never end)
QString notRegularFileText(const QString& path);
// "PATH: REASON", for a reason the system gave
QString namedFileProblem(const QString& path, const QString& reason);
