#pragma once

#include "app/beep.h"

#include <QString>
#include <functional>

// The choices of the print window "PRINT", without the window: which pad to
// print (PrintScript) and how much of the text (PrintRange), with the rules of
// its page box `txtPages` and its spin buttons.
//
// Every opening starts afresh: nothing chosen (PrintRange 0, O K disabled) and
// the runic pad.
class PrintChoice {
public:
    enum class Range { None, AllPages, Current, ToEnd }; // the selected range option

    // caretLine, lineCount and lastRow as the editor has them when the window opens.
    // beep sounds when a page count is refused.
    PrintChoice(qsizetype caretLine, qsizetype lineCount, int lastRow, Beep beep = {});

    qsizetype currentScreenPage() const { return currentPage_; }
    double pageCount() const { return pageCount_; }
    // The two labels of the "Sreen Page View" frame.
    QString currentPageCaption() const;
    QString totalPagesCaption() const;

    // The option buttons.
    void chooseRange(Range range);
    void chooseScript(const QString& script); // "Runic" or "Hungarian"
    // The spin buttons and a key released in the page box.
    void spinDown();
    void spinUp();
    void pagesEdited(const QString& text);
    // Cancel, or closing the window without O K.
    void cancel();

    int printRange() const { return printRange_; }
    const QString& printScript() const { return printScript_; }
    bool okEnabled() const { return okEnabled_; }
    Range selectedRange() const { return range_; }
    const QString& pagesText() const { return pagesText_; }

private:
    void spin(int step);
    void pageCheck();

    Beep beep_;
    qsizetype currentPage_;
    double pageCount_;
    int printRange_ = 0;
    QString printScript_ = QStringLiteral("Runic");
    bool okEnabled_ = false;
    Range range_ = Range::None;
    QString pagesText_;
};

// A number read from the start of a text, as a person types it: blanks are
// skipped, then an optional sign, digits, a decimal point and an exponent are
// read as far as they go. A text that does not start with a number reads as 0.
double leadingNumber(const QString& text);
