/*
 * Keeps the views in step with the row store by wrapping each change of list_ in the notice Qt
 * expects for it. Insertions, removals and resets are announced before the store changes and
 * closed after it, while changed cells are announced once the new bytes are in place. The store
 * holds bytes; they become text in codePage_ when a cell is read or compared, so a new code page
 * needs a repaint but no change to the rows. Edits to the subtitle text alone report column 2, and
 * scattered edits are gathered into one span from the first to the last changed row.
 */
#include "lists/subtitle_model.h"

#include "document/find_replace.h"
#include "platform/byte_text.h"

#include <algorithm>
#include <cstdint>

namespace lintaro {

namespace {

// A cell shows at most this many characters of its text, then a mark that the rest is cut; the
// column is far narrower, and converting a huge text on every paint would freeze the window.
constexpr qsizetype kCellChars = 4000;

// The mark comes on top of the limit, so a cut cell reads as up to 4000 characters plus one.
// findStartingWith relies on this same text for very long prefixes.
QString CellText(std::string_view bytes, const QString& codePage) {
    bool cut = false;
    QString text = BytesToQStringPrefix(bytes, kCellChars, &cut, codePage);
    if (cut) text += QChar(0x2026);
    return text;
}

} // namespace

SubtitleModel::SubtitleModel(QObject* parent) : QAbstractTableModel(parent) {}

// The count before the change is the new row's position: with 5 rows, the notice names row 5.
void SubtitleModel::append(const SubtitleRow& row) {
    const int n = rowCount();
    beginInsertRows({}, n, n);
    list_.append(row);
    endInsertRows();
}

void SubtitleModel::insert(std::size_t i, const SubtitleRow& row) {
    beginInsertRows({}, int(i), int(i));
    list_.insert(i, row);
    endInsertRows();
}

void SubtitleModel::remove(std::size_t i) {
    beginRemoveRows({}, int(i), int(i));
    list_.remove(i);
    endRemoveRows();
}

void SubtitleModel::replace(std::size_t i, const SubtitleRow& row) {
    list_.replace(i, row);
    emit dataChanged(index(int(i), 0), index(int(i), 2), {Qt::DisplayRole});
}

void SubtitleModel::clear() {
    if (list_.count() == 0) return;
    beginResetModel();
    list_.clear();
    endResetModel();
}

// The row number is not checked here, so i must be below count().
void SubtitleModel::setText(std::size_t i, std::string_view text) {
    list_.setText(i, text);
    const QModelIndex cell = index(int(i), 2);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

void SubtitleModel::editTexts(
    const std::function<bool(std::size_t, std::string_view, std::string&)>& edit) {
    // These starting values mean "nothing edited": first > last in a filled list. In an empty one
    // both are 0, which is why tell also checks first against the count. Edits to rows 3 and 7 of
    // 10 give one notice for rows 3 to 7, the unchanged ones between included.
    std::size_t first = list_.count(), last = 0;
    auto tell = [&] {
        if (first <= last && first < list_.count())
            emit dataChanged(index(int(first), 2), index(int(last), 2), {Qt::DisplayRole});
    };
    try {
        // One buffer serves all rows and still holds the previous row's result when edit is called
        // again, so edit must overwrite it rather than append to it.
        std::string changed;
        for (std::size_t i = 0; i < list_.count(); ++i) {
            if (!edit(i, list_.at(i).text, changed)) continue;
            list_.setText(i, changed);
            first = std::min(first, i);
            last = i;
        }
    } catch (...) {
        tell(); // the rows edited before the failure stay edited
        throw;
    }
    tell();
}

// Resets even if the list was empty and stays so, unlike clear and exchange.
void SubtitleModel::assign(const std::vector<SubtitleRow>& rows) {
    beginResetModel();
    list_.assign(rows);
    endResetModel();
}

void SubtitleModel::adopt(SubtitleList list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

std::optional<std::size_t> SubtitleModel::findStartingWith(int column, const QString& prefix,
                                                          std::size_t from) const {
    const std::size_t n = list_.count();
    if (n == 0 || column < 0 || column >= 3) return std::nullopt;
    const auto field = [this, column](std::size_t i) {
        const RowView row = list_.at(i);
        return column == 0 ? row.start : column == 1 ? row.end : row.text;
    };
    // An ASCII byte reads as itself in every code page on offer, so a cell that begins with one
    // can match only where that byte and the prefix's first character fold alike; the other
    // cells are converted as far as the prefix reaches and compared as the display text is.
    bool firstMayMatch[128];
    for (int b = 0; b < 128; ++b)
        firstMayMatch[b] = true;
    // A prefix of 4000 characters or more could reach the cut mark that CellText adds, so it is
    // compared with the full display text instead of a short conversion.
    const bool shortPrefix = prefix.size() < kCellChars;
    if (!prefix.isEmpty() && shortPrefix) {
        // A character outside the basic plane takes two QChars; they are joined first, because
        // half a pair cannot be case folded.
        const char32_t first = prefix.at(0).isHighSurrogate() && prefix.size() > 1 &&
                                       prefix.at(1).isLowSurrogate()
                                   ? QChar::surrogateToUcs4(prefix.at(0), prefix.at(1))
                                   : char32_t(prefix.at(0).unicode());
        const char32_t folded = QChar::toCaseFolded(first);
        // For a prefix starting with "A" only the entries for 'A' and 'a' stay true.
        for (int b = 0; b < 128; ++b)
            firstMayMatch[b] = QChar::toCaseFolded(char32_t(b)) == folded;
    }
    const auto matches = [&](std::string_view bytes) {
        // An empty prefix matches whatever row is tried first: `from`, or row 0 where `from` is
        // past the end.
        if (prefix.isEmpty()) return true;
        if (!shortPrefix) return CellText(bytes, codePage_).startsWith(prefix, Qt::CaseInsensitive);
        if (bytes.empty()) return false;
        const auto b = static_cast<unsigned char>(bytes.front());
        // A first byte of 128 or more says nothing about its character without the code page, so
        // such a cell goes on to the conversion.
        if (b < 128 && !firstMayMatch[b]) return false;
        return BytesToQStringPrefix(bytes, prefix.size(), nullptr, codePage_)
            .startsWith(prefix, Qt::CaseInsensitive);
    };
    // With 10 rows and from 8 the order is 8, 9, then 0 to 7. A start past the end becomes 10,
    // which leaves the first loop empty and searches from row 0.
    from = std::min(from, n);
    for (std::size_t i = from; i < n; ++i)
        if (matches(field(i))) return i;
    for (std::size_t i = 0; i < from; ++i)
        if (matches(field(i))) return i;
    return std::nullopt;
}

// Undo walks the record backwards (ops 2, 1, 0 of three), because each op's row number holds only
// for the list as it stood right after that op. Runs of changed rows are collected in first and
// last and announced together.
void SubtitleModel::applyEdits(const RowEdits& edits, bool undo) {
    const std::vector<RowEdits::Op>& ops = edits.ops();
    std::size_t first = SIZE_MAX, last = 0;
    auto tell = [&] {
        if (first != SIZE_MAX)
            emit dataChanged(index(int(first), 0), index(int(last), 2), {Qt::DisplayRole});
        first = SIZE_MAX;
        last = 0;
    };
    for (std::size_t j = 0; j < ops.size(); ++j) {
        const std::size_t k = undo ? ops.size() - 1 - j : j;
        const RowEdits::Op& op = ops[k];
        const int row = int(op.row);
        // Must run between the begin and end calls for an inserted or removed row, as it is what
        // alters the store.
        const auto take = [&] { undo ? list_.undo(edits, k) : list_.redo(edits, k); };
        if (op.kind == RowEdits::Kind::Change) {
            take();
            first = std::min(first, op.row);
            last = std::max(last, op.row);
            continue;
        }
        tell(); // the rows after an inserted or removed one change places
        // Undoing an insert takes the row out, and so does redoing a removal; the two other
        // pairings put a row in.
        if ((op.kind == RowEdits::Kind::Insert) == undo) {
            beginRemoveRows({}, row, row);
            take();
            endRemoveRows();
        } else {
            beginInsertRows({}, row, row);
            take();
            endInsertRows();
        }
    }
    // Announces the changes that no insertion or removal followed.
    tell();
}

// Afterwards `other` holds the former rows, so a second call with the same object brings them
// back. Only the rows change hands: the code page and file names stay with the model.
void SubtitleModel::exchange(SubtitleList& other) {
    // An empty list that stays empty shows nothing new: the views hear of no reset.
    if (list_.count() == 0 && other.count() == 0) {
        std::swap(list_, other);
        return;
    }
    beginResetModel();
    std::swap(list_, other);
    endResetModel();
}

QModelIndex SubtitleModel::index(int row, int column, const QModelIndex& parent) const {
    // A flat table: the views ask for every row's index when they lay the list out.
    if (parent.isValid() || row < 0 || column < 0 || column >= 3 ||
        std::size_t(row) >= list_.count())
        return {};
    return createIndex(row, column);
}

std::size_t SubtitleModel::replaceFirstInTexts(const CaselessNeedle& needle,
                                               std::string_view replacement) {
    const RowsReplaced done = ReplaceFirstInRows(list_, 0, list_.count(), needle, replacement);
    // The span may take in rows without a match; first and last are used only when some row
    // changed.
    if (done.count > 0)
        emit dataChanged(index(int(done.first), 2), index(int(done.last), 2), {Qt::DisplayRole});
    return done.count;
}

// A valid parent is a cell, and cells have no children.
int SubtitleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(list_.count());
}

int SubtitleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// Converts anew on each call and caches nothing, so a changed codePage_ shows at the next paint.
QVariant SubtitleModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || std::size_t(index.row()) >= list_.count())
        return {};
    const RowView row = list_.at(std::size_t(index.row()));
    switch (index.column()) {
    case 0:
        return CellText(row.start, codePage_);
    case 1:
        return CellText(row.end, codePage_);
    default:
        return CellText(row.text, codePage_);
    }
}

void SubtitleModel::setCodePage(const QString& name) {
    if (name == codePage_) return;
    codePage_ = name;
    reshow();
}

void SubtitleModel::reshow() {
    // Without rows the last index would be row -1, which index() turns into an invalid one.
    if (list_.count() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QVariant SubtitleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The macro only marks the titles for translation; tr() looks them up at each call, so they
    // follow the translator installed at that time.
    static const char* const titles[] = {QT_TR_NOOP("Start"), QT_TR_NOOP("End"),
                                         QT_TR_NOOP("Text")};
    return section >= 0 && section < 3 ? tr(titles[section]) : QVariant();
}

Qt::ItemFlags SubtitleModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

} // namespace lintaro
