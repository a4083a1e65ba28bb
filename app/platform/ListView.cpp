/*
 * Implements a report list over a table model of fixed-width rows. ListModel stores each appended
 * row at once and queues a single publish, which announces all stored rows to the view in one
 * insert; rows past the published count can be read and written but raise no view signal. The
 * collections count from 1 and convert to the model's 0-based rows and columns, and
 * ColumnHeaderCollection keeps the twip widths beside the model's headers. ListView keeps one row
 * selected through selectionCommand, and its mouse and key handlers raise Click when a row ends up
 * selected.
 */
#include "app/platform/ListView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QMetaObject>

namespace platform {

namespace {
// Returned by reference for any cell outside the stored rows, so cell() can return a reference in
// every case.
const QString kEmpty;

// Draws a cell's text with the narrow margins of the list rather than the
// style's, so that the widest texts fit their fixed columns.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style draws the background, selection and focus with the text blanked out; the text
        // is then drawn by hand inside room and elided at the right when it does not fit.
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // The pen follows the palette group of the widget's state, so a disabled or inactive list
        // shows its text the way the style would.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                                : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        // Example: a 60-pixel column leaves 56 pixels for the text with kCellMargin at 2.
        const QRect room = opt.rect.adjusted(ListView::kCellMargin, 0, -ListView::kCellMargin, 0);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const QFontMetrics fm(opt.font);
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          fm.elidedText(text, Qt::ElideRight, room.width()));
        painter->restore();
    }
};

} // namespace

// The view sees only published rows; stored rows wait for publish.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : published_; }

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // A column without a font of its own returns no value, so the view falls back to its own font.
    if (role == Qt::FontRole) {
        if (index.column() >= 0 && index.column() < kMaxColumns)
            if (const auto& f = fonts_[static_cast<std::size_t>(index.column())])
                return *f;
        return {};
    }
    // The accessible text is the shown text, so screen readers read the cells.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return cell(index.row(), index.column());
}

void ListModel::setColumnFont(int column, const QFont& font)
{
    // at() throws std::out_of_range for a column outside 0 to kMaxColumns - 1; the font is kept
    // even for a column not yet added.
    fonts_.at(static_cast<std::size_t>(column)) = font;
    // Only published rows in existing columns are announced; other cells take the font when they
    // appear.
    if (published_ > 0 && column < columns())
        emit dataChanged(index(0, column), index(published_ - 1, column), {Qt::FontRole});
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns())
        return headers_[static_cast<std::size_t>(section)];
    return {};
}

const QString& ListModel::cell(int row, int column) const
{
    // The column is checked against kMaxColumns, not columns(), so cells can hold text for columns
    // not yet added.
    if (row < 0 || row >= storedRows() || column < 0 || column >= kMaxColumns)
        return kEmpty;
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ListModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= storedRows() || column < 0 || column >= kMaxColumns)
        throw std::out_of_range("list cell out of range");
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    // A stored but unpublished row needs no signal: the insert brings its current text.
    if (row < published_) {
        const QModelIndex i = index(row, column);
        emit dataChanged(i, i);
    }
}

int ListModel::appendRow()
{
    rows_.emplace_back();
    // However many rows a handler appends, only one publish is queued until it runs.
    if (!publishQueued_) {
        publishQueued_ = true;
        QMetaObject::invokeMethod(this, &ListModel::publish, Qt::QueuedConnection);
    }
    // The new row's 0-based position; ListItemCollection::Add adds 1.
    return storedRows() - 1;
}

void ListModel::publish()
{
    // Cleared first so that a row appended after this call queues a fresh publish. select also
    // calls this directly, and a queued call then finds nothing new and returns.
    publishQueued_ = false;
    if (storedRows() <= published_)
        return;
    beginInsertRows({}, published_, storedRows() - 1);
    published_ = storedRows();
    endInsertRows();
}

void ListModel::clearRows()
{
    beginResetModel();
    rows_.clear();
    // Frees the storage of a large list rather than keeping its capacity.
    rows_.shrink_to_fit();
    published_ = 0;
    endResetModel();
}

void ListModel::clearColumns()
{
    // The cell texts stay in the rows; only the headers, and so the column count, go.
    beginResetModel();
    headers_.clear();
    endResetModel();
}

void ListModel::addColumn(const QString& text)
{
    const int at = columns();
    beginInsertColumns({}, at, at);
    headers_.push_back(text);
    endInsertColumns();
}

void ColumnHeaderCollection::Clear()
{
    view_.model_.clearColumns();
    view_.widths_.clear();
}

void ColumnHeaderCollection::Add(const QString& text, Twips width)
{
    // Each row holds kMaxColumns texts, so no further column could be stored.
    if (view_.model_.columns() >= ListModel::kMaxColumns)
        throw std::out_of_range("too many list columns");
    view_.model_.addColumn(text);
    view_.widths_.push_back(width);
    // The pixel width is applied to the header section at once, and the twip value is kept so
    // Width reads back exactly what was given.
    view_.header()->resizeSection(view_.model_.columns() - 1, toPixels(width));
}

int ColumnHeaderCollection::Count() const { return view_.model_.columns(); }
// Columns count from 1; header() uses at(), so 0 or a number past the count throws
// std::out_of_range.
QString ColumnHeaderCollection::Text(int column) const { return view_.model_.header(column - 1); }
Twips ColumnHeaderCollection::Width(int column) const
{
    return view_.widths_.at(static_cast<std::size_t>(column - 1));
}

ListItem ListItemCollection::Item(int index) const
{
    // Items count from 1 and include stored rows that are not yet published.
    if (index < 1 || index > model_.storedRows())
        throw std::out_of_range("list item out of range");
    return ListItem(&model_, index);
}

ListView::ListView()
{
    // The model is a member, so the view does not own it; the delegate is parented to the view.
    setModel(&model_);
    setItemDelegate(new CellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Widths stay fixed: no stretching, no moving, and a section may be made 0 wide.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setMinimumSectionSize(0);
}

int ListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection, at most one row is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

std::optional<ListItem> ListView::SelectedItem() const
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    // const_cast because a ListItem can also write cells; the item counts from 1.
    return ListItem(const_cast<ListModel*>(&model_), row + 1);
}

QItemSelectionModel::SelectionFlags ListView::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const
{
    // Ctrl+click, Ctrl+Space and Ctrl+arrows would take the highlight off a
    // row or move the cursor without it; here the selection goes with the
    // row the user lands on, and a press on the bare area keeps it.
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // Remembered so the release can tell whether the press changed the selection.
    rowAtPress_ = selectedRow();
    pressed_ = true;
    pressedOnRow_ = indexAt(event->position().toPoint()).isValid();
    QTreeView::mousePressEvent(event);
}

// The second press of a double-click is a press like the first.
void ListView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handles the release first, so the selection read next is final.
    QTreeView::mouseReleaseEvent(event);
    if (!pressed_)
        return;
    pressed_ = false;
    // A press on a row and a release anywhere is a click on the row selected
    // by then, wherever a drag took the selection; a press on the bare area
    // that changed nothing is none.
    const int row = selectedRow();
    // A press on a row raises Click even when that row was already selected.
    if (row >= 0 && (pressedOnRow_ || row != rowAtPress_))
        emit Click();
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    // Only a key that moves the selection to another row raises Click; keys that leave it alone
    // raise nothing.
    const int before = selectedRow();
    QTreeView::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        emit Click();
}

void ListView::select(int index)
{
    // Publishing first makes rows appended in the same handler exist in the view; otherwise the
    // index would be invalid and nothing would be selected.
    model_.publish();
    // setCurrentIndex goes through selectionCommand and so selects the whole row; no mouse or key
    // handler runs, so Click is not raised.
    setCurrentIndex(model_.index(index - 1, 0));
}

void ListView::setBackColor(OleColor c)
{
    // Base is the colour behind the rows.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, toQColor(c));
    setPalette(pal);
}

void ListView::setForeColor(OleColor c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, toQColor(c));
    setPalette(pal);
}

} // namespace platform
