/*
 * Checks how lower-cased text becomes key text, from the smallest rule up. Single, double and
 * triple letters are tried on their own, then toKeyText is run over words where the rules compete.
 * Last it goes over whole prose fixtures, whose key text must agree from one file to the next.
 */
#include "document/glyph_code.h"
#include "support/test_support.h"
#include "translate/input_text.h"
#include "translate/spelling.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray bytes(const Piece& piece) {
    return piece.bytes();
}

// The one-character rules written out independently of the table in the code.
QByteArray expectedSingle(char16_t c) {
    // w, x and y are left out because they have no key of their own. The keys w and q also serve ü
    // and ö, so a typed q and an ö both give q, while a typed w gives nothing.
    if (c == ' ' || (c >= 'a' && c <= 'v') || c == 'z')
        return QByteArray(1, char(c));
    if ((c >= 33 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 126))
        return QByteArray(1, char(c));
    const struct {
        char16_t letter;
        const char* key;
    } accented[] = {{u'á', "A"}, {u'í', "I"}, {u'é', "E"}, {u'ó', "O"}, {u'ü', "w"}, {u'ű', "W"},
                    {u'ő', "Q"}, {u'ö', "q"}, {u'ô', "Q"}, {u'ú', "U"}, {u'õ', "Q"}, {u'û', "W"}};
    for (const auto& a : accented) {
        if (a.letter == c)
            return a.key;
    }
    return {};
}

TEST(Spelling, EveryCharacterOfTheFirstPagesHasItsSingleKey) {
    // Going past Latin-1 matters: ő is U+0151 and ű U+0171, so a loop ending at 0xFF would miss
    // both.
    for (char32_t c = 0; c < 0x800; ++c) {
        SCOPED_TRACE(int(c));
        EXPECT_EQ(bytes(GetSingle(char16_t(c))), expectedSingle(char16_t(c)));
    }
}

TEST(Spelling, TripleAndDoubleCompareExactlyTheirLength) {
    EXPECT_EQ(bytes(GetTriple(u"ssz")), "SS");
    EXPECT_EQ(bytes(GetTriple(u"nny")), "NN");
    for (const char16_t* miss : {u"ss", u"s", u"", u"ccs", u"lly", u"tty", u"zzs", u"ggy", u"SSZ"})
        EXPECT_EQ(bytes(GetTriple(miss)), "") << QString::fromUtf16(miss).toStdString();

    // The argument is compared up to its terminator, so "gyx" misses although it starts with a
    // pair. "dz" has no key, which is why dzsungel below becomes d and then Z for "zs".
    const struct {
        const char16_t* in;
        const char* out;
    } doubles[] = {{u"gy", "G"}, {u"ak", "K"}, {u"ly", "L"}, {u"sz", "S"}, {u"zs", "Z"},
                   {u"ny", "N"}, {u"ty", "T"}, {u"cs", "C"}, {u"g", ""},   {u"gyx", ""},
                   {u"yg", ""},  {u"dz", ""},  {u"GY", ""},  {u"", ""}};
    for (const auto& d : doubles)
        EXPECT_EQ(bytes(GetDouble(d.in)), d.out) << QString::fromUtf16(d.in).toStdString();
}

TEST(Spelling, WordsConvertGreedilyLongestFirst) {
    // In "sssz" neither "sss" nor "ss" has a key, so the first s stands alone and the remaining
    // "ssz" gives SS. In "csak" the "cs" is taken first and leaves "ak" for K.
    const struct {
        const char16_t* in;
        const char* out;
    } cases[] = {
        {u"asszony", "aSSoN"},
        {u"annyi", "aNNi"},
        {u"magyar", "maGar"},
        {u"ablak", "ablK"}, // every "ak" joins, as in csak
        {u"csak", "CK"},
        {u"akar", "Kar"},
        {u"hattyú", "hatTU"},
        {u"meggy", "megG"},
        {u"dzsungel", "dZungel"},
        {u"ötödik", "qtqdik"},
        {u"tűz", "tWz"},
        {u"lő", "lQ"},
        {u"lô", "lQ"},
        {u"lõ", "lQ"},   // Western keyboards
        {u"tûz", "tWz"}, // ... likewise
        {u"xylofon", "lofon"},
        {u"1848.", "1848."},
        {u"két\tszó", "kEtSO"},
        {u"kis", "kis"}, // a lone s at the end stays s
        {u"szén", "SEn"},
        {u"kész", "kES"},
        {u"hany", "haN"},
        {u"Asszony", "SSoN"}, // upper case not lower-cased first is dropped
        {u"ÁRVÍZTŰRŐ", ""},
        {u"sssz", "sSS"},
        {u"szsz", "SS"},
        {u"wxy q", " q"},
        {u"{a|b}~[c]^_`", "{a|b}~[c]^_`"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toKeyText(c.in), c.out) << QString::fromUtf16(c.in).toStdString();
}

TEST(Spelling, HungarianTextConvertsOnlyIntoTheKeyTextAlphabet) {
    // Holds the key text of the first fixture, with which each later one is compared.
    QByteArray first;
    for (const QString& path : testing_support::hungarianTextFixtures()) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = decodeInputText(file.readAll()).toLower();
        text.remove(QLatin1Char('\r'));
        const QByteArray key = toKeyText(text);
        // Joined letters make the key text shorter than the prose, so only a lower bound of half
        // is asked for.
        EXPECT_GT(key.size(), text.size() / 2);
        for (char ch : key)
            ASSERT_TRUE(mapGlyph(static_cast<unsigned char>(ch)).mapped) << int(ch);
        // Both encodings give the same key text.
        if (first.isEmpty())
            first = key;
        EXPECT_EQ(key, first);
    }
    // Every glyph of the alphabet but the blank cell is reached by the prose.
    for (const char ch : QByteArray("abcdefghijklmnoprstuvzqwEOUIAKCGLNSTZ0123456789"))
        if (ch != 0) {
            EXPECT_TRUE(first.contains(ch)) << ch;
        }
}

} // namespace
