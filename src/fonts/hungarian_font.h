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

// How far, in pixels, the characters of the sheets reach above the font's ascent
// and below its descent; 0 where they stay inside. Most fonts keep their accented
// capitals inside the ascent; a few (math fonts) do not, and their accents would
// be cut off at the top of the cell.
struct GlyphOverhang {
    int above = 0;
    int below = 0;
};
GlyphOverhang sheetGlyphOverhang(const QFont& font);

// Whether `family` has glyphs of its own for the Latin capitals of the letter
// sheet. Many installed families (a script's Noto font, symbol and music fonts)
// have none: the letters would come from a fallback face, sized and condensed by
// metrics that belong to another script.
bool drawsLatinLetters(const QString& family);

// The family the sheets are drawn in when `family` is chosen: itself when it draws
// the Latin letters, else the application's default family, else the first listed
// family that draws them; `family` itself when none does. The font information
// names the family drawn, so the user sees the substitution.
QString sheetFamily(const QString& family);

// A normal-weight, upright font of sheetFamily(`family`) whose character cell
// (ascent plus descent, widened by any overhang of the sheets' characters) is at
// most `cellHeight` pixels, as tall as that allows, and whose average character
// width is the widest not past `averageWidth` pixels: exactly that for a family
// that draws the Latin letters, whose widths grow finely with the stretch.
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
