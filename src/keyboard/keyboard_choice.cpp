/*
 * Turns option clicks into the picture to show: a kind click sets the kind, a direction click is
 * remembered, and for the two runic kinds both together pick the picture at the end of click().
 */
#include "keyboard/keyboard_choice.h"

KeyboardChoice::KeyboardChoice() {
    click(KeyboardOption::optSingle);
    click(KeyboardOption::optLeftToRight);
}

void KeyboardChoice::click(KeyboardOption option) {
    using O = KeyboardOption;
    using P = KeyboardPicture;
    switch (option) {
    case O::optSingle:
    case O::optDouble:
    case O::optEditAndNavigate:
        kind_ = option;
        directionShown_ = false;
        picture_ = option == O::optSingle   ? P::picHsingle
                   : option == O::optDouble ? P::picHdouble
                                            : P::picEditNavigate;
        return;
    case O::optRunicSingles:
    case O::optRunicDoubles:
        kind_ = option;
        directionShown_ = true;
        break;
    case O::optLeftToRight:
    case O::optRightToLeft:
        leftToRight_ = option == O::optLeftToRight;
        break;
    }
    // With a Hungarian or editing kind neither test holds, so picture_ stays as it is.
    if (kind_ == O::optRunicSingles)
        picture_ = leftToRight_ ? P::Picture1 : P::picRsingle;
    else if (kind_ == O::optRunicDoubles)
        picture_ = leftToRight_ ? P::Picture2 : P::picRdouble;
}
