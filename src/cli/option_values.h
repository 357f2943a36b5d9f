#pragma once

#include <QStringList>

// A long option takes its value after a blank or after "=": "--columns=21" is the
// same as "--columns 21". Splits each argument spelt with "=" whose name is one of
// `valued` into the name and the value, so that a command's parser sees only the
// first spelling. Arguments after "--" and every other argument stay as given
// ("--json=1" is still an unknown option).
QStringList splitOptionValues(const QStringList& args, const QStringList& valued);
