#pragma once
// The rows of one list as the list views show them: a table model over a SubtitleList.
#include "document/subtitle.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <optional>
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
    void editTexts(const std::function<bool(std::size_t, std::string_view, std::string&)>& edit);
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

    // The code page this list's rows are shown in (an offered name); a change re-shows them.
    const QString& codePage() const { return codePage_; }
    void setCodePage(const QString& name);
    const QString& detectedCodePage() const { return detected_; }
    void setDetectedCodePage(const QString& name) { detected_ = name; }
    const QString& fileName() const { return fileName_; }
    void setFileName(const QString& name) { fileName_ = name; }
    // Replaces the first occurrence of the needle in the text of every row and returns how many
    // rows changed; one change notice covers them all.
    std::size_t replaceFirstInTexts(const CaselessNeedle& needle, std::string_view replacement);

    // The first row, from row `from` to the last and then from the first, whose cell in the
    // column reads as starting with the prefix, case aside, as match() with MatchStartsWith and
    // MatchWrap finds it; nullopt where there is none. Reads the rows' bytes in the store and
    // converts only the few cells that can match.
    std::optional<std::size_t> findStartingWith(int column, const QString& prefix,
                                                std::size_t from) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    SubtitleList list_;
    QString codePage_ = QStringLiteral("UTF-8");
    QString detected_;
    QString fileName_;
};

} // namespace lintaro
