/*
 * Finds the widest row of a combo box's popup list by asking the box's delegate for each row's
 * size hint, and keeps the answer in a KeptWidestRow object parented to the list. widestListRow
 * finds or creates that child and passes it a SizeInputs snapshot. When the snapshot differs from
 * the stored one, widestRow reconnects to the new model and delegate and clears the kept value; it
 * measures again only while no value is kept. Model or delegate signals clear the value between
 * calls.
 */
#include "orvellib/style/complex/PopupListRows.h"

#include "orvellib/style/OrvelStyle.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <optional>
#include <vector>

namespace Orvel::Style {
namespace {

// What the rows' sizes depend on besides the model's data.
struct SizeInputs {
    QPointer<QAbstractItemModel> model;
    QPersistentModelIndex root;
    int column = 0;
    QPointer<QAbstractItemDelegate> delegate;
    QFont font;
    QSize iconSize;
    const QStyle* style = nullptr;
    double scale = 0;

    bool operator==(const SizeInputs& other) const
    {
        // QPointer compares the pointed-to objects, so a destroyed model or delegate compares as
        // null.
        return model == other.model && root == other.root && column == other.column && delegate == other.delegate
            && font == other.font && iconSize == other.iconSize && style == other.style && scale == other.scale;
    }
};

SizeInputs sizeInputs(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list)
{
    return {box.model(), box.rootModelIndex(), box.modelColumn(), box.itemDelegate(), list.font(), box.iconSize(),
            style,       style->scale()};
}

int measureWidestRow(const QComboBox& box, const QAbstractItemView& list)
{
    QStyleOptionViewItem item;
    item.initFrom(&list);
    item.font = list.font();
    item.fontMetrics = list.fontMetrics();
    item.decorationSize = box.iconSize();
    QAbstractItemModel* model = box.model();
    QAbstractItemDelegate* delegate = box.itemDelegate();
    int widest = 0;
    // An empty box yields 0. Rows are read from the box's model column under its root index.
    for (int row = 0; row < box.count(); ++row) {
        const QModelIndex index = model->index(row, box.modelColumn(), box.rootModelIndex());
        widest = std::max(widest, delegate->sizeHint(item, index).width());
    }
    return widest;
}

// The widest row kept with the list; a change of the model or of the
// delegate's size hints forgets it.
class KeptWidestRow : public QObject {
    Q_OBJECT
public:
    explicit KeptWidestRow(QAbstractItemView* list)
        : QObject(list)
    {
    }

    int widestRow(const SizeInputs& inputs, const QComboBox& box, const QAbstractItemView& list)
    {
        // The stored inputs start with a null style, which sizeInputs never produces, so the first
        // call always watches.
        if (!(inputs == inputs_))
            watch(inputs);
        if (!widest_)
            widest_ = measureWidestRow(box, list);
        return *widest_;
    }

private:
    void watch(const SizeInputs& inputs)
    {
        // Old connections are dropped first, so a model or delegate that has been replaced can no
        // longer clear the value.
        for (const auto& connection : connections_)
            disconnect(connection);
        connections_.clear();
        inputs_ = inputs;
        widest_.reset();
        // Connections use this object as their context, so they end when it is destroyed.
        const auto forget = [this] { widest_.reset(); };
        // A null model gets no model connections; only the delegate, if any, is watched.
        if (QAbstractItemModel* model = inputs.model) {
            using M = QAbstractItemModel;
            connections_ = {
                connect(model, &M::dataChanged, this, forget),
                connect(model, &M::layoutChanged, this, forget),
                connect(model, &M::modelReset, this, forget),
                connect(model, &M::rowsInserted, this, forget),
                connect(model, &M::rowsRemoved, this, forget),
                connect(model, &M::rowsMoved, this, forget),
                connect(model, &M::columnsInserted, this, forget),
                connect(model, &M::columnsRemoved, this, forget),
                connect(model, &M::columnsMoved, this, forget),
            };
        }
        if (QAbstractItemDelegate* delegate = inputs.delegate)
            connections_.push_back(connect(delegate, &QAbstractItemDelegate::sizeHintChanged, this, forget));
    }

    SizeInputs inputs_;
    std::optional<int> widest_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace

int widestListRow(const OrvelStyle* style, const QComboBox& box, const QAbstractItemView& list)
{
    // The list keeps the answer as a child of its own, made at its first
    // opening; keeping it changes nothing the list shows.
    auto* kept = list.findChild<KeptWidestRow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new KeptWidestRow(const_cast<QAbstractItemView*>(&list));
    return kept->widestRow(sizeInputs(style, box, list), box, list);
}

}  // namespace Orvel::Style

#include "PopupListRows.moc"
