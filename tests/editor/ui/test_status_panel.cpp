// A status panel draws its texts from layouts it keeps: it must show what a label
// of the same text shows, also after its text or font changed.

#include "editor/ui/status_panel.h"

#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

void setUp(QLabel& label, const QString& text, Qt::Alignment align, const QFont& font) {
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setAlignment(align);
    label.setFont(font);
    label.setFixedSize(140, 24);
    label.setText(text);
}

// The rectangle of the pixels that differ from the background, inside the frame.
QRect ink(const QImage& image) {
    const QRgb background = image.pixel(image.width() / 2, 3);
    QRect box;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage painted(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The same text in the same place as the label puts it (within a pixel, as the two
// ways of placing glyphs may round apart on some fonts); a changed text or font is
// drawn anew, not taken from what the panel kept.
TEST(StatusPanel, ShowsWhatALabelShows) {
    struct Case {
        const char* name;
        QString text;
        Qt::Alignment align;
        int pointSize;
    };
    const Case cases[] = {
        {"centred", QStringLiteral("Column: 31"), Qt::AlignCenter, 9},
        {"the next column", QStringLiteral("Column: 30"), Qt::AlignCenter, 9},
        {"left", QStringLiteral("Line: 14/708"), Qt::AlignLeft | Qt::AlignVCenter, 9},
        {"right", QStringLiteral("Insert"), Qt::AlignRight | Qt::AlignVCenter, 9},
        {"a bigger font", QStringLiteral("Column: 30"), Qt::AlignCenter, 14},
        {"an ampersand (the label's own painting)", QStringLiteral("a & b"), Qt::AlignCenter, 9},
    };
    StatusPanel panel; // one panel through all cases, as the editor's keep theirs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFont font;
        font.setPointSize(c.pointSize);
        QLabel label;
        setUp(label, c.text, c.align, font);
        setUp(panel, c.text, c.align, font);
        const QRect want = ink(painted(label));
        const QRect got = ink(painted(panel));
        ASSERT_FALSE(want.isEmpty());
        EXPECT_LE(std::abs(got.left() - want.left()), 1);
        EXPECT_LE(std::abs(got.right() - want.right()), 1);
        EXPECT_LE(std::abs(got.top() - want.top()), 1);
        EXPECT_LE(std::abs(got.bottom() - want.bottom()), 1);
    }
    panel.setText(QString());
    EXPECT_TRUE(ink(painted(panel)).isEmpty());
}
