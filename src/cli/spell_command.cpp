#include "cli/commands.h"
#include "document/glyph_code.h"
#include "translate/spelling.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Key text as typed on the command line: ASCII characters are keys already; a
// Hungarian letter given as itself ("ő") stands for its key, and any other
// character for a blank.
QByteArray keyTextOfArgument(const QString& text) {
    QByteArray key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            key += char(c.unicode());
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size())
            ++i;
        const Piece piece = GetSingle(c.toLower().unicode());
        key += piece.size() == 1 ? piece.first() : ' ';
    }
    return key;
}

} // namespace

int runSpell(const QStringList& args) {
    // "-h" is left alone: it is key text too (a hyphen and H).
    if (args.contains(QLatin1String("--help"))) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "talverin-cli", "Usage: talverin-cli spell KEYTEXT\n"
                                       "  prints the Hungarian spelling of key text\n")),
                   stdout);
        return 0;
    }
    if (args.size() != 1) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "talverin-cli", "talverin-cli spell: expected one KEYTEXT argument\n")),
                   stderr);
        return 2;
    }
    std::printf("%s\n", spellKeyText(keyTextOfArgument(args.first())).toUtf8().constData());
    return 0;
}
