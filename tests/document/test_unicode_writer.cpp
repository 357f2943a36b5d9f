// The UTF-8 writer against keyTextToUnicode, the one definition of the conversion:
// every byte value, every option, and a text cut into pieces at line breaks.
#include "document/old_hungarian.h"
#include "document/unicode_writer.h"

#include <gtest/gtest.h>

namespace {

// Starts at 1, leaving out the zero byte, and goes on past 127, where bytes are no longer ASCII.
QByteArray everyByte() {
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(char(b));
    return all;
}

TEST(UnicodeWriter, WritesWhatKeyTextToUnicodeWrites) {
    const QByteArray texts[] = {
        "", "aSSoN, hoG? Tuk;", "  12 ab.\r\n\r\nc d 1848\r\n", "x\ry\nz\r\n", everyByte(),
    };
    for (const bool capitals : {false, true}) {
        for (const bool rightToLeft : {false, true}) {
            for (const RtlMarks marks : {RtlMarks::None, RtlMarks::Rlm, RtlMarks::Embed}) {
                UnicodeOptions options{capitals, marks, rightToLeft};
                options.numerals = capitals; // so numerals meet every other option too
                // One writer serves several texts in a row, so nothing of one text may carry over
                // into the next.
                const UnicodeWriter writer(options);
                for (const QByteArray& text : texts) {
                    SCOPED_TRACE(text.toStdString() + " marks " + std::to_string(int(marks)));
                    // append must add behind what the buffer already holds; the prefix shows that
                    // it is kept.
                    QByteArray out = "kept ";
                    writer.append(text, out);
                    EXPECT_EQ(out, "kept " + keyTextToUnicode(text, options).toUtf8());
                }
            }
        }
    }
}

TEST(UnicodeWriter, PiecesEndingAfterLineBreaksJoinIntoTheWhole) {
    const QByteArray text = "ab cd\r\n  ef,\r\n\r\ng?h \r\ni";
    for (const RtlMarks marks : {RtlMarks::None, RtlMarks::Rlm, RtlMarks::Embed}) {
        const UnicodeOptions options{false, marks, true};
        const UnicodeWriter writer(options);
        QByteArray out;
        qsizetype at = 0;
        // Cuts after each LF, so a CRLF is never split: the first piece is the seven bytes of ab
        // cd and its break. The search resumes at the start of the next piece.
        for (qsizetype lf = text.indexOf('\n'); lf >= 0; lf = text.indexOf('\n', at)) {
            writer.append(QByteArrayView(text).sliced(at, lf + 1 - at), out);
            at = lf + 1;
        }
        // The rest after the last break, here the single i, has no break of its own.
        writer.append(QByteArrayView(text).sliced(at), out);
        EXPECT_EQ(out, keyTextToUnicode(text, options).toUtf8()) << int(marks);
    }
}

} // namespace
