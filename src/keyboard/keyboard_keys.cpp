/*
 * Lays out the drawn keyboard as a table of key caps and works out what a cap shows in a given
 * picture. The rows of the main block are built by RowBuilder, which moves a running left edge
 * along, and the navigation keys are added last from a small table. The label functions read the
 * finished table and turn a key's role or character into an editing name, a printed character or a
 * glyph number.
 */
#include "keyboard/keyboard_keys.h"

#include "document/glyph_code.h"

#include <QCoreApplication>

namespace {

// One row of the main block: character keys between the special keys at its ends.
struct RowBuilder {
    std::vector<KeyCap>& keys;
    double y;
    // Left edge of the next key. After a row's last key it is the row's width, from which
    // buildKeys sizes the keys that fill up a row.
    double x = 0;

    void special(KeyRole role, double width) {
        keys.push_back({QRectF(x, y, width, 1), {}, role, 0, 0});
        x += width;
    }
    // Pairs of plain and shifted characters, one key each.
    void characters(const char* pairs) {
        // The closing null ends the loop, and an odd character left at the end gets no key: "qQwW"
        // makes two keys, q/Q and w/W.
        for (; pairs[0] && pairs[1]; pairs += 2) {
            keys.push_back({QRectF(x, y, 1, 1), {}, KeyRole::Character, pairs[0], pairs[1]});
            x += 1;
        }
    }
};

std::vector<KeyCap> buildKeys() {
    std::vector<KeyCap> keys;
    RowBuilder digits{keys, 0};
    digits.characters("`~1!2@3#4$5%6^7&8*9(0)-_=+\\|");
    digits.special(KeyRole::Backspace, 1.5);
    // The digit row has no stretched key, so its 14 + 1.5 units set the width the other rows are
    // filled up to.
    const double mainWidth = digits.x; // 15.5

    RowBuilder tab{keys, 1};
    tab.special(KeyRole::Tab, 1.5);
    tab.characters("qQwWeErRtTyYuUiIoOpP[{]}");
    // Kept until the next row makes the Enter key: it starts at 1.5 + 12 = 13.5 and is 2 units
    // wide.
    const QRectF enterUpper(tab.x, 1, mainWidth - tab.x, 1);

    RowBuilder caps{keys, 2};
    caps.special(KeyRole::CapsLock, 1.75);
    caps.characters("aAsSdDfFgGhHjJkKlL;:'\"");
    caps.special(KeyRole::Enter, mainWidth - caps.x);
    // Must directly follow the call that adds Enter, since it changes whichever key was added
    // last.
    keys.back().upper = enterUpper;

    RowBuilder shift{keys, 3};
    shift.special(KeyRole::LeftShift, 2.25);
    shift.characters("zZxXcCvVbBnNmM,<.>/?");
    shift.special(KeyRole::RightShift, mainWidth - shift.x);

    RowBuilder bottom{keys, 4};
    bottom.special(KeyRole::Control, 1.75);
    bottom.special(KeyRole::Alt, 1.5);
    // The space bar takes what the four keys beside it leave: 15.5 - 6.5 = 9 units.
    bottom.special(KeyRole::Space, mainWidth - 2 * (1.75 + 1.5));
    bottom.special(KeyRole::Alt, 1.5);
    bottom.special(KeyRole::Control, 1.75);

    // After a gap of half a unit the columns start at 16, so the third one ends at 19, which is
    // KeyboardWidthUnits.
    const double nav = mainWidth + 0.5;
    const struct {
        KeyRole role;
        double column, row;
    } navigation[] = {
        {KeyRole::Insert, 0, 0}, {KeyRole::Home, 1, 0}, {KeyRole::PageUp, 2, 0},
        {KeyRole::Delete, 0, 1}, {KeyRole::End, 1, 1},  {KeyRole::PageDown, 2, 1},
        {KeyRole::Up, 1, 3},     {KeyRole::Left, 0, 4}, {KeyRole::Down, 1, 4},
        {KeyRole::Right, 2, 4},
    };
    for (const auto& n : navigation)
        keys.push_back({QRectF(nav + n.column, n.row, 1, 1), {}, n.role, 0, 0});
    return keys;
}

QString editingName(KeyRole role) {
    switch (role) {
    case KeyRole::Backspace:
        return QCoreApplication::translate("KeyboardKeys", "Bk");
    case KeyRole::Enter:
        return QCoreApplication::translate("KeyboardKeys", "Enter");
    case KeyRole::CapsLock:
        return QCoreApplication::translate("KeyboardKeys", "Caps");
    case KeyRole::LeftShift:
    case KeyRole::RightShift:
        return QCoreApplication::translate("KeyboardKeys", "Shift");
    case KeyRole::Space:
        return QCoreApplication::translate("KeyboardKeys", "Space-Bar");
    case KeyRole::Insert:
        return QCoreApplication::translate("KeyboardKeys", "Ins");
    case KeyRole::Home:
        return QCoreApplication::translate("KeyboardKeys", "Hm");
    case KeyRole::PageUp:
        return QCoreApplication::translate("KeyboardKeys", "Pup");
    case KeyRole::Delete:
        return QCoreApplication::translate("KeyboardKeys", "Del");
    case KeyRole::End:
        return QCoreApplication::translate("KeyboardKeys", "End");
    case KeyRole::PageDown:
        return QCoreApplication::translate("KeyboardKeys", "Pdn");
    case KeyRole::Up:
        return QStringLiteral(u"↑");
    case KeyRole::Left:
        return QStringLiteral(u"←");
    case KeyRole::Down:
        return QStringLiteral(u"↓");
    case KeyRole::Right:
        return QStringLiteral(u"→");
    // These roles stay blank in the editing picture. They are listed instead of using a default
    // label, so that a compiler can warn about a role added later.
    case KeyRole::Character:
    case KeyRole::Tab:
    case KeyRole::Control:
    case KeyRole::Alt:
        break;
    }
    return {};
}

} // namespace

const std::vector<KeyCap>& keyboardKeys() {
    // Built on the first call and kept until the program ends, so references to its keys stay
    // valid.
    static const std::vector<KeyCap> keys = buildKeys();
    return keys;
}

KeyLabel keyLabel(const KeyCap& key, KeyboardPicture picture) {
    using P = KeyboardPicture;
    if (picture == P::picEditNavigate)
        return {editingName(key.role), 0};
    // These keys hold 0 for both characters, so they must leave before the mapping.
    if (key.role != KeyRole::Character)
        return {};
    const bool shifted =
        picture == P::picHdouble || picture == P::Picture2 || picture == P::picRdouble;
    // The writing direction plays no part in the labels: Picture1 and picRsingle get the same
    // ones.
    const bool runic = picture != P::picHsingle && picture != P::picHdouble;
    const GlyphMapping m = mapGlyph(static_cast<unsigned char>(shifted ? key.shifted : key.plain));
    if (!m.mapped)
        return {};
    if (!m.isLetter)
        return {m.letterText, 0};
    // Glyph number 0 means that there is no glyph, so codes are moved up by one: code 0 becomes
    // number 1.
    return runic ? KeyLabel{{}, m.code + 1} : KeyLabel{m.letterText, 0};
}

std::vector<KeyLabel> keyLabels(KeyboardPicture picture) {
    std::vector<KeyLabel> labels;
    for (const KeyCap& key : keyboardKeys())
        labels.push_back(keyLabel(key, picture));
    return labels;
}
