/*
 * Presents a list of subtitle rows to Qt views as a read-only table with start, end and text
 * columns. The editing methods wrap each change to the list in the matching Qt notice, so attached
 * views never work from stale row counts. Cells stay bytes in the list and are turned into QString
 * only when data() is asked for them.
 */
#include "MyLintaro/subtitle_model.h"

#include "document/find_replace.h"
#include "platform/byte_text.h"

#include <algorithm>

namespace lintaro {

SubtitleModel::SubtitleModel(QObject* parent) : QAbstractTableModel(parent) {}

void SubtitleModel::append(SubtitleRow row) {
    // Read before the list grows: with 5 rows already there, the notice names row 5 as the new
    // one.
    const int n = rowCount();
    beginInsertRows({}, n, n);
    list_.append(std::move(row));
    endInsertRows();
}

void SubtitleModel::insert(std::size_t i, SubtitleRow row) {
    beginInsertRows({}, int(i), int(i));
    list_.insert(i, std::move(row));
    endInsertRows();
}

void SubtitleModel::remove(std::size_t i) {
    beginRemoveRows({}, int(i), int(i));
    list_.remove(i);
    endRemoveRows();
}

void SubtitleModel::clear() {
    // An empty list sends no reset, so whatever listens for modelReset is not run for nothing.
    if (list_.count() == 0) return;
    beginResetModel();
    list_.clear();
    endResetModel();
}

void SubtitleModel::setText(std::size_t i, std::string text) {
    list_.setText(i, std::move(text));
    const QModelIndex cell = index(int(i), 2);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void SubtitleModel::assign(std::vector<SubtitleRow> rows) {
    beginResetModel();
    list_.assign(std::move(rows));
    endResetModel();
}

// Works in steps of 32768 rows and calls progress, when given, after every step, even one that
// replaced nothing. With 70000 rows the steps begin at 0, 32768 and 65536, and the last is cut off
// at 70000. An empty list returns 0 without calling progress.
std::size_t SubtitleModel::replaceFirstInTexts(const CaselessNeedle& needle,
                                               std::string_view replacement,
                                               const std::function<void()>& progress) {
    constexpr std::size_t kRowsPerStep = std::size_t(1) << 15;
    RowsReplaced all;
    const std::size_t n = list_.count();
    for (std::size_t begin = 0; begin < n; begin += kRowsPerStep) {
        const RowsReplaced done = ReplaceFirstInRows(
            list_, begin, std::min(n, begin + kRowsPerStep), needle, replacement);
        if (done.count > 0) {
            // The first step with a hit fixes the start of the range and each later one moves its
            // end.
            if (all.count == 0) all.first = done.first;
            all.last = done.last;
            all.count += done.count;
        }
        if (progress) progress();
    }
    // A view walks every row of a change notice: one notice for the whole run, not one a step.
    if (all.count > 0)
        emit dataChanged(index(int(all.first), 2), index(int(all.last), 2), {Qt::DisplayRole});
    return all.count;
}

// A valid parent is a cell, and cells have no children; a tree view would otherwise see the whole
// table again under each row.
int SubtitleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(list_.count());
}

int SubtitleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant SubtitleModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || std::size_t(index.row()) >= list_.count())
        return {};
    const SubtitleRow& row = list_.at(std::size_t(index.row()));
    switch (index.column()) {
    case 0:
        return BytesToQString(row.start);
    case 1:
        return BytesToQString(row.end);
    default:
        return BytesToQString(row.text);
    }
}

QVariant SubtitleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const titles[] = {"Start", "End", "Text"};
    return section >= 0 && section < 3 ? QString::fromLatin1(titles[section]) : QVariant();
}

Qt::ItemFlags SubtitleModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace lintaro
