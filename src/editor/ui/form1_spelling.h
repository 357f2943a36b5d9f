#pragma once

#include "editor/layout_math.h"
#include "editor/ui/form1.h"
#include "spell/document_spelling.h"
#include "spell/personal_words.h"
#include "spell/spell_checker.h"

#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

// What the editor window keeps for spell checking (form1_spell.cpp).
struct Form1::Spelling {
    QString dictionaryPath = defaultDictionaryPath();
    std::unique_ptr<SpellChecker> checker;
    PersonalWords personal{PersonalWords::defaultPath()};
    bool on = false;

    // What the marks on the pads were made for; they are made again when it moves.
    struct Shown {
        quint64 revision = 0;
        qsizetype firstLine = 0;
        int cellPixels = 0;
        int lastColumn = 0;
        int lastRow = 0;
        bool leftToRight = true;
        qsizetype caret = 0; // the word being typed waits until the caret leaves it
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown;
    std::vector<MisspeltCells> marks;
    // Words in view the dictionary has not been asked about: they are asked when
    // the editor is idle, so that no key and no Open waits for the dictionary.
    std::vector<QByteArray> unasked;
    QTimer* asker = nullptr;
    qsizetype typedAt = -1; // the caret after the last key typed or deleted
};
