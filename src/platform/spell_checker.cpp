/*
 * Splits text into the words to be checked and asks Hunspell whether it accepts them. "{...}"
 * codes are cut out first, then each remaining piece goes to a quick scan for Latin text or, if
 * that gives up, to Qt's boundary finder; words with a digit or without a letter are left out. A
 * Dictionary turns words into its own encoding and suggestions back. Loaded dictionaries are
 * shared for the whole run. Static and scratch buffers are reused without a lock, so calls must
 * not overlap on two threads.
 */
#include "platform/spell_checker.h"

#include "platform/byte_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <hunspell.hxx>

#include <algorithm>
#include <map>

namespace lintaro {

namespace {

// Appends the checked words of a run of text that holds no control code, by the Unicode word
// boundaries of Qt's boundary finder.
void AppendWordsByFinder(QStringView text, qsizetype from, qsizetype to,
                         std::vector<WordSpan>& out) {
    if (from >= to) return;
    const QStringView piece = text.mid(from, to - from);
    // The finder's attribute table lives in a buffer reused from text to text.
    static std::vector<unsigned char> buffer;
    // Qt needs one entry more than the text has characters. The buffer only grows.
    if (buffer.size() < std::size_t(piece.size()) + 1) buffer.resize(std::size_t(piece.size()) + 1);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, piece, buffer.data(),
                               qsizetype(buffer.size()));
    // The finder also marks the stretches between words: "it is" gives "it", " " and "is", and the
    // one without a letter falls away.
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end >= 0; end = finder.toNextBoundary()) {
        bool letter = false, digit = false;
        for (qsizetype i = start; i < end && !digit; ++i) {
            const QChar c = piece[i];
            // "|" separates words whatever the boundaries say around it.
            if (c == u'|') {
                // In a stretch "ab|cd" this puts out "ab" with length 2, and the next word starts
                // at offset 3.
                if (letter && !digit) out.push_back({from + start, i - start});
                letter = false;
                start = i + 1;
                continue;
            }
            if (c.isDigit())
                digit = true;
            else if (c.isLetter() || (c.isHighSurrogate() && i + 1 < end &&
                                      QChar::isLetter(QChar::surrogateToUcs4(c, piece[i + 1]))))
                letter = true;
        }
        if (letter && !digit) out.push_back({from + start, end - start});
        start = end;
    }
}

// The word-boundary classes of the characters the quick scan knows (UAX #29 names).
enum class Wb : unsigned char {
    Other,
    ALetter,
    Numeric,
    ExtendNumLet,
    MidNum,
    MidNumLet,
    // One such character sends the whole piece to the boundary finder.
    Unknown
};

// Judges single UTF-16 units. Surrogates and the typographic apostrophe U+2019 lie past 0x250, so
// text with them is left to the finder.
Wb WordBreakClass(char16_t c) {
    if (c < 0x80) {
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return Wb::ALetter;
        if (c >= u'0' && c <= u'9') return Wb::Numeric;
        switch (c) {
        case u'_':
            return Wb::ExtendNumLet;
        case u',':
        case u';':
        case u'.':
            return Wb::MidNum;
        case u'\'':
            return Wb::MidNumLet;
        case u'\r':
        case u'\n':
        case 0x0B:
        case 0x0C:
            return Wb::Unknown; // line rules
        default:
            return Wb::Other;
        }
    }
    // Qt's boundary finder keeps the older rules for the full stop and the colon: neither joins
    // two letters into one word ("hi.there" is two), and a full stop joins digits ("3.5").
    // Latin-1 and Latin Extended A and B: letters, and symbols that stand alone. The soft hyphen
    // (a format character), the middle dot (MidLetter) and everything beyond are left to the
    // boundary finder.
    if (c >= 0x250 || c == 0x00AD || c == 0x00B7 || c == 0x0085) return Wb::Unknown;
    // "é" (U+00E9) is a letter here, "×" (U+00D7) stands alone.
    return QChar::isLetter(c) ? Wb::ALetter : Wb::Other;
}

// The word boundaries of UAX #29 for text made only of the characters WordBreakClass knows;
// false, appending nothing, for any other text.
bool AppendWordsQuickly(QStringView text, qsizetype from, qsizetype to,
                        std::vector<WordSpan>& out) {
    // Words already put out are taken back to this mark when an unknown character turns up later.
    const std::size_t mark = out.size();
    // Positions from `to` on count as Other, so looking ahead needs no bounds check and a word
    // ends with its piece.
    auto cls = [&](qsizetype i) { return i < to ? WordBreakClass(text[i].unicode()) : Wb::Other; };
    auto isWordChar = [](Wb c) {
        return c == Wb::ALetter || c == Wb::Numeric || c == Wb::ExtendNumLet;
    };
    qsizetype i = from;
    Wb here = cls(i);
    while (i < to) {
        if (here == Wb::Unknown) {
            out.resize(mark);
            return false;
        }
        if (!isWordChar(here)) {
            here = cls(++i);
            continue;
        }
        const qsizetype start = i;
        bool letter = false, digit = false;
        Wb prev = here;
        // In "don't" the scan stands at "n", sees the apostrophe and then "t", and steps over
        // both: one word of 5. In "dogs'" no letter follows, so the word is "dogs". "hi.there"
        // gives two words, as a full stop joins only digits.
        for (;;) {
            letter = letter || prev == Wb::ALetter;
            digit = digit || prev == Wb::Numeric;
            ++i;
            const Wb next = cls(i);
            if (isWordChar(next)) {
                prev = next;
                continue;
            }
            // A letter, an apostrophe, a letter; a digit, a comma or semicolon or full stop or
            // apostrophe, a digit: one word.
            const Wb after = cls(i + 1);
            const bool letters = prev == Wb::ALetter && after == Wb::ALetter &&
                                 next == Wb::MidNumLet;
            const bool digits = prev == Wb::Numeric && after == Wb::Numeric &&
                                (next == Wb::MidNum || next == Wb::MidNumLet);
            if (letters || digits) {
                // This lands on the character after the joining mark; the ++i at the top of the
                // loop then passes it, once `letter` or `digit` has noted it.
                ++i;
                prev = after;
                continue;
            }
            here = next;
            break;
        }
        // "mp3" is dropped for its digit and "__" for having no letter.
        if (letter && !digit) out.push_back({start, i - start});
    }
    return true;
}

// Appends the checked words of a run of text that holds no control code.
void AppendWordsOfPiece(QStringView text, qsizetype from, qsizetype to,
                        std::vector<WordSpan>& out) {
    if (from >= to) return;
    // A false result has left `out` as it was, so the finder starts afresh on the same piece.
    if (!AppendWordsQuickly(text, from, to, out)) AppendWordsByFinder(text, from, to, out);
}

// Qt's name for the encoding a dictionary's SET line gives.
QByteArray QtEncodingName(const std::string& set) {
    // "ISO8859-2" becomes "ISO-8859-2" and "microsoft-cp1251" becomes "windows-1251": the prefix
    // is matched in capitals, the rest is taken from the name as given. Names that match no prefix
    // pass unchanged.
    QByteArray name = QByteArray::fromStdString(set).trimmed();
    const QByteArray upper = name.toUpper();
    if (upper.startsWith("ISO8859-")) return "ISO-8859-" + name.mid(8);
    if (upper.startsWith("MICROSOFT-CP")) return "windows-" + name.mid(12);
    if (upper.startsWith("TIS620")) return "TIS-620";
    return name;
}

bool IsUtf8Name(const std::string& set) {
    QByteArray upper = QByteArray::fromStdString(set).trimmed().toUpper();
    return upper == "UTF-8" || upper == "UTF8";
}

} // namespace

// In "ab{c}d" the pieces are [0, 2) and [5, 6), so a code also parts the word it stands in.
// Positions always refer to the whole text.
void AppendCheckedWords(QStringView text, std::vector<WordSpan>& out) {
    const qsizetype n = text.size();
    qsizetype pieceStart = 0;
    bool closingLeft = true; // whether a "}" may still follow
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] != u'{' || !closingLeft) continue;
        const qsizetype close = text.indexOf(u'}', i + 1);
        // An unclosed "{" is ordinary text. Once no "}" is left, the search is not repeated, so
        // many open braces do not cost a scan to the end each.
        if (close < 0) {
            closingLeft = false;
            continue;
        }
        AppendWordsOfPiece(text, pieceStart, i, out);
        i = close;
        pieceStart = close + 1;
    }
    AppendWordsOfPiece(text, pieceStart, n, out);
}

// Goes round both the quick scan and the cutting of "{...}" codes, so words inside codes are
// returned too.
std::vector<WordSpan> CheckedWordsByBoundaryFinder(QStringView text) {
    std::vector<WordSpan> words;
    AppendWordsByFinder(text, 0, text.size(), words);
    return words;
}

std::vector<WordSpan> CheckedWords(QStringView text) {
    std::vector<WordSpan> words;
    AppendCheckedWords(text, words);
    return words;
}

// ---- dictionaries on the system ----

namespace {
std::optional<QStringList>& FolderOverride() {
    static std::optional<QStringList> folders;
    return folders;
}
} // namespace

// No value brings back the system's folders; an empty list means that no folder is searched.
void OverrideDictionaryFolders(std::optional<QStringList> folders) {
    FolderOverride() = std::move(folders);
}

QStringList DictionaryFolders() {
    if (FolderOverride()) return *FolderOverride();
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath("hunspell");
    // Comes last because FindDictionaries() keeps the first dictionary found for a code. It is
    // often among the data locations already, hence the removal of duplicates.
    folders << "/usr/share/hunspell";
    folders.removeDuplicates();
    return folders;
}

std::vector<DictionaryFile> FindDictionaries(const QStringList& folders) {
    std::vector<DictionaryFile> found;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo& aff : dir.entryInfoList({"*.aff"}, QDir::Files | QDir::Readable)) {
            const QString code = aff.completeBaseName();
            if (code.startsWith("hyph_") || code.startsWith("th_")) continue;
            const QFileInfo dic(dir.filePath(code + ".dic"));
            // An .aff without a readable .dic is passed over without claiming its code, so a later
            // folder may still supply the pair.
            if (!dic.isFile() || !dic.isReadable()) continue;
            const bool known = std::any_of(found.begin(), found.end(),
                                           [&](const DictionaryFile& d) { return d.code == code; });
            if (!known) found.push_back({code, aff.filePath(), dic.filePath()});
        }
    }
    // The order also decides for DictionaryForLocale(): it takes the first match of a language.
    std::sort(found.begin(), found.end(),
              [](const DictionaryFile& a, const DictionaryFile& b) { return a.code < b.code; });
    return found;
}

QString DictionaryCaption(const QString& code) {
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know; the caption is then the bare
    // code.
    const QString name = locale.language() == QLocale::C ? QString() : locale.nativeLanguageName();
    return name.isEmpty() ? code : name + " (" + code + ")";
}

QString DictionaryForLocale(const std::vector<DictionaryFile>& dictionaries,
                            const QLocale& locale) {
    if (locale.language() == QLocale::C) return {};
    const QString name = locale.name(); // "sl_SI"
    const QString language = name.section(u'_', 0, 0);
    for (const DictionaryFile& d : dictionaries)
        if (d.code == name) return d.code;
    // With no exact match the language is enough: for en_US with en_AU and en_GB installed, en_AU
    // is taken as the first. The second cut handles codes such as "sr-Latn".
    for (const DictionaryFile& d : dictionaries)
        if (d.code.section(u'_', 0, 0).section(u'-', 0, 0) == language) return d.code;
    return {};
}

// ---- one dictionary ----

Dictionary::Dictionary(const DictionaryFile& file) : code_(file.code) {
    // Opened only to report the path and the system's reason; Hunspell opens the files again by
    // itself.
    for (const QString& path : {file.affPath, file.dicPath}) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QCoreApplication::translate("lintaro::SpellChecker",
                                                    "Cannot read the dictionary file '%1': %2")
                            .arg(path, f.errorString())
                            .toStdString());
    }
    hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(file.affPath).constData(),
                                           QFile::encodeName(file.dicPath).constData());
    encoding_ = hunspell_->get_dict_encoding();
    utf8_ = IsUtf8Name(encoding_);
    if (utf8_) return;
    QStringDecoder decoder(QtEncodingName(encoding_).constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        throw Error(QCoreApplication::translate(
                        "lintaro::SpellChecker",
                        "The dictionary '%1' is in an encoding this system does not know: %2")
                        .arg(file.affPath, QString::fromStdString(encoding_))
                        .toStdString());
    // One entry for each 16-bit value; 0 means that the encoding has no byte for it, which is why
    // byte 0 is left out below.
    fromUnicode_.assign(0x10000, 0);
    for (int byte = 1; byte < 256; ++byte) {
        const char c = char(byte);
        const QString ch = decoder.decode(QByteArrayView(&c, 1));
        if (ch.size() != 1 || ch[0] == QChar::ReplacementCharacter) continue;
        toUnicode_[std::size_t(byte)] = ch[0].unicode();
        // In ISO-8859-2 byte 0xE8 is "č", so fromUnicode_[0x10D] becomes 0xE8. If two bytes give
        // one character, the lower byte stays.
        if (fromUnicode_[ch[0].unicode()] == 0) fromUnicode_[ch[0].unicode()] = uchar(byte);
    }
}

Dictionary::~Dictionary() = default;

std::optional<std::string> Dictionary::encode(QStringView word) const {
    std::string out;
    if (!encodeInto(word, out)) return std::nullopt;
    return out;
}

bool Dictionary::encodeInto(QStringView word, std::string& out) const {
    out.clear();
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t c = word[i].unicode();
        if (!utf8_) {
            const unsigned char b = fromUnicode_[c];
            if (b == 0) return false;
            out.push_back(char(b));
            continue;
        }
        // A surrogate pair makes one code point and takes up two units; a lone half fails the
        // word.
        if (QChar::isSurrogate(c)) {
            if (!QChar::isHighSurrogate(c) || i + 1 >= word.size() || !word[i + 1].isLowSurrogate())
                return false;
            c = QChar::surrogateToUcs4(char16_t(c), word[++i].unicode());
        }
        char utf8[4];
        out.append(utf8, PutUtf8(utf8, c));
    }
    return true;
}

QString Dictionary::decode(const std::string& bytes) const {
    if (utf8_) return QString::fromUtf8(bytes);
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char c : bytes) {
        const char16_t u = toUnicode_[uchar(c)];
        text.append(u ? QChar(u) : QChar::ReplacementCharacter);
    }
    return text;
}

// A word that cannot be encoded is not accepted, and so counts as misspelt.
bool Dictionary::accepts(QStringView word) const {
    // One buffer for every word asked: the pass over a list asks millions.
    return encodeInto(word, scratch_) && hunspell_->spell(scratch_);
}

QStringList Dictionary::suggestions(QStringView word, int max) const {
    QStringList out;
    const auto bytes = encode(word);
    if (!bytes) return out;
    for (const std::string& s : hunspell_->suggest(*bytes)) {
        if (out.size() >= max) break;
        out << decode(s);
    }
    return out;
}

// ---- the checker ----

SpellChecker::SpellChecker(std::vector<DictionaryFile> installed)
    : installed_(std::move(installed)) {}

SpellChecker::~SpellChecker() = default;

QString SpellChecker::language() const {
    return current_ ? current_->code() : QString();
}

// If the code is unknown or the loading throws, current_ keeps the dictionary it had.
void SpellChecker::setLanguage(const QString& code) {
    if (code.isEmpty()) {
        current_ = nullptr;
        return;
    }
    const auto file = std::find_if(installed_.begin(), installed_.end(),
                                   [&](const DictionaryFile& d) { return d.code == code; });
    if (file == installed_.end())
        throw Error(
            QCoreApplication::translate("lintaro::SpellChecker", "There is no dictionary for '%1'")
                .arg(code)
                .toStdString());
    // A dictionary takes a moment to load: each is loaded once for the whole run and shared.
    static std::map<std::pair<QString, QString>, std::shared_ptr<const Dictionary>> loaded;
    // The empty slot is made before loading. If loading throws it stays null, and the next call
    // tries again.
    auto& slot = loaded[{file->affPath, file->dicPath}];
    if (!slot) slot = std::make_shared<const Dictionary>(*file);
    current_ = slot;
}

// Without a dictionary nothing is misspelt. The ignored words are looked up only after a refusal,
// which spares accepted words the copy into a QString.
bool SpellChecker::misspelt(QStringView word) const {
    if (!current_ || current_->accepts(word)) return false;
    return !ignored_.contains(word.toString());
}

std::vector<WordSpan> SpellChecker::misspellings(QStringView text) const {
    std::vector<WordSpan> out;
    if (!current_) return out;
    AppendCheckedWords(text, out);
    out.erase(
        std::remove_if(out.begin(), out.end(),
                       [&](const WordSpan& w) { return !misspelt(text.mid(w.start, w.length)); }),
        out.end());
    return out;
}

// Stops asking at the first misspelt word, though the whole text is split beforehand.
std::optional<WordSpan> SpellChecker::firstMisspelling(QStringView text) const {
    if (!current_) return std::nullopt;
    scratch_.clear();
    AppendCheckedWords(text, scratch_);
    for (const WordSpan& w : scratch_)
        if (misspelt(text.mid(w.start, w.length))) return w;
    return std::nullopt;
}

QStringList SpellChecker::suggestions(QStringView word, int max) const {
    return current_ ? current_->suggestions(word, max) : QStringList();
}

// Kept when the language changes, because setLanguage() leaves ignored_ alone.
void SpellChecker::ignoreAll(QStringView word) {
    ignored_.insert(word.toString());
}

} // namespace lintaro
