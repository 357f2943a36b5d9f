#pragma once

#include "translate/translation_run.h"

#include <QPixmap>

// The formator's small page pictures: a page of dashes (words) laid out as the
// break mode lays out text, 108 pixels square.
QPixmap layoutPicture(BreakMode mode);
