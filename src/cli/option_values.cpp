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
