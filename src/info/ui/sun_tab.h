#pragma once

#include "info/ui/info_tab.h"

class ObserverInput;
struct Observation;
struct Services;
class Help;
class InfoPicture;
class QLabel;
class SharedFontSlot;

// The "  Sun" tab: place, date and offset in, the day's sunrise and sunset with
// their directions, the hours of sunlight and the day/night chart out.
class SunTab : public InfoTab {
    Q_OBJECT
public:
    // observation: the place, day and offset shared with the other tab; chartFont:
    // the slot its rotated labels keep their font in.
    SunTab(Observation& observation, SharedFontSlot& chartFont, const Services& services,
           QWidget* parent = nullptr);

    // ShowSunTab: the default place, then one computation.
    void setUp() override;
    // "Accept Settings": the computation with the current settings.
    void AcceptIt();

    ObserverInput* input() const { return input_; }
    QLabel* lblSunUp = nullptr;
    QLabel* lblSunUpAz = nullptr;
    QLabel* lblSunSet = nullptr;
    QLabel* lblSunSetAz = nullptr;
    QLabel* lblSunLight = nullptr;
    InfoPicture* pic2 = nullptr;

private:
    // `help`: where its Help button goes (null: nowhere).
    void buildOutput(Help* help);

    Observation& observation_;
    ObserverInput* input_ = nullptr;
};
