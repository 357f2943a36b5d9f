#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QStaticText>

// A panel of the editor's status bar: a label of one line of plain text that keeps
// the texts it has shown laid out. Every keystroke changes the line and column
// panels, and laying such a text out again for each paint cost the keystroke more
// than its drawing on the pads; the texts come back (the columns of a row, the
// same few lines), so they are laid out once. Anything else is the label's own
// painting.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QStaticText glyphs;
        qreal width = 0; // as the label's own layout measures it, to centre alike
    };
    const Line& laidOut(const QString& text);

    QHash<QString, Line> laidOut_;
    QFont laidOutFont_;
};
