#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class InfoPicture;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class SharedFontSlot;
class QWidget;

// Where the input controls of the sun or the moon tab stand (twips, relative to
// their frame) and how they look.
struct InputLook {
    QRect frame; // relative to the tab page
    QString frameCaption;
    QRect longitudeCaption, longitudeValue, latitudeCaption, latitudeValue;
    QRect offsetCaption, offsetValue;
    QPoint dateCaption, dateValue;
    QColor captionText, captionBack, valueText, valueBack;
    QRect accept;
    QPoint timeCaption;
    QColor timeCaptionColor;
    QPoint spinDown, spinUp;
    QPoint dateBarCaption;
    QRect dateBar;
    QString longitudeBarCaptionText;
    QPoint longitudeBarCaption;
    QRect longitudeBar, latitudeBar, map;
};

// The input half of the sun and moon tabs: place, date and time offset in the
// observation the tabs share, shown on labels, a map with cross lines, three scroll bars and
// two spins. Both tabs work alike on their own set of these controls.
struct Observation;
struct Services;

class ObserverInput : public QObject {
    Q_OBJECT
public:
    // `chartFont` keeps the latitude strip's rotated font.
    ObserverInput(QWidget* page, const InputLook& look, Observation& observation,
                  SharedFontSlot& chartFont, const Services& services);

    // The set-up both tabs share: the date label, the latitude strip, the default
    // place with its map and bars (moving a bar runs its change handling, the
    // longitude's setting the time offset) and the offset label.
    void setUp();

    // Shows the shared time offset.
    void showTimeOffset();

    // Hundredths of a degree, north negative: -9000 at the top.
    QScrollBar* latitudeBar() const { return latitudeBar_; }
    QScrollBar* longitudeBar() const { return longitudeBar_; }
    QScrollBar* dateBar() const { return dateBar_; }
    InfoPicture* spinUp() const { return spinUp_; }
    InfoPicture* spinDown() const { return spinDown_; }
    InfoPicture* map() const { return map_; }
    QLabel* latitudeLabel() const { return latitudeValue_; }
    QLabel* longitudeLabel() const { return longitudeValue_; }
    QLabel* offsetLabel() const { return offsetValue_; }
    QLabel* dateLabel() const { return dateValue_; }
    QPushButton* acceptButton() const { return accept_; }

signals:
    // "Accept Settings" was pressed.
    void accepted();

private:
    Observation& observation_;
    SharedFontSlot& chartFont_;
    const Services& services_;
    void latitudeChanged(int value);
    void longitudeChanged(int value);
    void dateChanged(int value);
    void spin(bool increase);
    void redrawMap();
    void showDate();

    QGroupBox* frame_ = nullptr;
    QLabel* latitudeValue_ = nullptr;
    QLabel* longitudeValue_ = nullptr;
    QLabel* offsetValue_ = nullptr;
    QLabel* dateValue_ = nullptr;
    QPushButton* accept_ = nullptr;
    InfoPicture* spinUp_ = nullptr;
    InfoPicture* spinDown_ = nullptr;
    QScrollBar* dateBar_ = nullptr;
    QScrollBar* longitudeBar_ = nullptr;
    QScrollBar* latitudeBar_ = nullptr;
    InfoPicture* latitudeStrip_ = nullptr;
    InfoPicture* map_ = nullptr;
};
