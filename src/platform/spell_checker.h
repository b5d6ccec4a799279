#pragma once
// Spelling: the words of a subtitle text that are checked, the system's Hunspell dictionaries,
// and a checker that asks the chosen one about words and remembers the words ignored for the
// run. No widgets: the editor's underlines and the pass over the list sit on top of this.
#include "document/errors.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Hunspell;

namespace lintaro {

// A word in a text: its first UTF-16 unit and how many it takes.
struct WordSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const WordSpan&, const WordSpan&) = default;
};

// The words a spelling check looks at, in order, appended to `out`. Words are found at Unicode
// word boundaries ("|" always separates two); MicroDVD control codes in braces ("{y:i}",
// "{c:$0000FF}") are passed over, and a word holding a digit or no letter at all is left out.
void AppendCheckedWords(QStringView text, std::vector<WordSpan>& out);
std::vector<WordSpan> CheckedWords(QStringView text);
// The same for a text without control codes, always through Qt's boundary finder; CheckedWords
// takes a quicker scan where the text allows it (for tests, which compare the two).
std::vector<WordSpan> CheckedWordsByBoundaryFinder(QStringView text);

// One installed dictionary: its code ("sl_SI") and its two files.
struct DictionaryFile {
    QString code;
    QString affPath;
    QString dicPath;
};

// Where dictionaries are looked for: "hunspell" in each XDG data folder (the user's own first),
// then /usr/share/hunspell.
QStringList DictionaryFolders();
// Makes DictionaryFolders() give these folders instead, or the usual ones again with nullopt
// (for tests).
void OverrideDictionaryFolders(std::optional<QStringList> folders);
// The dictionaries in the folders, sorted by code; where two folders hold the same code, the
// earlier folder's is taken. Hyphenation and thesaurus files are not dictionaries.
std::vector<DictionaryFile> FindDictionaries(const QStringList& folders = DictionaryFolders());
// The language's own name and the code, "slovenščina (sl_SI)"; the code alone for a language the
// system does not know.
QString DictionaryCaption(const QString& code);
// The dictionary for a locale: the one of its language and country, else one of its language;
// empty when there is none (the C locale has none).
QString DictionaryForLocale(const std::vector<DictionaryFile>& dictionaries, const QLocale& locale);

// A Hunspell dictionary, loaded. Words go to it in the dictionary's own encoding (its .aff SET
// line: UTF-8, or an 8-bit code page such as ISO8859-2). For the GUI thread only.
class Dictionary {
public:
    // Throws Error naming the file when a file cannot be read or its encoding is not known.
    explicit Dictionary(const DictionaryFile& file);
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    const QString& code() const { return code_; }
    const std::string& encoding() const { return encoding_; }
    // Whether the dictionary accepts the word; a word its encoding cannot hold is not accepted.
    bool accepts(QStringView word) const;
    // At most `max` suggestions, the dictionary's best first.
    QStringList suggestions(QStringView word, int max) const;
    // The word in the dictionary's encoding; nullopt when that cannot hold it.
    std::optional<std::string> encode(QStringView word) const;
    QString decode(const std::string& bytes) const;
    // encode() into `out`; false when the encoding cannot hold the word.
    bool encodeInto(QStringView word, std::string& out) const;
    // The library itself, for measuring the checker against it.
    Hunspell& engine() const { return *hunspell_; }

private:
    QString code_;
    std::string encoding_;
    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    // For an 8-bit encoding: each byte's character, and each character's byte (0: none).
    std::array<char16_t, 256> toUnicode_{};
    std::vector<unsigned char> fromUnicode_;
    mutable std::string scratch_;
};

// The language chosen for spelling (or none), the dictionaries loaded so far, and the words
// ignored for the rest of the run.
class SpellChecker {
public:
    explicit SpellChecker(std::vector<DictionaryFile> installed = FindDictionaries());
    ~SpellChecker();

    const std::vector<DictionaryFile>& installed() const { return installed_; }
    // The chosen dictionary; null for none.
    const Dictionary* dictionary() const { return current_.get(); }
    // The chosen dictionary's code; empty for none.
    QString language() const;
    // Chooses a dictionary by code, or none with an empty code. A dictionary is loaded the first
    // time any checker chooses it and kept for the run. Throws Error, changing nothing, when it
    // cannot be loaded or the code is not installed.
    void setLanguage(const QString& code);

    // Whether a word is misspelt: a language is chosen, the word is not ignored and the
    // dictionary does not accept it.
    bool misspelt(QStringView word) const;
    // The misspelt words of a text, in order.
    std::vector<WordSpan> misspellings(QStringView text) const;
    std::optional<WordSpan> firstMisspelling(QStringView text) const;
    // Suggestions for a word, at most `max`; none without a language.
    QStringList suggestions(QStringView word, int max = 6) const;
    // The word is accepted for the rest of the run, in every language.
    void ignoreAll(QStringView word);

private:
    std::vector<DictionaryFile> installed_;
    std::shared_ptr<const Dictionary> current_;
    QSet<QString> ignored_;
    mutable std::vector<WordSpan> scratch_; // the words of the text being checked
};

} // namespace lintaro
