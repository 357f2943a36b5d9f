#pragma once

#include <QStringList>
#include <functional>
#include <optional>

// A long option takes its value after a blank or after "=": "--columns=21" is the
// same as "--columns 21". Splits each argument spelt with "=" whose name is one of
// `valued` into the name and the value, so that a command's parser sees only the
// first spelling. Arguments after "--" and every other argument stay as given
// ("--json=1" is still an unknown option).
QStringList splitOptionValues(const QStringList& args, const QStringList& valued);

// The widths of a pad row that every command takes with --columns.
inline constexpr int kFewestColumns = 2;
inline constexpr int kMostColumns = 100000;

// The value of --columns, or nothing when it is not a whole number in that range.
std::optional<int> columnsValue(const QString& value);

// What every command says of a --columns value it does not take:
// "--columns needs a whole number from 2 to 100000".
QString columnsProblem();

// The arguments of a command that reads one document: FILE.trd [--columns N]
// [--json], and the command's own options, which `own` takes: it is shown each
// argument args[i] first and returns true when the argument was its own (moving i
// past a value it took, and setting problem when the value is wrong).
struct DocumentOptions {
    QString file;
    int columns = 55; // pad columns
    bool json = false;
};
using OwnOption = std::function<bool(const QStringList& args, qsizetype& i, QString& problem)>;
// The usage error, or an empty string. `args` has been through splitOptionValues.
QString parseDocumentOptions(const QStringList& args, DocumentOptions& options,
                             const OwnOption& own = {});
