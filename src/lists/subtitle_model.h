#pragma once
// The rows of one list as the list views show them: a table model over a SubtitleList.
#include "document/subtitle.h"

#include <QAbstractTableModel>

#include <functional>
#include <string_view>

namespace lintaro {

class CaselessNeedle;

class SubtitleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SubtitleModel(QObject* parent = nullptr);

    const SubtitleList& list() const { return list_; }
    std::size_t count() const { return list_.count(); }
    RowView at(std::size_t i) const { return list_.at(i); }

    // Each change tells the views exactly what changed; a bulk replace is one reset.
    void append(const SubtitleRow& row);
    void insert(std::size_t i, const SubtitleRow& row);
    void remove(std::size_t i);
    // Row i becomes `row`: one changed row, no insertion or removal.
    void replace(std::size_t i, const SubtitleRow& row);
    void clear();
    void setText(std::size_t i, std::string_view text);
    // Runs edit(i, text, changed) on the subtitle text of every row; where it returns true, the
    // row's text becomes `changed`. The views hear of the changed rows once.
    void editTexts(
        const std::function<bool(std::size_t, std::string_view, std::string&)>& edit);
    void assign(const std::vector<SubtitleRow>& rows);
    // Takes over a whole list built elsewhere (a Load, an Apply).
    void adopt(SubtitleList list);
    // The undo history: a recording adds every row change made through the model to `edits`.
    void startRecording(RowEdits& edits) { list_.startRecording(edits); }
    void stopRecording() { list_.stopRecording(); }
    // Takes a record made on this list back (undo) or makes it again, telling the views of each
    // inserted and removed row and of the changed rows at once.
    void applyEdits(const RowEdits& edits, bool undo);
    // Exchanges the whole list with `other` (a whole-list step): one reset.
    void exchange(SubtitleList& other);
    // Tells the views that every cell reads differently (the code page changed); rows stay.
    void reshow();
    // Replaces the first occurrence of the needle in the text of every row and returns how many
    // rows changed; one change notice covers them all.
    std::size_t replaceFirstInTexts(const CaselessNeedle& needle, std::string_view replacement);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    SubtitleList list_;
};

} // namespace lintaro
