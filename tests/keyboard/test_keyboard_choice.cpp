/*
 * Replays option clicks on a KeyboardChoice and compares the picture it picks and whether the
 * direction frame is shown. Each table row is a whole click history from the opening state, played
 * on a new object, so the rows do not depend on each other.
 */
#include "keyboard/keyboard_choice.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using O = KeyboardOption;
using P = KeyboardPicture;

// The direction is remembered whatever kind is chosen, but it changes the picture for the runic
// kinds alone. Runic plain, right to left, Hungarian plain, runic plain thus ends on picRsingle,
// while right to left over picHdouble leaves that picture as it is.
TEST(KeyboardChoice, OptionsPickThePictureAndTheDirectionFrame) {
    const struct Case {
        const char* name;
        std::vector<O> clicks; // after the opening
        P picture;
        bool frameShown;
    } cases[] = {
        {"opening", {}, P::picHsingle, false},
        {"Hungarian shift", {O::optDouble}, P::picHdouble, false},
        {"editing keys", {O::optEditAndNavigate}, P::picEditNavigate, false},
        {"runic plain", {O::optRunicSingles}, P::Picture1, true},
        {"runic shift", {O::optRunicDoubles}, P::Picture2, true},
        {"runic plain RTL", {O::optRunicSingles, O::optRightToLeft}, P::picRsingle, true},
        {"runic shift RTL", {O::optRunicDoubles, O::optRightToLeft}, P::picRdouble, true},
        {"runic shift RTL then LTR",
         {O::optRunicDoubles, O::optRightToLeft, O::optLeftToRight},
         P::Picture2,
         true},
        {"direction kept across kinds",
         {O::optRunicSingles, O::optRightToLeft, O::optRunicDoubles},
         P::picRdouble,
         true},
        {"direction kept while hidden",
         {O::optRunicSingles, O::optRightToLeft, O::optSingle, O::optRunicSingles},
         P::picRsingle,
         true},
        {"back to Hungarian hides the frame",
         {O::optRunicSingles, O::optRightToLeft, O::optSingle},
         P::picHsingle,
         false},
        {"direction over a Hungarian picture",
         {O::optDouble, O::optRightToLeft},
         P::picHdouble,
         false},
        {"direction over the editing picture",
         {O::optEditAndNavigate, O::optRightToLeft, O::optLeftToRight},
         P::picEditNavigate,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyboardChoice choice;
        for (O click : c.clicks)
            choice.click(click);
        EXPECT_EQ(choice.picture(), c.picture);
        EXPECT_EQ(choice.directionFrameShown(), c.frameShown);
    }
}

TEST(KeyboardChoice, OpensOnHungarianPlainKeysLeftToRight) {
    const KeyboardChoice choice;
    EXPECT_EQ(choice.kind(), O::optSingle);
    // Checked directly, because the opening picture is a Hungarian one and looks the same in both
    // directions.
    EXPECT_TRUE(choice.leftToRight());
}

} // namespace
