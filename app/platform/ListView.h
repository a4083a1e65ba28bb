#pragma once

#include "app/platform/Control.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTreeView>
#include <array>
#include <optional>
#include <vector>

namespace platform {

// Rows of a report-style list. Rows added by a handler are stored at once but
// announced to the view in one insert when the event loop next runs, so a
// purchase of 100,000 rows costs no per-row view work.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kMaxColumns = 6;
    using Row = std::array<QString, kMaxColumns>;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    int storedRows() const { return static_cast<int>(rows_.size()); }
    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int appendRow();
    void clearRows();
    void reserveRows(int n) { rows_.reserve(static_cast<std::size_t>(n)); }

    void clearColumns();
    void addColumn(const QString& text);
    int columns() const { return static_cast<int>(headers_.size()); }
    const QString& header(int column) const { return headers_.at(static_cast<std::size_t>(column)); }

    // Announces rows stored since the last announcement.
    void publish();

    // A column may show its texts in a face of its own (from 0).
    void setColumnFont(int column, const QFont& font);
    const std::optional<QFont>& columnFont(int column) const
    {
        return fonts_.at(static_cast<std::size_t>(column));
    }

private:
    std::array<std::optional<QFont>, kMaxColumns> fonts_;
    std::vector<Row> rows_;
    std::vector<QString> headers_;
    int published_ = 0;
    bool publishQueued_ = false;
};

class ListView;

// One row of a list view, counted from 1 like the list's positions.
class ListItem {
public:
    ListItem(ListModel* model, int index) : model_(model), index_(index) {}
    int Index() const { return index_; }
    QString Text() const { return model_->cell(index_ - 1, 0); }
    void setText(const QString& t) { model_->setCell(index_ - 1, 0, t); }
    QString SubItems(int n) const { return model_->cell(index_ - 1, n); }
    void setSubItems(int n, const QString& t) { model_->setCell(index_ - 1, n, t); }

private:
    ListModel* model_;
    int index_;
};

class ColumnHeaderCollection {
public:
    explicit ColumnHeaderCollection(ListView& view) : view_(view) {}
    void Clear();
    void Add(const QString& text, Twips width);
    int Count() const;
    QString Text(int column) const;  // from 1
    Twips Width(int column) const;   // from 1

private:
    ListView& view_;
};

class ListItemCollection {
public:
    explicit ListItemCollection(ListModel& model) : model_(model) {}
    void Clear() { model_.clearRows(); }
    ListItem Add()
    {
        return ListItem(&model_, model_.appendRow() + 1);
    }
    int Count() const { return model_.storedRows(); }
    ListItem Item(int index) const;  // from 1
    void reserve(int n) { model_.reserveRows(n); }

private:
    ListModel& model_;
};

// A report-style list view: columns, rows, the selected row and a Click event.
// Once the user has chosen a row one row stays selected, and every press,
// drag or key that leaves a row selected raises Click once, so the handlers
// always show the row the list highlights.
class ListView : public Control<QTreeView> {
    Q_OBJECT
public:
    ListView();
    ColumnHeaderCollection ColumnHeaders{*this};
    ListItemCollection ListItems{model_};

    std::optional<ListItem> SelectedItem() const;
    // Selects row index (from 1), as a click would, without raising Click.
    void select(int index);
    void setBackColor(OleColor c);
    void setForeColor(OleColor c);
    // The face of column n (from 1): its own, or the list's.
    void setColumnFont(int column, const QFont& font) { model_.setColumnFont(column - 1, font); }
    QFont columnFont(int column) const { return model_.columnFont(column - 1).value_or(font()); }
    // Room left and right of a cell's text, in pixels: little, as the columns
    // are narrow and their widths fixed.
    static constexpr int kCellMargin = 2;
    ListModel& model() { return model_; }
    const std::vector<Twips>& columnWidths() const { return widths_; }

signals:
    void Click();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ColumnHeaderCollection;
    int selectedRow() const;

    bool pressed_ = false;
    bool pressedOnRow_ = false;
    int rowAtPress_ = -1;
    ListModel model_;
    std::vector<Twips> widths_;
};

} // namespace platform
