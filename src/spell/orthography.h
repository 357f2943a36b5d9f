#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A word's keys in Hungarian orthography, as the Hungarian pad shows them and the
// dictionary reads them: the letters in capitals, and a long double letter written
// the Hungarian way: two keys of the same double letter (NY NY) as NNY, SSZ, CCS,
// GGY, LLY, TTY, ZZS. Keys that are not letters stand for themselves (a blank, a
// hyphen); keys outside the alphabet spell as a blank.
QString hungarianSpelling(QByteArrayView keys);

// The keys of a Hungarian word in any case, turned by the translator's spelling
// rules (asszony gives aSSoN, hattyú hatTU). Empty when some character of the word
// has no key, so that the keys would not spell the word (x, y, w, a Latin accent).
QByteArray keysOfSpelling(const QString& word);
