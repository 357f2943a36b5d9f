#include "fonts/hungarian_font.h"

#include "fonts/hungarian_sheets.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The limits QFont accepts for a stretch factor, in percent.
constexpr int kMinStretch = 1;
constexpr int kMaxStretch = 4000;

// Overhangs below this share of the size are rounding, not design.
constexpr qreal kOverhangTolerance = 0.01;
// Measured this large, hinting hardly rounds the outlines.
constexpr int kMeasureSize = 256;

// How far the sheets' characters pass the ascent and the descent, as shares of
// the pixel size.
struct OverhangRatio {
    qreal above = 0;
    qreal below = 0;
};

OverhangRatio overhangRatio(QFont font) {
    static const QString chars =
        LetterString + TwoLetterString + NonLetterString + QStringLiteral("Í");
    font.setPixelSize(kMeasureSize);
    const QFontMetricsF metrics(font);
    qreal top = 0;    // above the baseline is negative
    qreal bottom = 0; // below the baseline is positive
    for (const QChar c : chars) {
        const QRectF r = metrics.boundingRect(c);
        if (r.isEmpty())
            continue;
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return {std::max<qreal>(0, -top - metrics.ascent()) / kMeasureSize,
            std::max<qreal>(0, bottom - metrics.descent()) / kMeasureSize};
}

int cellHeightAt(QFont font, int pixelSize, const OverhangRatio& overhang) {
    font.setPixelSize(pixelSize);
    const auto pixels = [pixelSize](qreal r) {
        return r < kOverhangTolerance ? 0 : static_cast<int>(std::ceil(r * pixelSize));
    };
    return QFontMetrics(font).height() + pixels(overhang.above) + pixels(overhang.below);
}

// The largest pixel size whose ascent plus descent fits `cellHeight`. Height grows
// almost linearly with the size, so one proportional guess lands within a step or
// two of the answer.
int pixelSizeForCell(const QFont& font, int cellHeight) {
    const OverhangRatio overhang = overhangRatio(font);
    const int atCell = std::max(1, cellHeightAt(font, cellHeight, overhang));
    int size = std::max(1, static_cast<int>(std::lround(double(cellHeight) * cellHeight / atCell)));
    while (size > 1 && cellHeightAt(font, size, overhang) > cellHeight)
        --size;
    while (cellHeightAt(font, size + 1, overhang) <= cellHeight)
        ++size;
    return size;
}

int averageWidthAt(QFont font, int stretch) {
    font.setStretch(stretch);
    return QFontMetrics(font).averageCharWidth();
}

// The widest stretch whose average character width does not pass `averageWidth`.
// The proportional guess usually hits; rounding of the stretched metrics can put
// it one pixel off, and then a search between the limits settles it.
int stretchForAverageWidth(const QFont& font, int averageWidth) {
    const qreal natural = QFontMetricsF(font).averageCharWidth();
    if (natural <= 0)
        return 100;
    const int guess = std::clamp(static_cast<int>(std::lround(100.0 * averageWidth / natural)),
                                 kMinStretch, kMaxStretch);
    if (averageWidthAt(font, guess) == averageWidth)
        return guess;
    int low = kMinStretch; // widest known to fit (or the narrowest there is)
    int high = kMaxStretch + 1;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        if (averageWidthAt(font, mid) <= averageWidth)
            low = mid;
        else
            high = mid;
    }
    return low;
}

// The characters of the 8-bit code page the text is kept in, by byte value.
QString codePageCharacters() {
    QByteArray bytes(256, '\0');
    for (int b = 0; b < 256; ++b)
        bytes[b] = static_cast<char>(b);
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    QString chars = decoder(bytes);
    return chars.size() == 256 ? chars : QString::fromLatin1(bytes);
}

// First and last byte value whose character the font has a glyph for; {-1, -1}
// when it has none of them.
std::pair<int, int> characterRange(const QFont& font) {
    static const QString chars = codePageCharacters();
    const QRawFont raw = QRawFont::fromFont(font);
    int first = -1;
    int last = -1;
    for (int b = 0; b < 256; ++b) {
        if (!chars[b].isPrint())
            continue;
        if (!raw.supportsCharacter(chars[b]))
            continue;
        if (first < 0)
            first = b;
        last = b;
    }
    return {first, last};
}

// caption: an English source text of context FontInformation.
QString metricLine(const char* caption, qint64 value) {
    return QCoreApplication::translate("FontInformation", caption) + signedNumber(value);
}

} // namespace

GlyphOverhang sheetGlyphOverhang(const QFont& font) {
    const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const OverhangRatio ratio = overhangRatio(font);
    const auto pixels = [pixelSize](qreal r) {
        return r < kOverhangTolerance ? 0 : static_cast<int>(std::ceil(r * pixelSize));
    };
    return {pixels(ratio.above), pixels(ratio.below)};
}

QStringList hungarianFontList() {
    QStringList fonts;
    for (const QString& family : QFontDatabase::families()) {
        if (!family.trimmed().isEmpty() && !QFontDatabase::isPrivateFamily(family))
            fonts << family;
    }
    std::stable_sort(fonts.begin(), fonts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return fonts;
}

QString hungarianFontAt(const QStringList& fonts, int index) {
    return index >= 0 && index < fonts.size() ? fonts[index] : QString();
}

bool drawsLatinLetters(const QString& family) {
    static const QString latin = [] {
        QString capitals;
        for (const QChar c : LetterString)
            if (c.unicode() < 128)
                capitals += c;
        return capitals;
    }();
    QFont font(family);
    font.setPixelSize(kMeasureSize);
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.isValid() && std::all_of(latin.begin(), latin.end(),
                                        [&](QChar c) { return raw.supportsCharacter(c); });
}

QString sheetFamily(const QString& family) {
    if (drawsLatinLetters(family))
        return family;
    QString fallback = QFontInfo(QFont()).family();
    if (drawsLatinLetters(fallback))
        return fallback;
    for (const QString& listed : hungarianFontList())
        if (drawsLatinLetters(listed))
            return listed;
    return family;
}

QFont hungarianCellFont(const QString& family, int cellHeight, int averageWidth) {
    QFont font(sheetFamily(family));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setPixelSize(pixelSizeForCell(font, std::max(1, cellHeight)));

    if (averageWidth > 0)
        font.setStretch(stretchForAverageWidth(font, averageWidth));
    return font;
}

QString signedNumber(qint64 value) {
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString ColorComposition(const QString& caption, const QColor& color) {
    const QRgb rgb = color.rgb();
    const auto part = [](int value, const char* name) {
        return QStringLiteral("   ..... ") + signedNumber(value) + QLatin1Char(' ') +
               QCoreApplication::translate("FontInformation", name) + kLineBreak;
    };
    return caption + QCoreApplication::translate("FontInformation", " Color has:") + kLineBreak +
           part(qRed(rgb), QT_TRANSLATE_NOOP("FontInformation", "Red")) +
           part(qGreen(rgb), QT_TRANSLATE_NOOP("FontInformation", "Green")) +
           part(qBlue(rgb), QT_TRANSLATE_NOOP("FontInformation", "Blue"));
}

QString fontInformationText(const QFont& font, const QColor& fore, const QColor& back) {
    const QFontInfo info(font);
    const QFontMetrics metrics(font);
    const QRawFont raw = QRawFont::fromFont(font);

    QStringList lines;
    lines << QCoreApplication::translate("FontInformation", "FONT NAME: ") + info.family();
    // Glyph outlines in quadratic curves (a "loca" index into "glyf") make a
    // TrueType font.
    if (!raw.fontTable("loca").isEmpty())
        lines << QCoreApplication::translate("FontInformation", "... is a TrueType font");
    lines << (info.fixedPitch()
                  ? QCoreApplication::translate("FontInformation", "... is a fixed pitch font")
                  : QCoreApplication::translate("FontInformation", "... is a variable pitch font"));
    if (QFontDatabase::isScalable(info.family(), info.styleName()))
        lines << QCoreApplication::translate("FontInformation", "... is a vector font");

    lines << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Height= "), metrics.height())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Av char width= "),
                        metrics.averageCharWidth())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Max char width= "),
                        metrics.maxWidth())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Ascent= "), metrics.ascent())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Descent= "), metrics.descent())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Internal Leading= "),
                        metrics.height() - info.pixelSize())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "External Leading= "),
                        metrics.leading())
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Weight= "), info.weight());

    const auto [first, last] = characterRange(font);
    lines << metricLine(QT_TRANSLATE_NOOP("FontInformation", "First char= "), first)
          << metricLine(QT_TRANSLATE_NOOP("FontInformation", "Last char= "), last);

    lines << ColorComposition(QCoreApplication::translate("FontInformation", "Char "), fore)
          << ColorComposition(QCoreApplication::translate("FontInformation", "Char Background "),
                              back);
    return lines.join(kLineBreak);
}
