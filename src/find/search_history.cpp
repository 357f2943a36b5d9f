/*
 * Keeps both lists in step, so one index serves both, and tells duplicates by exact bytes, letter
 * case included.
 */
#include "find/search_history.h"

bool SearchHistory::add(QByteArrayView keyText, const QString& spelling) {
    if (keyText.isEmpty())
        return false;
    for (const QByteArray& known : keyTexts_)
        if (known == keyText)
            return false;
    keyTexts_.append(keyText.toByteArray());
    spellings_.append(spelling);
    return true;
}
