#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// The font of the Hungarian sheets and the texts the font maker shows about it.

// Every screen font family, sorted without regard to case, empty names left out.
// HuFontIndex is a position in this list.
QStringList hungarianFontList();

// The family at `index` of `fonts`, or an empty string when the index lies outside.
QString hungarianFontAt(const QStringList& fonts, int index);

// A normal-weight, upright font of `family` whose character cell (ascent plus
// descent) is at most `cellHeight` pixels, as tall as that allows, and whose
// average character width is stretched to `averageWidth` pixels.
QFont hungarianCellFont(const QString& family, int cellHeight, int averageWidth);

// A number with a blank in front when it is not negative: " 16", " 0", "-2".
QString signedNumber(qint64 value);

// "<caption> Color has:" and one line each for the red, green and blue parts, every
// line ended by CR LF: "   .....  0 Red".
QString ColorComposition(const QString& caption, const QColor& color);

// The font maker's information text about `font`: name, kind, pitch, metrics in
// pixels, first and last character of the 8-bit code page the font can show, and
// the colour texts of `fore` ("Char ") and `back` ("Char Background "). Lines are
// joined by CR LF.
QString fontInformationText(const QFont& font, const QColor& fore, const QColor& back);
