#include "find/ui/find_field_pair.h"

#include "app/ui/button_face.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace {

SpellingLine::Key releasedKey(int qtKey) {
    using K = SpellingLine::Key;
    switch (qtKey) {
    case Qt::Key_Backspace:
        return K::Backspace;
    case Qt::Key_Delete:
        return K::Delete;
    case Qt::Key_End:
        return K::End;
    case Qt::Key_Home:
        return K::Home;
    case Qt::Key_Left:
        return K::Left;
    case Qt::Key_Right:
        return K::Right;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return K::Enter;
    default:
        return K::Other;
    }
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The typed character when it is one (32 and up), else 0 for a control key, or -1
// for a character outside the key-text alphabet's ASCII.
int typedCharacter(const QKeyEvent* key) {
    const QString text = key->text();
    // Codes below 32 and 127 are control characters, such as Backspace's 8, and a key such as an
    // arrow gives no text at all.
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127)
        return 0;
    return text[0].unicode() < 127 ? text[0].unicode() : -1;
}

// Key text is ASCII: a pasted spelling keeps its printable ASCII characters and
// loses the end marker the box shows after it.
QByteArray keyTextOfSpelling(QString spelling) {
    // The marker is itself printable ASCII, 126, so the filter below would let it through.
    if (spelling.endsWith(SpellingLine::kEndMarker))
        spelling.chop(1);
    QByteArray keyText;
    for (QChar c : spelling)
        if (c.unicode() >= 32 && c.unicode() < 127)
            keyText += char(c.unicode());
    return keyText;
}

} // namespace

QPixmap dropButtonFace(bool pressed) {
    QImage face = bevelledButtonFace(17, pressed);
    QPainter p(&face);
    // A pressed face draws the arrow one pixel right and down, its tip at 9, 12 in place of 8, 11.
    const int shift = pressed ? 1 : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPoint arrow[3] = {QPoint(4 + shift, 6 + shift), QPoint(12 + shift, 6 + shift),
                             QPoint(8 + shift, 11 + shift)};
    p.drawPolygon(arrow, 3);
    p.end();
    return QPixmap::fromImage(face);
}

FindFieldPair::FindFieldPair(const Widgets& widgets, bool isFindPair, const Beep& beep,
                             QObject* parent)
    : QObject(parent), w_(widgets), isFindPair_(isFindPair), beep_(beep), line_(beep) {
    for (QObject* watched : {static_cast<QObject*>(w_.server), static_cast<QObject*>(w_.user),
                             static_cast<QObject*>(w_.dropButton)})
        watched->installEventFilter(this);
    // Only the key-text box takes the keyboard; the spelling box is for the eye and
    // for its context menu.
    w_.user->setFocusPolicy(Qt::NoFocus);
    w_.dropButton->setPixmap(dropButtonFace(false));
    w_.dropButton->setAlignment(Qt::AlignCenter);
    connect(w_.userList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { takeHistoryEntry(w_.userList->row(item)); });
    line_.renew(QByteArray());
    showSpelling();
}

QByteArray FindFieldPair::keyText() const {
    // One byte for one character, so the box's cursor positions are also indexes into the key
    // text.
    return w_.server->text().toLatin1();
}

void FindFieldPair::showSpelling() {
    w_.user->setText(line_.text());
    w_.user->setSelection(int(line_.highlightStart()), int(line_.highlightLength()));
}

void FindFieldPair::arrange() {
    const QRect box = w_.user->geometry();
    // QRect::right is the last column inside: a box at 10 and 100 wide gives 109, so the button
    // starts at 110.
    w_.dropButton->setGeometry(box.right() + 1, box.top(), w_.dropButton->width(),
                               w_.dropButton->height());
    w_.dropButton->setPixmap(dropButtonFace(false));
    w_.userList->setGeometry(box.left(), box.bottom() + 1, box.width() + w_.dropButton->width(),
                             w_.userList->height());
    w_.userList->hide();
    w_.serverList->hide();
    // Put below its sibling widgets but not hidden, since a hidden widget could not take the
    // keyboard.
    w_.server->lower();
    w_.serverList->lower();
    line_.renew(keyText());
    w_.server->setSelection(0, 1);
    line_.highlightFirst();
    showSpelling();
}

void FindFieldPair::rebuild(qsizetype caret) {
    line_.rebuild(keyText(), caret);
    showSpelling();
}

void FindFieldPair::setKeyText(const QByteArray& keyText) {
    w_.server->setText(QString::fromLatin1(keyText));
    // setText leaves the cursor at the end, while rebuild(0) highlights for a cursor at the start,
    // so the cursor is moved to agree.
    w_.server->setCursorPosition(0);
    rebuild(0);
}

void FindFieldPair::clear() {
    w_.server->clear();
    rebuild(0);
    focusKeyText();
}

void FindFieldPair::focusKeyText() {
    w_.server->setFocus();
}

void FindFieldPair::addToHistory() {
    // The lists grow only when the history does, so a row in userList is also an index into
    // history_.
    if (history_.add(keyText(), line_.text())) {
        w_.serverList->addItem(QString::fromLatin1(keyText()));
        w_.userList->addItem(line_.text());
    }
}

void FindFieldPair::hideList() {
    w_.userList->hide();
}

void FindFieldPair::takeHistoryEntry(int row) {
    if (row < 0 || row >= history_.size())
        return;
    w_.server->setText(QString::fromLatin1(history_.keyText(row)));
    w_.userList->hide();
    focusKeyText();
    w_.server->setCursorPosition(0);
    rebuild(0);
}

void FindFieldPair::takeSpellingAsKeyText() {
    w_.server->setText(QString::fromLatin1(keyTextOfSpelling(w_.user->text())));
    w_.server->setCursorPosition(0);
    rebuild(0);
    addToHistory();
}

// The box's own menu, through which a text may be pasted into it. The menu stays up
// after the event that opened it; once it has closed and the item chosen has run,
// the box's text is taken as key text, if the menu changed it.
void FindFieldPair::showSpellingMenu(const QPoint& globalPos) {
    QMenu* menu = w_.user->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString before = w_.user->text();
    connect(menu, &QMenu::aboutToHide, this, [this, before] {
        // The chosen item is triggered after the menu hides.
        QTimer::singleShot(0, this, [this, before] {
            if (w_.user->text() != before)
                takeSpellingAsKeyText();
        });
    });
    menu->popup(globalPos);
}

bool FindFieldPair::eventFilter(QObject* watched, QEvent* event) {
    // For the handlers below, true keeps the event from the widget and false lets the widget have
    // it as well.
    if (watched == w_.server)
        return serverEvent(event);
    if (watched == w_.user)
        return userEvent(event);
    if (watched == w_.dropButton)
        return dropButtonEvent(event);
    return false;
}

bool FindFieldPair::serverEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        emit keyTyped();
        // Enter is the pair's operation, run on the release; the dialog must not
        // take it for its default button.
        if (isEnter(key))
            return true;
        const int ch = typedCharacter(key);
        if (ch < 0) {
            sound(beep_);
            return true;
        }
        line_.keyPressed(ch, keyText(), w_.server->cursorPosition(), w_.server->hasSelectedText());
        showSpelling();
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() && !isEnter(key))
            return false;
        const SpellingLine::Key released = releasedKey(key->key());
        const bool enter = line_.keyReleased(released, keyText(), w_.server->cursorPosition());
        showSpelling();
        if (enter) {
            addToHistory();
            emit enterPressed();
        }
        return false;
    }
    case QEvent::FocusOut:
        line_.leave();
        showSpelling();
        addToHistory();
        return false;
    default:
        return false;
    }
}

bool FindFieldPair::userEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        emit spellingClicked();
        focusKeyText();
        w_.server->setCursorPosition(0);
        rebuild(0);
        w_.server->setSelection(0, 1);
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    case QEvent::WindowActivate:
        // A line edit without the keyboard drops its selection, queued, when its
        // window comes up; the highlight is put back after that.
        static_cast<QObject*>(w_.user)->event(event);
        QTimer::singleShot(0, this, [this] {
            w_.user->setSelection(int(line_.highlightStart()), int(line_.highlightLength()));
        });
        return true;
    case QEvent::ContextMenu:
        showSpellingMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

bool FindFieldPair::dropButtonEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        w_.dropButton->setPixmap(dropButtonFace(true));
        // The release restores the face but leaves the list open, until an entry is taken or
        // hideList or arrange closes it.
        w_.userList->show();
        w_.userList->raise();
        emit listDropped();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        w_.dropButton->setPixmap(dropButtonFace(false));
        return true;
    }
    return false;
}
