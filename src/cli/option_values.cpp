/*
 * Turns a command's arguments into settings in two passes. The first rewrites the "=" spelling of
 * the named options as a name followed by its value; the second walks that flat list by index and
 * steps past each value it takes. A problem comes back as text ready to show, and an empty text
 * means success. Options are filled in as they are met, so after an error they may be half set.
 */
#include "cli/option_values.h"

#include <QCoreApplication>

QStringList splitOptionValues(const QStringList& args, const QStringList& valued) {
    QStringList out;
    out.reserve(args.size());
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--") {
            out += args.mid(i);
            break;
        }
        const qsizetype equals = arg.startsWith(u"--") ? arg.indexOf(u'=') : -1;
        // A position above 2 asks for at least one character between "--" and "=". In
        // "--columns=21" it is 9, which gives "--columns" and "21"; "--columns=" gives an empty
        // value.
        if (equals > 2 && valued.contains(arg.left(equals))) {
            out << arg.left(equals) << arg.mid(equals + 1);
            continue;
        }
        out << arg;
    }
    return out;
}

std::optional<int> columnsValue(const QString& value) {
    bool ok = false;
    const int columns = value.toInt(&ok);
    if (!ok || columns < kFewestColumns || columns > kMostColumns)
        return std::nullopt;
    return columns;
}

QString columnsProblem() {
    return QCoreApplication::translate("talverin-cli",
                                       "--columns needs a whole number from %1 to %2")
        .arg(kFewestColumns)
        .arg(kMostColumns);
}

QString parseDocumentOptions(const QStringList& args, DocumentOptions& options,
                             const OwnOption& own) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString problem;
        // Asked first, so a command can take over even --json; a problem counts only when this
        // returns true.
        if (own && own(args, i, problem)) {
            if (!problem.isEmpty())
                return problem;
        } else if (arg == u"--json") {
            options.json = true;
        } else if (arg == u"--columns") {
            if (i + 1 >= args.size())
                return QCoreApplication::translate("talverin-cli", "--columns needs a value");
            const std::optional<int> columns = columnsValue(args[++i]);
            if (!columns)
                return columnsProblem();
            options.columns = *columns;
        } else if (arg.startsWith(u'-') && arg != u"-") {
            return QCoreApplication::translate("talverin-cli", "unknown option '%1'").arg(arg);
        } else {
            if (!options.file.isEmpty())
                return QCoreApplication::translate("talverin-cli", "more than one FILE given");
            options.file = arg;
        }
    }
    if (options.file.isEmpty())
        return QCoreApplication::translate("talverin-cli", "expected a FILE.trd");
    return {};
}
