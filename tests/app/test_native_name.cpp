#include "app/native_name.h"

#include <gtest/gtest.h>

namespace {

// Every name comes back as the same bytes; valid UTF-8 reads as its letters.
TEST(NativeName, ArgumentsComeBackAsTheirBytes) {
    const QByteArray names[] = {
        "plain.trd",
        "kett\xC5\x91.trd",      // UTF-8 "kettő"
        "kett\xF5.trd",          // Latin-2 "kettő"
        "\xE9rt\xE9k\xFB",       // Latin-2 bytes only
        "\xC5",                  // a sequence cut short
        "\xC0\xAF",              // an overlong "/"
        "\xED\xB3\xB5",          // a surrogate written as UTF-8
        "\xF4\x90\x80\x80",      // above U+10FFFF
        "\xF0\x90\xB2\x80 \xFF", // an Old Hungarian letter, then a stray byte
    };
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(nativeName(argumentText(bytes)), bytes);
    }
    EXPECT_EQ(argumentText("kett\xC5\x91"), QStringLiteral("kettő"));
    EXPECT_EQ(argumentText("kett\xF5").size(), 5);
    EXPECT_EQ(nativeName(QStringLiteral("kettő")), QByteArray("kett\xC5\x91"));
}

} // namespace
