#pragma once

#include "info/sky_charts.h"
#include "info/ui/info_tab.h"

class ObserverInput;
struct Observation;
struct Services;
class Help;
class InfoPicture;
class QLabel;
class SharedFontSlot;

// The "  Moon" tab: place, date and offset in; moonrise and moonset with their
// directions, the phase with a drawing of it, distance, ecliptic place, age and
// the azimuth chart out.
class MoonTab : public InfoTab {
    Q_OBJECT
public:
    // observation: the place, day and offset shared with the other tab; chartFont:
    // the slot its rotated labels keep their font in.
    MoonTab(Observation& observation, SharedFontSlot& chartFont, const Services& services,
            QWidget* parent = nullptr);

    // ShowMoonTab: the default place, then one computation.
    void setUp() override;
    // "Accept Settings": the computation with the current settings.
    void AcceptIt();

    ObserverInput* input() const { return input_; }
    QLabel* lblMoonUp = nullptr;
    QLabel* lblMoonUpAz = nullptr;
    QLabel* lblMoonSet = nullptr;
    QLabel* lblMoonSetAz = nullptr;
    QLabel* lblMoonPhase = nullptr;
    QLabel* lblMoonDistance = nullptr;
    QLabel* lblMoonLongitude = nullptr;
    QLabel* lblMoonLatitude = nullptr;
    QLabel* lblMoonAge = nullptr;
    InfoPicture* picPd = nullptr;
    InfoPicture* picMoonAz = nullptr;

private:
    // `help`: where its Help button goes (null: nowhere).
    void buildOutput(Help* help);
    void ShowMoonData();
    void DrawMoonPhase();
    void showRiseSet();

    Observation& observation_;
    ObserverInput* input_ = nullptr;
    MoonPicture appearance_;
    double MoonAge = 0; // days since the new moon, from the last ShowMoonData
};
