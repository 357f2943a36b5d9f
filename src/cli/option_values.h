#pragma once

#include <QStringList>
#include <functional>

// A long option takes its value after a blank or after "=": "--columns=21" is the
// same as "--columns 21". Splits each argument spelt with "=" whose name is one of
// `valued` into the name and the value, so that a command's parser sees only the
// first spelling. Arguments after "--" and every other argument stay as given
// ("--json=1" is still an unknown option).
QStringList splitOptionValues(const QStringList& args, const QStringList& valued);

// The arguments of a command that reads one document: FILE.trd [--columns N]
// [--json], and the command's own options, which `own` takes: it is shown each
// argument args[i] first and returns true when the argument was its own (moving i
// past a value it took, and setting problem when the value is wrong).
struct DocumentOptions {
    QString file;
    int columns = 55; // pad columns, at least 2
    bool json = false;
};
using OwnOption = std::function<bool(const QStringList& args, qsizetype& i, QString& problem)>;
// The usage error, or an empty string. `args` has been through splitOptionValues.
QString parseDocumentOptions(const QStringList& args, DocumentOptions& options,
                             const OwnOption& own = {});
