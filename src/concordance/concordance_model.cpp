/*
 * Presents the concordance tree to a Qt item view without node objects: an index carries its whole
 * position in its internal id. index() builds a child's id from its parent's id and the row, and
 * parent() rebuilds the id one level up, so neither has to search. data() unpacks the id and reads
 * the text or count from the tree at the time of the call. The word part of an id is a position
 * under its letter, not a word node's number.
 */
#include "concordance/concordance_model.h"

#include "concordance/concordance_tree.h"
#include "concordance/tree_pictures.h"

#include <QCoreApplication>

namespace {

// A node's place packed into an index's internal id: its level in the top bits,
// then its letter and its word's position under that letter.
enum class Level : quintptr { Root = 0, Letter = 1, Word = 2, Count = 3 };

// Level in bits 62 and 63, letter from bit 40, word position in bits 0 to 39; this needs a 64-bit
// quintptr. The sixth word under AK is level 2, letter 1, word 5.
constexpr int kLevelShift = 62;
constexpr int kLetterShift = 40;
constexpr quintptr kWordMask = (quintptr(1) << kLetterShift) - 1;

constexpr quintptr nodeId(Level level, int letter = 0, qsizetype word = 0) {
    return quintptr(level) << kLevelShift | quintptr(letter) << kLetterShift | quintptr(word);
}
constexpr Level levelOf(quintptr id) {
    return Level(id >> kLevelShift);
}
// After the shift the level still sits in bits 22 and 23; the mask drops it and leaves room for
// all 39 letters.
constexpr int letterOf(quintptr id) {
    return int((id >> kLetterShift) & 0xFF);
}
constexpr qsizetype wordOf(quintptr id) {
    return qsizetype(id & kWordMask);
}

} // namespace

ConcordanceModel::ConcordanceModel(const ConcordanceTree& tree, QObject* parent)
    : QAbstractItemModel(parent), tree_(tree), folder_(folderIcon()), leaf_(leafIcon()) {}

QModelIndex ConcordanceModel::index(int row, int column, const QModelIndex& parent) const {
    // rowCount() bounds the row at every level, so no id is made for a node the tree lacks; a
    // count node has 0 rows and ends here.
    if (row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, 0, nodeId(Level::Root));
    const quintptr id = parent.internalId();
    switch (levelOf(id)) {
    case Level::Root:
        return createIndex(row, 0, nodeId(Level::Letter, row));
    case Level::Letter:
        return createIndex(row, 0, nodeId(Level::Word, letterOf(id), row));
    case Level::Word:
        return createIndex(row, 0, nodeId(Level::Count, letterOf(id), wordOf(id)));
    case Level::Count:
        break;
    }
    return {};
}

QModelIndex ConcordanceModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const quintptr id = child.internalId();
    switch (levelOf(id)) {
    case Level::Root:
        return {};
    case Level::Letter:
        return createIndex(0, 0, nodeId(Level::Root));
    case Level::Word:
        return createIndex(letterOf(id), 0, nodeId(Level::Letter, letterOf(id)));
    case Level::Count:
        // The row must be the one index() gave this word, since Qt compares indexes by row and
        // column as well as id. The word's position serves as both.
        return createIndex(int(wordOf(id)), 0, nodeId(Level::Word, letterOf(id), wordOf(id)));
    }
    return {};
}

int ConcordanceModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return 1;
    const quintptr id = parent.internalId();
    switch (levelOf(id)) {
    case Level::Root:
        return ConcordanceTree::kLetterCount;
    case Level::Letter:
        // A view counts rows in int; no letter of a document holds more words.
        return int(qMin<qsizetype>(tree_.wordCount(letterOf(id)), INT_MAX));
    case Level::Word:
        return 1;
    case Level::Count:
        return 0;
    }
    return 0;
}

int ConcordanceModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant ConcordanceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const quintptr id = index.internalId();
    const Level level = levelOf(id);
    if (role == Qt::DecorationRole)
        return level == Level::Count ? leaf_ : folder_;
    if (role != Qt::DisplayRole)
        return {};
    switch (level) {
    case Level::Root:
        return QCoreApplication::translate("ConcordanceModel", "Root");
    case Level::Letter:
        return ConcordanceTree::letterTexts()[size_t(letterOf(id))];
    case Level::Word:
        return tree_.word(letterOf(id), wordOf(id)).text;
    case Level::Count:
        return countNodeText(tree_.word(letterOf(id), wordOf(id)).count);
    }
    return {};
}
