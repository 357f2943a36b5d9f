#pragma once

#include <QString>
#include <string>

// The sky calculations build without Qt and write their notices and units in
// English; this turns such a text into the user's language, phrase by phrase
// (" 15 Hrs.  41 Minutes", "  Waning Crescent", " No moonrise this date").
QString translatedSkyText(const std::string& text);
