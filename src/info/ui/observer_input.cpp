/*
 * Builds the controls for place, date and time offset and writes each change straight into the
 * Observation shared by the tabs. A bar's valueChanged runs a handler that stores the value,
 * rewrites its label and, for the place, redraws the map; a spin picture's click steps the offset.
 * The constructor leaves the value labels empty, so setUp has to run before the controls show
 * anything. No sky results are worked out here: the accepted signal tells the owner that it may
 * read the Observation.
 */
#include "info/ui/observer_input.h"

#include "app/rotated_label.h"
#include "app/services.h"
#include "app/ui/message_box.h"
#include "info/info_format.h"
#include "info/info_maps.h"
#include "info/observation.h"
#include "info/ui/info_widgets.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace {

const QColor LongitudeCaptionColor(0, 0, 192);
const QColor StripColor(192, 192, 192);
// In degrees, while the bars count hundredths: setUp turns these into -7345 on the longitude bar
// and, with the sign turned, -4551 on the latitude bar.
constexpr float DefaultLongitude = -73.45f;
constexpr float DefaultLatitude = 45.51f;

QLabel* boxLabel(QWidget* parent, const QString& text, const QRect& r, const QColor& fg,
                 const QColor& bg, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    return makeLabel(parent, text, r.x(), r.y(), r.width(), r.height(), fg, bg, true, alignment);
}

// The rectangle is in twips. An arrow moves the bar by 1 and a click in the track by largeStep, so
// the unit depends on the bar: days for the date, hundredths of a degree for the place.
QScrollBar* makeBar(QWidget* parent, Qt::Orientation orientation, const QRect& r, int minimum,
                    int maximum, int largeStep) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setRange(minimum, maximum);
    bar->setPageStep(largeStep);
    bar->setSingleStep(1);
    // A click gives the bar the keys (arrows and Page keys move it).
    bar->setFocusPolicy(Qt::ClickFocus);
    bar->setGeometry(twipsRect(r.x(), r.y(), r.width(), r.height()));
    return bar;
}

// Only the look of the arrow is handled here: it is drawn pressed while the button is held and
// plain again on release. What a click does is connected by the constructor. The spin is also the
// context of both connections, so they end when it is destroyed.
InfoPicture* makeSpin(QWidget* parent, QPoint at, bool increase) {
    auto* spin = new InfoPicture(parent);
    spin->setImage(spinArrow(increase, false));
    spin->move(px(at.x()), px(at.y()));
    spin->fitToImage();
    QObject::connect(spin, &InfoPicture::pressed, spin,
                     [spin, increase] { spin->setImage(spinArrow(increase, true)); });
    QObject::connect(spin, &InfoPicture::released, spin,
                     [spin, increase] { spin->setImage(spinArrow(increase, false)); });
    return spin;
}

} // namespace

ObserverInput::ObserverInput(QWidget* page, const InputLook& look, Observation& observation,
                             SharedFontSlot& chartFont, const Services& services)
    : QObject(page), observation_(observation), chartFont_(chartFont), services_(services) {
    const QRect& f = look.frame;
    // The look gives the frame's y with PageTopTwips still in it, so it is taken off here. The
    // positions inside the frame are used as they stand.
    frame_ = makeFrame(page, look.frameCaption, f.x(), f.y() - PageTopTwips, f.width(), f.height());
    QWidget* p = frame_;
    boxLabel(p, QCoreApplication::translate("frmTabs", "Longitude:"), look.longitudeCaption,
             look.captionText, look.captionBack);
    longitudeValue_ =
        boxLabel(p, {}, look.longitudeValue, look.valueText, look.valueBack, Qt::AlignCenter);
    boxLabel(p, QCoreApplication::translate("frmTabs", "Latitude:"), look.latitudeCaption,
             look.captionText, look.captionBack);
    latitudeValue_ =
        boxLabel(p, {}, look.latitudeValue, look.valueText, look.valueBack, Qt::AlignCenter);
    boxLabel(p, QCoreApplication::translate("frmTabs", "Time_Offset:"), look.offsetCaption,
             look.captionText, look.captionBack);
    offsetValue_ =
        boxLabel(p, {}, look.offsetValue, look.valueText, look.valueBack, Qt::AlignCenter);
    makeLabel(p, QCoreApplication::translate("frmTabs", "Date:"), look.dateCaption.x(),
              look.dateCaption.y(), 0, 0, look.captionText, look.captionBack, true);
    dateValue_ = makeLabel(p, {}, look.dateValue.x(), look.dateValue.y(), 0, 0, look.valueText,
                           look.valueBack, true);

    accept_ =
        makeButton(p, QCoreApplication::translate("frmTabs", "Accept Settings"), {},
                   look.accept.x(), look.accept.y(), look.accept.width(), look.accept.height());
    connect(accept_, &QPushButton::clicked, this, &ObserverInput::accepted);

    makeCaption(p, QCoreApplication::translate("frmTabs", "- Time +"), look.timeCaption.x(),
                look.timeCaption.y(), look.timeCaptionColor);
    spinDown_ = makeSpin(p, look.spinDown, false);
    spinUp_ = makeSpin(p, look.spinUp, true);
    connect(spinDown_, &InfoPicture::clicked, this, [this] { spin(false); });
    connect(spinUp_, &InfoPicture::clicked, this, [this] { spin(true); });

    // A black time caption is paired with a blue date caption; with another colour both captions
    // share it.
    makeCaption(p, QCoreApplication::translate("frmTabs", "- Date +"), look.dateBarCaption.x(),
                look.dateBarCaption.y(),
                look.timeCaptionColor == Qt::black ? QColor(0, 0, 255) : look.timeCaptionColor);
    // Days counted from today. A new scroll bar stands at 0, which lies in this range, so it
    // starts on today without setting the date.
    dateBar_ = makeBar(p, Qt::Horizontal, look.dateBar, -10000, 22000, 30);
    connect(dateBar_, &QScrollBar::valueChanged, this, &ObserverInput::dateChanged);

    makeCaption(p, look.longitudeBarCaptionText, look.longitudeBarCaption.x(),
                look.longitudeBarCaption.y(), LongitudeCaptionColor);
    // Hundredths of a degree from -180.00 to 180.00: an arrow moves the place by 0.01 degree and a
    // page step by 0.1.
    longitudeBar_ = makeBar(p, Qt::Horizontal, look.longitudeBar, -18000, 18000, 10);
    connect(longitudeBar_, &QScrollBar::valueChanged, this, &ObserverInput::longitudeChanged);
    // North at the top. The bar's value is the latitude negated, so its minimum
    // stands at the top the way a scroll bar's does: an inverted bar draws the
    // thumb upside down but its arrows, track and wheel still step the plain way.
    latitudeBar_ = makeBar(p, Qt::Vertical, look.latitudeBar, -9000, 9000, 10);
    connect(latitudeBar_, &QScrollBar::valueChanged, this, &ObserverInput::latitudeChanged);

    latitudeStrip_ = new InfoPicture(p);
    latitudeStrip_->setGeometry(twipsRect(0, 0, 255, 1440));
    // setUp draws the rotated caption into this image, so it must exist at the strip's full size
    // before then. The strip's position at 0, 0 is only provisional, as setUp moves it beside the
    // map.
    QImage strip(latitudeStrip_->size(), QImage::Format_RGB32);
    strip.fill(StripColor);
    latitudeStrip_->setImage(strip);

    map_ = new InfoPicture(p);
    map_->move(px(look.map.x()), px(look.map.y()));
    map_->setImage(locationMapBase());
    map_->fitToImage();
}

// Can run again to go back to the default place. The chosen date is kept, because only its label
// is rewritten and the date bar is not moved.
void ObserverInput::setUp() {
    Observation& s = observation_;
    showDate();
    // The strip stands directly left of the latitude bar, which stands left of the map.
    latitudeStrip_->move(map_->x() - latitudeBar_->width() - latitudeStrip_->width(), map_->y());
    DrawRotatedLabel(QCoreApplication::translate("frmTabs", "-Latitude+"), latitudeStrip_->image(),
                     chartFont_, 10, 10, LongitudeCaptionColor, 1, 2, StripColor);
    // The caption was drawn into the image itself, so the widget has to be asked to repaint.
    latitudeStrip_->update();

    // Place, map and labels are set directly and not left to the bars, because setValue emits
    // valueChanged only when the value differs. A bar already at its default would run no handler,
    // and on such a repeat the time offset also stays as it was.
    s.ObserverLongitude = DefaultLongitude;
    s.ObserverLatitude = DefaultLatitude;
    redrawMap();
    latitudeValue_->setText(coordinateLabel(float(s.ObserverLatitude)));
    longitudeValue_->setText(coordinateLabel(float(s.ObserverLongitude)));
    // The bar counts north as negative, so 45.51 becomes -4551. Rounding matters because the float
    // product may land just below the whole number, and a plain cast would then lose a hundredth.
    latitudeBar_->setValue(-int(std::lround(DefaultLatitude * 100)));
    longitudeBar_->setValue(int(std::lround(DefaultLongitude * 100)));
    showTimeOffset();
}

void ObserverInput::showTimeOffset() {
    offsetValue_->setText(timeOffsetLabel(float(observation_.TimeOffset)));
}

// The label has no fixed size, so it is fitted again to each new text; a longer date could
// otherwise be cut off.
void ObserverInput::showDate() {
    dateValue_->setText(observationDateLabel(observation_.observationDate()));
    dateValue_->adjustSize();
}

// Undoes the bar's sign: -4551 gives 45.51 and the top of the bar, -9000, gives 90. The time
// offset does not depend on latitude and is left alone.
void ObserverInput::latitudeChanged(int value) {
    observation_.ObserverLatitude = float(-value) / 100.0f;
    latitudeValue_->setText(coordinateLabel(float(observation_.ObserverLatitude)));
    redrawMap();
}

// Moving the longitude also replaces the time offset with the one derived from the new place, so
// an offset set with the spins is lost. To keep a hand-set offset, set the longitude first.
void ObserverInput::longitudeChanged(int value) {
    Observation& s = observation_;
    s.ObserverLongitude = float(value) / 100.0f;
    longitudeValue_->setText(coordinateLabel(float(s.ObserverLongitude)));
    redrawMap();
    s.TimeOffset = longitudeTimeOffset(float(s.ObserverLongitude));
    showTimeOffset();
}

// The value is added to today's date and not to the date last shown, so steps do not add up: 30
// means thirty days from today wherever the bar stood before.
void ObserverInput::dateChanged(int value) {
    observation_.setObservationDate(QDate::currentDate().addDays(value));
    showDate();
}

// spinTimeOffset decides whether the step is allowed. A refused step shows its message and returns
// before the store, so both the offset and its label keep their old value.
void ObserverInput::spin(bool increase) {
    const SpinStep step = spinTimeOffset(float(observation_.TimeOffset), increase);
    if (step.refused) {
        showMessage(services_, frame_->window(), step.message,
                    QCoreApplication::translate("frmTabs", "EDITOR"), QMessageBox::Ok,
                    QMessageBox::Warning);
        return;
    }
    observation_.TimeOffset = step.offset;
    showTimeOffset();
}

// Starts from the base map each time; drawing on the picture already shown would leave the earlier
// cross lines standing.
void ObserverInput::redrawMap() {
    const Observation& s = observation_;
    map_->setImage(locationMap(locationMapBase(), s.ObserverLatitude, s.ObserverLongitude));
}
