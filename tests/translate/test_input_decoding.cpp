/*
 * Tests how bytes become text: choosing the encoding, decoding whole or in pieces, and reading
 * files line by line through a buffer. The decoding tests hand byte arrays to decodeInput and
 * InputDecoder and compare text, encoding and the count of unreadable bytes. The reader tests
 * write a file, collect what readInputLines passes to its callback, and look at the report and the
 * problem text, which is empty on success. Several inputs are sized from InputBufferBytes and
 * InputPieceCharacters, so that the awkward places stay on the buffer's edge if those constants
 * change.
 */
#include "support/file_times.h"
#include "translate/input_decoding.h"
#include "translate/input_reader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace {

// "árvíz tűrő" in each encoding this reads.
const QByteArray utf8Accents = "\xC3\xA1rv\xC3\xADz t\xC5\xB1r\xC5\x91";
// One byte for each accented letter, and each is followed by ASCII or the end, so as UTF-8 this
// text has four broken places and not one well-formed letter.
const QByteArray cp1250Accents = "\xE1rv\xEDz t\xFBr\xF5";
const QString accents = QStringLiteral("árvíz tűrő");

// Starts with the byte-order mark; callers that want none cut off the first two bytes. The text
// ends at its first zero unit. For ő (U+0151) little-endian gives 51 01 and big-endian 01 51.
QByteArray utf16(const char16_t* text, bool little) {
    QByteArray bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t* p = text; *p; ++p) {
        const char hi = char(*p >> 8), lo = char(*p & 0xFF);
        bytes += little ? lo : hi;
        bytes += little ? hi : lo;
    }
    return bytes;
}

TEST(InputDecoding, EncodingChosenByMarkOrByHowMuchIsValidUtf8) {
    // Twelve well-formed two-byte letters, enough to outweigh one bad byte in the cases below.
    const QByteArray manyLetters = utf8Accents.repeated(3);
    // The unreadable count is in bytes, not in replacement characters: a lone surrogate gives one
    // U+FFFD but counts 2, an odd last byte counts 1. The surrogate's bytes need an explicit
    // length because they contain zeros, and the literal is split because the b would otherwise be
    // taken as a further hex digit of \xD8.
    const struct {
        const char* name;
        QByteArray in;
        QString text;
        InputEncoding encoding;
        qint64 unreadable;
    } cases[] = {
        {"plain UTF-8", utf8Accents, accents, InputEncoding::Utf8, 0},
        {"ASCII", "abc", "abc", InputEncoding::Utf8, 0},
        {"empty", "", "", InputEncoding::Utf8, 0},
        {"UTF-8 mark", "\xEF\xBB\xBF" + utf8Accents, accents, InputEncoding::Utf8, 0},
        // One stray byte among many letters: UTF-8 still, the byte replaced.
        {"UTF-8 with a stray byte", manyLetters + "\xF5" + manyLetters,
         accents.repeated(3) + QChar(0xFFFD) + accents.repeated(3), InputEncoding::Utf8, 1},
        {"UTF-8 cut in a letter at the end", manyLetters + "\xC5",
         accents.repeated(3) + QChar(0xFFFD), InputEncoding::Utf8, 1},
        {"Windows-1250", cp1250Accents, accents, InputEncoding::Windows1250, 0},
        {"Windows-1250 with an unassigned byte", cp1250Accents + "\x81", accents + QChar(0xFFFD),
         InputEncoding::Windows1250, 1},
        {"UTF-16LE", utf16(u"árvíz tűrő\r\n", true), QStringLiteral("árvíz tűrő\r\n"),
         InputEncoding::Utf16LE, 0},
        {"UTF-16BE", utf16(u"ŐŰ", false), QStringLiteral("ŐŰ"), InputEncoding::Utf16BE, 0},
        {"UTF-16LE pair", utf16(u"x\U0001F600", true), QStringLiteral("x\U0001F600"),
         InputEncoding::Utf16LE, 0},
        {"UTF-16LE lone surrogate",
         utf16(u"a", true) + QByteArray("\x00\xD8"
                                        "b\x00",
                                        4),
         QString::fromUtf16(u"a\uFFFDb"), InputEncoding::Utf16LE, 2},
        {"UTF-16LE odd last byte", utf16(u"ab", true) + "c", QString::fromUtf16(u"ab\uFFFD"),
         InputEncoding::Utf16LE, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedInput whole = decodeInput(c.in);
        EXPECT_EQ(whole.text, c.text);
        EXPECT_EQ(whole.encoding, c.encoding);
        EXPECT_EQ(whole.unreadableBytes, c.unreadable);

        // Fed a byte at a time, a sequence cut between pieces is joined.
        const std::optional<ByteOrderMark> mark = byteOrderMark(c.in);
        // The decoder is told the encoding and does not get the mark, so feeding starts after it:
        // at byte 3 for UTF-8, byte 2 for UTF-16, or 0 without one.
        InputDecoder decoder(c.encoding);
        QString text;
        for (qsizetype i = mark ? mark->length : 0; i < c.in.size(); ++i)
            decoder.decode(c.in.sliced(i, 1), text);
        // Only at the end is it certain that an open sequence stays cut; without this call the C5
        // that ends one of the cases would not yet have become U+FFFD.
        decoder.finish(text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(decoder.unreadableBytes(), c.unreadable);
    }
}

// The survey without the characters, whole or a byte at a time, counts what a
// reading that keeps them does: letters, ill-formed pieces (an overlong form, a
// surrogate, a lone continuation, a cut sequence), zero bytes, past ASCII blocks.
TEST(InputDecoding, SurveyAloneCountsAsTheReading) {
    // Long enough that the letters and broken pieces around it are met after a run of plain ASCII.
    const QByteArray ascii(40, 'e');
    // In the third input zeros lie at offsets 1 and 3 and, past the 40 letters, at 44, so the odd
    // and the even count both have something to get wrong. Its zeros are given with explicit
    // lengths, since a plain literal would end at the first one. The third and fourth inputs stop
    // inside a sequence.
    const QByteArray inputs[] = {
        utf8Accents + ascii + utf8Accents,
        ascii + "\xC0\xAF" + ascii + "\xED\xA0\x80" + "\x80" + "\xF0\x9F\x98\x80",
        QByteArray("a\0b\0", 4) + ascii + QByteArray("\0", 1) + "\xE2\x82",
        ascii + "\xF4\x90\x80\x80\xC3",
        "",
    };
    for (const QByteArray& in : inputs) {
        SCOPED_TRACE(in.toHex().toStdString());
        // The full decoding is the yardstick; its text is thrown away and just its survey is
        // compared.
        InputDecoder reading(InputEncoding::Utf8);
        QString ignored;
        reading.decode(in, ignored);
        reading.finish(ignored);
        InputDecoder whole(InputEncoding::Utf8);
        whole.surveyBytes(in, true);
        InputDecoder bytewise(InputEncoding::Utf8);
        for (qsizetype i = 0; i < in.size(); ++i)
            bytewise.surveyBytes(in.sliced(i, 1));
        // An empty piece with the end flag closes the survey, so a sequence still open, such as
        // the final E2 82, is counted as it is in the whole survey.
        bytewise.surveyBytes({}, true);
        const InputSurvey& want = reading.survey();
        for (const InputDecoder* surveyed : {&whole, &bytewise}) {
            const InputSurvey& got = surveyed->survey();
            EXPECT_EQ(got.multibyte, want.multibyte);
            EXPECT_EQ(got.invalid, want.invalid);
            EXPECT_EQ(got.zerosAtEven, want.zerosAtEven);
            EXPECT_EQ(got.zerosAtOdd, want.zerosAtOdd);
            EXPECT_EQ(got.bytes, want.bytes);
            EXPECT_EQ(surveyed->unreadableBytes(), reading.unreadableBytes());
        }
    }
}

// Zero gives an empty text, so a caller can append or test it without a case of its own; one byte
// takes the singular.
TEST(InputDecoding, UnreadableBytesAreCountedInTheMessage) {
    EXPECT_EQ(unreadableBytesText(0), QString());
    EXPECT_EQ(unreadableBytesText(1), "1 byte could not be read and was replaced");
    EXPECT_EQ(unreadableBytesText(70000), "70000 bytes could not be read and were replaced");
}

// What one callback of the reader received, copied out of the view; lineEnds is false when more of
// the same line follows.
struct Piece {
    QString text;
    bool lineEnds;
};

// The name is fixed, so a second call in the same folder replaces the earlier file. The file is
// closed on return, before a reader opens it.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    QFile file(dir.filePath("in.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// Collects the pieces until the file ends or, with stopAfter 2, until the second piece, where the
// callback returns false. A negative stopAfter reads to the end. The problem text is overwritten
// on each call.
std::vector<Piece> readPieces(const QString& path, InputReadReport& report, QString& problem,
                              qsizetype stopAfter = -1) {
    std::vector<Piece> pieces;
    problem = readInputLines(
        QFile::encodeName(path),
        [&](QStringView piece, bool lineEnds) {
            pieces.push_back({piece.toString(), lineEnds});
            return stopAfter < 0 || qsizetype(pieces.size()) < stopAfter;
        },
        report);
    return pieces;
}

// Lines and their ends across the reader's buffer: a CR LF split between two
// reads, a letter split between two reads, a line longer than a piece.
TEST(InputReader, LinesCrossTheBufferAndLongLinesComeInPieces) {
    QTemporaryDir dir;
    // The CR is the last byte of the first buffer and the LF the first of the second. The x and
    // the b letters then fill up to offset 2 * InputBufferBytes - 2, so the á that follows has its
    // C3 at the end of the second buffer and its A1 at the start of the third.
    QByteArray bytes(InputBufferBytes - 1, 'a');
    bytes += "\r\nx";
    bytes += QByteArray(InputBufferBytes - 3, 'b') + utf8Accents + "\r";
    bytes += QByteArray(3 * InputPieceCharacters + 5, 'c') + "\n\nlast";
    InputReadReport report;
    QString problem;
    const std::vector<Piece> pieces = readPieces(writeFile(dir, bytes), report, problem);
    EXPECT_EQ(problem, QString());
    EXPECT_EQ(report.encoding, InputEncoding::Utf8);

    QStringList lines;
    QString line;
    for (const Piece& p : pieces) {
        // A piece may run past InputPieceCharacters, but by no more than one buffer.
        EXPECT_LE(p.text.size(), InputPieceCharacters + InputBufferBytes);
        line += p.text;
        // Pieces are joined until one ends its line, which rebuilds the long c line from its
        // parts.
        if (p.lineEnds) {
            lines << line;
            line.clear();
        }
    }
    EXPECT_TRUE(line.isEmpty()) << "the last piece ends its line";
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString(InputBufferBytes - 1, 'a'));
    EXPECT_EQ(lines[1], "x" + QString(InputBufferBytes - 3, 'b') + accents);
    EXPECT_EQ(lines[2], QString(3 * InputPieceCharacters + 5, 'c'));
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "last");
}

// ASCII is decoded and line ends are looked for a block at a time: letters, a
// byte that cannot be read and line ends at every place against the blocks.
TEST(InputReader, LettersAndLineEndsAtEveryPlaceOfABlock) {
    QTemporaryDir dir;
    // Each step makes the runs one letter longer, which shifts the multibyte letters, the stray
    // byte and the line ends by different amounts. With k at 0 they stand directly next to each
    // other.
    for (int k = 0; k < 34; ++k) {
        SCOPED_TRACE(k);
        const QByteArray run(k, 'a');
        // Enough well-formed letters for the stray byte to leave it UTF-8.
        const QByteArray bytes = utf8Accents.repeated(3) + "\n" + run + "\xC5\x91" + run + "\r\n" +
                                 run + "\xF0\x90\x90\x80" + run + "\xC3" + run + "\r" +
                                 utf8Accents + run + "\n" + run + "z";
        InputReadReport report;
        QString problem;
        const std::vector<Piece> pieces = readPieces(writeFile(dir, bytes), report, problem);
        EXPECT_EQ(problem, QString());
        EXPECT_EQ(report.encoding, InputEncoding::Utf8);
        // The C3 is followed by an a or, when k is 0, by the CR, so it never finds its second byte
        // and is the single unreadable one.
        EXPECT_EQ(report.unreadableBytes, 1);
        const QString text(k, u'a');
        const QString lines[] = {accents.repeated(3), text + u'ő' + text,
                                 text + QStringLiteral("\U00010400") + text + u'\xFFFD' + text,
                                 accents + text, text + u'z'};
        // These lines are short, so each must arrive as exactly one piece and pieces can be
        // matched with lines by index.
        ASSERT_EQ(pieces.size(), std::size(lines));
        for (size_t i = 0; i < std::size(lines); ++i)
            EXPECT_EQ(pieces[i].text, lines[i]);
    }
}

TEST(InputReader, EncodingFromTheWholeFileAndStopsWhenAsked) {
    QTemporaryDir dir;
    // Plain ASCII for longer than a buffer, then Windows-1250 letters.
    const QByteArray bytes = QByteArray(InputBufferBytes + 10, 'a') + "\n" + cp1250Accents + "\n";
    InputReadReport report;
    QString problem;
    std::vector<Piece> pieces = readPieces(writeFile(dir, bytes), report, problem);
    // The first buffer holds nothing but ASCII and would pass as UTF-8; the answer depends on
    // bytes behind it.
    EXPECT_EQ(report.encoding, InputEncoding::Windows1250);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, accents);

    pieces = readPieces(writeFile(dir, "one\ntwo\nthree\n"), report, problem, 2);
    // Being stopped by the callback is not a failure, so no problem is reported.
    EXPECT_EQ(problem, QString());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].text, "two");
}

// Without a mark, UTF-16 shows itself by its zero bytes: one in nearly every
// other byte, at odd offsets when little-endian, at even ones when big-endian.
// Zero bytes in no such pattern are not text at all.
TEST(InputDecoding, Utf16WithoutAMarkIsKnownByItsZeroBytes) {
    // The letters ű, ő, Ő and Ű have the high byte 01, not 00, so the zeros leave gaps in the
    // pattern, as in real text.
    const QString prose = QStringLiteral("Árvíztűrő tükörfúrógép, ŐSZ és ŰR\r\n").repeated(3);
    const QByteArray little = utf16(reinterpret_cast<const char16_t*>(prose.utf16()), true).mid(2);
    const QByteArray big = utf16(reinterpret_cast<const char16_t*>(prose.utf16()), false).mid(2);
    // No encoding means the bytes must be refused as binary. One stray NUL in a line of text is
    // enough for that, while a single zero on the wrong side, from Ā, must not spoil an otherwise
    // clear UTF-16 pattern.
    const struct {
        const char* name;
        QByteArray in;
        std::optional<InputEncoding> encoding;
    } cases[] = {
        {"UTF-16LE", little, InputEncoding::Utf16LE},
        {"UTF-16BE", big, InputEncoding::Utf16BE},
        {"UTF-16LE with a letter whose low byte is zero (Ā)", little + QByteArray("\x00\x01", 2),
         InputEncoding::Utf16LE},
        {"zeros on both sides", QByteArray(64, '\0'), std::nullopt},
        {"text with a stray NUL", QByteArray("just a line of text\n") + '\0', std::nullopt},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00",
                    16),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedInput decoded = decodeInput(c.in);
        EXPECT_EQ(decoded.binary, !c.encoding);
        if (c.encoding) {
            EXPECT_EQ(decoded.encoding, *c.encoding);
            // A prefix is compared because the case with Ā has one letter more than the prose.
            EXPECT_TRUE(decoded.text.startsWith(prose));
            EXPECT_EQ(decoded.unreadableBytes, 0);
        } else {
            EXPECT_TRUE(decoded.text.isEmpty());
        }
    }

    // The reader surveys the whole file first, across its buffers, and says why
    // it refuses one.
    QTemporaryDir dir;
    InputReadReport report;
    QString problem;
    // The prose is 105 units, or 210 bytes, so these copies come to more than one and a half
    // buffers.
    std::vector<Piece> pieces =
        readPieces(writeFile(dir, little.repeated(InputBufferBytes / 128 + 3)), report, problem);
    EXPECT_EQ(problem, QString());
    EXPECT_EQ(report.encoding, InputEncoding::Utf16LE);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces[0].text, prose.left(prose.indexOf(u'\r')));
    const QString binary = writeFile(dir, QByteArray(100, 'a') + QByteArray(100, '\0'));
    pieces = readPieces(binary, report, problem);
    // Refused before the first callback: not even the 100 good letters are passed on.
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(problem, binary + ": " + binaryInputText());
}

// Rewritten in place at the same size while it is read, the file would be read
// as a mixture of old and new lines: the reader refuses it.
TEST(InputReader, AFileRewrittenInPlaceWhileItIsReadIsRefused) {
    QTemporaryDir dir;
    // Eight bytes a line make two buffers in all, so part of the file is still unread when the
    // first line is passed on.
    const QByteArray lines = QByteArray("egy sor\n").repeated(InputBufferBytes / 4);
    const QString path = writeFile(dir, lines);
    testing_support::backdate(path);
    InputReadReport report;
    QString problem = readInputLines(
        QFile::encodeName(path),
        [&, first = true](QStringView, bool) mutable {
            // True for the first piece only, so the file is rewritten once, in the middle of the
            // reading.
            if (std::exchange(first, false))
                testing_support::rewriteStart(path, "KET SOR\n");
            return true;
        },
        report);
    EXPECT_EQ(problem, path + ": " + changedWhileReadText());

    testing_support::backdate(path);
    QByteArray start;
    bool whole = false;
    // The same file reads without complaint once nothing changes it meanwhile.
    EXPECT_EQ(readInputStart(QFile::encodeName(path), -1, start, whole), QString());
}

TEST(InputReader, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    InputReadReport report;
    QString problem;
    // Worded as Open words them, each naming the file.
    readPieces(dir.path(), report, problem);
    EXPECT_EQ(problem, dir.path() + " is a folder, not a file");
    // This device never runs out of bytes, so it has to be refused by its kind and not by reading
    // it.
    readPieces("/dev/zero", report, problem);
    EXPECT_EQ(problem, "/dev/zero is not a regular file");
    readPieces(dir.filePath("missing"), report, problem);
    EXPECT_EQ(problem, "File not found: " + dir.filePath("missing"));
}

TEST(InputReader, StartOfAFileOnly) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "abcdef");
    QByteArray bytes;
    // Starts as the opposite of what the first call must store, so a call that left it alone would
    // fail.
    bool whole = true;
    EXPECT_EQ(readInputStart(QFile::encodeName(path), 4, bytes, whole), QString());
    EXPECT_EQ(bytes, "abcd");
    EXPECT_FALSE(whole);
    // A limit equal to the size still counts as the whole file; a negative limit means none.
    EXPECT_EQ(readInputStart(QFile::encodeName(path), 6, bytes, whole), QString());
    EXPECT_TRUE(whole);
    EXPECT_EQ(readInputStart(QFile::encodeName(path), -1, bytes, whole), QString());
    EXPECT_EQ(bytes, "abcdef");
    EXPECT_TRUE(whole);
}

} // namespace
