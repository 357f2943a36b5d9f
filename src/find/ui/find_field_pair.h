#pragma once

#include "find/search_history.h"
#include "find/spelling_line.h"

#include <QObject>

class QLabel;
class QLineEdit;
class QListWidget;
class QPoint;
class QWidget;

// One pair of find fields: the key-text box that takes the keys, covered by the
// spelling box that shows their Hungarian spelling, a drop button and the history
// lists. The window owns the widgets; the pair keeps them in step through the
// widget-free SpellingLine and SearchHistory.
class FindFieldPair : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QLineEdit* server; // key text, behind the spelling box
        QLineEdit* user;   // the spelling, with the end marker
        QLabel* dropButton;
        QListWidget* userList;   // the spellings of the history
        QListWidget* serverList; // the key texts of the history, never shown
    };
    // isFindPair: the find pair, whose Backspace to empty keeps the marker alone.
    // beep sounds when a key cannot be typed.
    FindFieldPair(const Widgets& widgets, bool isFindPair, const Beep& beep, QObject* parent);

    // Every showing of the window: the button and list under the box, the lists
    // hidden, the arrays renewed, the first character of both boxes selected.
    void arrange();

    QByteArray keyText() const;
    // Puts a key text into the box and rebuilds the spelling at caret 0.
    void setKeyText(const QByteArray& keyText);
    // The find text emptied: the spelling is the marker alone, highlighted.
    void clear();

    // Rebuilds the spelling and highlights at the caret (`ReWriteFindLine`).
    void rebuild(qsizetype caret);
    // Adds the text to the history unless it is there (`ChkDuplicateFind`).
    void addToHistory();
    void hideList();
    void focusKeyText();

    const SpellingLine& spelling() const { return line_; }
    const SearchHistory& history() const { return history_; }

signals:
    void enterPressed(); // Enter released in the key-text box
    void keyTyped();     // any key pressed in the key-text box
    void spellingClicked();
    void listDropped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool serverEvent(QEvent* event);
    bool userEvent(QEvent* event);
    bool dropButtonEvent(QEvent* event);
    void showSpelling();
    void showSpellingMenu(const QPoint& globalPos);
    void takeSpellingAsKeyText();
    void takeHistoryEntry(int row);

    Widgets w_;
    bool isFindPair_;
    Beep beep_;
    SpellingLine line_;
    SearchHistory history_;
};

// The two faces of the drop buttons, 17 pixels square.
QPixmap dropButtonFace(bool pressed);
