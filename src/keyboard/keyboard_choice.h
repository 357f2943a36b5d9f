#pragma once

// The keyboard window's choices: five kinds of picture in one group, the writing
// direction in a second, and which of the seven stored pictures they show.

// The seven pictures, named after the picture boxes that held them.
enum class KeyboardPicture {
    picHsingle,      // Hungarian letters of plain key presses
    picHdouble,      // Hungarian letters of Shift + key presses
    picEditNavigate, // the editing and navigation keys
    Picture1,        // runic glyphs of plain key presses, left-to-right forms
    Picture2,        // runic glyphs of Shift + key presses, left-to-right forms
    picRsingle,      // runic glyphs of plain key presses, right-to-left forms
    picRdouble,      // runic glyphs of Shift + key presses, right-to-left forms
};
constexpr int KeyboardPictureCount = 7;

// The window's option buttons.
enum class KeyboardOption {
    optEditAndNavigate,
    optSingle,
    optDouble,
    optRunicSingles,
    optRunicDoubles,
    optLeftToRight,
    optRightToLeft,
};

// What the options show. A kind option picks its picture and shows the direction
// frame only for the two runic kinds; a direction option changes the picture only
// while a runic kind is chosen.
class KeyboardChoice {
public:
    // The state after the window opens: Hungarian plain keys, left to right.
    KeyboardChoice();

    void click(KeyboardOption option);

    KeyboardPicture picture() const { return picture_; }
    bool directionFrameShown() const { return directionShown_; }
    KeyboardOption kind() const { return kind_; }
    bool leftToRight() const { return leftToRight_; }

private:
    KeyboardOption kind_ = KeyboardOption::optSingle;
    bool leftToRight_ = true;
    KeyboardPicture picture_ = KeyboardPicture::picHsingle;
    bool directionShown_ = false;
};
