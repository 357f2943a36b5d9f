#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The history of one find field: the key texts used, in order of entry, each with
// the spelling the drop-down list shows for it. No duplicates, never the empty text.
class SearchHistory {
public:
    // Adds the key text (and its spelling) unless it is empty or already there
    // (`ChkDuplicateFind`). True when it was added.
    bool add(QByteArrayView keyText, const QString& spelling);

    qsizetype size() const { return keyTexts_.size(); }
    const QByteArray& keyText(qsizetype i) const { return keyTexts_[i]; }
    const QString& spelling(qsizetype i) const { return spellings_[i]; }
    const QList<QString>& spellings() const { return spellings_; }

private:
    QList<QByteArray> keyTexts_;
    QList<QString> spellings_;
};
