// The document's bytes are shared with the buffers it was given or gave out, never
// changed under their holders: an edit copies its own chunk first.
#include "document/key_text_lines.h"

#include <gtest/gtest.h>

namespace {

QByteArray lines(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += "line " + QByteArray::number(i) + " of the text\r\n";
    return text;
}

TEST(KeyTextLines, KeepsTheBufferItWasGivenAndLeavesItAlone) {
    const QByteArray given = lines(200);
    const QByteArray copy(given.constData(), given.size());
    KeyTextLines doc(256); // many chunks, all slices of `given`
    doc.setWidth(10);
    doc.setSharedText(given);
    EXPECT_EQ(doc.text().constData(), given.constData());
    doc.replace(300, 4, "edited");
    doc.replace(0, 1, "L");
    EXPECT_EQ(given, copy);
    QByteArray expected = copy;
    expected.replace(300, 4, "edited").replace(0, 1, "L");
    EXPECT_EQ(doc.text(), expected);
    EXPECT_EQ(doc.lineFromChar(doc.length()), doc.lineCount() - 1);
}

TEST(KeyTextLines, SharedTextIsTheDocumentsOwnBytesAndOutlivesEdits) {
    KeyTextLines doc(256);
    doc.setWidth(12);
    doc.setText(lines(100));
    doc.replace(500, 0, "new words "); // the chunks no longer lie in one buffer
    doc.replace(1200, 3, "");
    const QByteArray before = doc.text();
    const qsizetype lineCount = doc.lineCount();
    const QByteArray kept = doc.sharedText();
    EXPECT_EQ(kept, before);
    EXPECT_EQ(doc.text().constData(), kept.constData()); // no second copy
    EXPECT_EQ(doc.lineCount(), lineCount);
    EXPECT_EQ(doc.line(40), QByteArray(before).mid(doc.lineIndex(40), doc.lineLength(40)));
    doc.replace(0, doc.length(), "all new");
    EXPECT_EQ(kept, before);
    doc.setSharedText(kept);
    EXPECT_EQ(doc.text(), before);
    EXPECT_EQ(doc.lineCount(), lineCount);
}

// An edit moves the shorter side of its chunk: typing and deleting near a chunk's
// start use the room before it, and go on rightly when that runs out; a text read
// from the document itself may be put back into it.
TEST(KeyTextLines, EditsNearAChunksStartKeepTheText) {
    KeyTextLines doc; // chunks of the size the editor uses
    doc.setWidth(20);
    QByteArray expected = lines(600);
    doc.setText(expected);
    // The second chunk starts after the first line break past the chunk size.
    const qsizetype near =
        expected.indexOf("\r\n", KeyTextLines::DefaultChunkBytes - 2) + 2 + 3 * 22 + 3;
    for (int i = 0; i < 700; ++i) {
        const qsizetype at = near + i % 5;
        const QByteArray typed(1, char('a' + i % 26));
        doc.replace(at, 0, typed);
        expected.insert(at, typed);
    }
    for (int i = 0; i < 500; ++i) {
        doc.replace(near + i % 3, 1, "");
        expected.remove(near + i % 3, 1);
    }
    ASSERT_EQ(doc.text(), expected);
    QByteArrayView own;
    doc.forEachLine(doc.lineFromChar(near) - 1, doc.lineFromChar(near),
                    [&own](QByteArrayView line) { own = line; });
    const QByteArray copy = own.toByteArray();
    doc.replace(near, 2, own);
    expected.replace(near, 2, copy);
    EXPECT_EQ(doc.text(), expected);
    KeyTextLines fresh;
    fresh.setWidth(20);
    fresh.setText(expected);
    ASSERT_EQ(doc.lineCount(), fresh.lineCount());
    for (qsizetype n = 0; n < fresh.lineCount(); ++n)
        ASSERT_EQ(doc.lineIndex(n), fresh.lineIndex(n)) << "line " << n;
}

} // namespace
