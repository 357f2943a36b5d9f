/*
 * Keeps the state of the print window's choices: the range or number of further pages, the script
 * and whether OK is enabled. Typed text and spin steps are first reduced to a whole number and
 * then go through pageCheck, which settles the range. A named range and a page count exclude each
 * other: choosing one clears the other.
 */
#include "print/print_choice.h"

#include "print/print_plan.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// Page numbers stay far below the int range, whatever was typed.
constexpr double MostPages = 1e9;

// Cuts towards zero, 2.9 to 2 and -2.9 to -2. The clamp comes before the cast, because converting
// a double outside the int range is undefined.
int wholeNumber(double value) {
    return int(std::trunc(std::clamp(value, -MostPages, MostPages)));
}

} // namespace

double leadingNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    QString compact = text;
    // Blanks go first, even between digits: "1 2 pages" becomes "12pages" and gives 12.
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpressionMatch match = number.match(compact);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(0).toDouble();
    // A number too large for a double, such as 1e999, comes out infinite and counts as 0.
    return std::isfinite(value) ? value : 0;
}

PrintChoice::PrintChoice(qsizetype caretLine, qsizetype lineCount, int lastRow, Beep beep)
    : beep_(std::move(beep)), currentPage_(print_plan::currentScreenPage(caretLine, lastRow)),
      pageCount_(print_plan::pageCountOf(lineCount, lastRow)) {}

QString PrintChoice::currentPageCaption() const {
    return QCoreApplication::translate("PrintChoice", " Current Screen-Page #:  ") +
           QLatin1Char(' ') + QString::number(currentPage_);
}

QString PrintChoice::totalPagesCaption() const {
    return QCoreApplication::translate("PrintChoice", " Total # of Screen-Pages in Text: ") +
           print_plan::pageCountText(pageCount_);
}

void PrintChoice::chooseRange(Range range) {
    switch (range) {
    case Range::AllPages:
        printRange_ = print_plan::AllPages;
        break;
    case Range::Current:
        printRange_ = print_plan::CurrentOnly;
        break;
    case Range::ToEnd:
        printRange_ = print_plan::ToEnd;
        break;
    case Range::None:
        // None is the state while a page count applies, not a range to choose, so nothing changes.
        return;
    }
    range_ = range;
    okEnabled_ = true;
    // A count left in the box would contradict the range just chosen.
    pagesText_.clear();
}

void PrintChoice::chooseScript(const QString& script) {
    printScript_ = script;
}

void PrintChoice::spinDown() {
    spin(-1);
}

void PrintChoice::spinUp() {
    spin(+1);
}

void PrintChoice::spin(int step) {
    // An empty box counts as 0, so a step up gives 1 and a step down gives -1, which pageCheck
    // raises to 1.
    const QString present = pagesText_.isEmpty() ? QStringLiteral("0") : pagesText_;
    pagesText_ = QLatin1Char(' ') + QString::number(wholeNumber(leadingNumber(present) + step));
    pageCheck();
}

void PrintChoice::pagesEdited(const QString& text) {
    // Typed "4.7" becomes "4"; text without a leading number becomes "0", which pageCheck then
    // raises to "1".
    pagesText_ = QString::number(wholeNumber(leadingNumber(text)));
    pageCheck();
}

void PrintChoice::cancel() {
    printRange_ = print_plan::Cancelled;
}

// The current page and the next v: at least one more; when the text has no more
// than v pages after the current one, the rest of the text is printed instead.
void PrintChoice::pageCheck() {
    // With 10 pages and the current page 7, three are left: a count of 2 is kept, while 3 reaches
    // the end and becomes ToEnd.
    const double v = leadingNumber(pagesText_);
    if (v <= 1) {
        sound(beep_);
        pagesText_ = QStringLiteral("1");
    } else if (pageCount_ - double(currentPage_) <= v) {
        sound(beep_);
        pagesText_.clear();
        range_ = Range::ToEnd;
        printRange_ = print_plan::ToEnd;
        okEnabled_ = true;
        return;
    }
    // Read again from the text, because the first branch may have replaced it; the value is at
    // least 1 here.
    printRange_ = wholeNumber(leadingNumber(pagesText_));
    okEnabled_ = true;
    range_ = Range::None;
}
