#pragma once

#include <QAbstractItemModel>
#include <QIcon>

class ConcordanceTree;

// The concordance tree as the tree view shows it: the root "Root", its 39 letter
// nodes, under each letter its words in the order of their first occurrence, and
// under each word one count node ("1", " 2", ...).
//
// Nodes are made only when the view asks for them, so a tree of a hundred thousand
// words opens as fast as one of ten: the model reads the concordance's own lists
// and keeps nothing of its own.
class ConcordanceModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // `tree` must outlive the model.
    explicit ConcordanceModel(const ConcordanceTree& tree, QObject* parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const ConcordanceTree& tree_;
    QIcon folder_;
    QIcon leaf_;
};
