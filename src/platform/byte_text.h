#pragma once
// Bytes to what the windows show and back, through "the code page": UTF-8 or one 8-bit code page
// for the whole program. Bytes the code page does not explain survive the trip: each becomes a
// lone low surrogate (U+DC80..U+DCFF), which no character decodes to and no one types, and turns
// back into itself, so decoding and encoding again always gives the same bytes, while every
// character typed is encoded as itself or refused.
#include "document/errors.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace lintaro {

// Writes one code point (no surrogate) as UTF-8 at out; returns the end of what it wrote.
inline char* PutUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = char(cp);
    } else if (cp < 0x800) {
        *out++ = char(0xC0 | (cp >> 6));
        *out++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = char(0xE0 | (cp >> 12));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    } else {
        *out++ = char(0xF0 | (cp >> 18));
        *out++ = char(0x80 | ((cp >> 12) & 0x3F));
        *out++ = char(0x80 | ((cp >> 6) & 0x3F));
        *out++ = char(0x80 | (cp & 0x3F));
    }
    return out;
}

// Decodes bytes in the current code page.
QString BytesToQString(std::string_view bytes);
// Encodes text in the current code page. Throws CodePageError, changing nothing, for a character
// the code page cannot hold (a lone surrogate other than a byte's, too).
std::string QStringToBytes(const QString& text);

// At most maxChars characters of the decoded bytes (an undecodable byte is one character),
// converting only those; *cut tells whether anything was left off.
QString BytesToQStringPrefix(std::string_view bytes, qsizetype maxChars, bool* cut = nullptr);

// The same in a named code page (any spelling of an offered one; another name is the current
// code page): each list shows and takes its rows in its own file's code page.
QString BytesToQString(std::string_view bytes, const QString& codePage);
std::string QStringToBytes(const QString& text, const QString& codePage);
QString BytesToQStringPrefix(std::string_view bytes, qsizetype maxChars, bool* cut,
                             const QString& codePage);
// An offered code page's display name for any spelling of it; empty for one not offered.
QString CanonicalCodePage(const QString& name);

// A character the current code page cannot hold. message() names the character and the code page.
struct CodePageError : Error {
    CodePageError(char32_t character, const QString& codePage);
    QString message() const;
    char32_t character;
    QString codePage;
};

// The code pages on offer, by their display names ("UTF-8", "Windows-1250", "ISO-8859-2",
// "KOI8-R"...): those that this system's Qt decodes, checked the first time this is asked.
const QStringList& OfferedCodePages();

// The current code page's display name; "UTF-8" until another is chosen.
QString CurrentCodePage();
// Makes an offered code page current (any spelling of its name); returns false, changing nothing,
// for a name that is not offered.
bool SetCodePage(const QString& name);

// Picks the code page for a file's bytes, given as pieces (a whole file's bytes, say, or the
// text of a line that did not parse): "UTF-8" when every piece is valid UTF-8 (plain ASCII
// included), else the offered 8-bit code page that a detector names for a bounded sample of the
// lines that hold non-ASCII bytes, else "Windows-1252".
class CodePageDetector {
public:
    // Many lines at once: checked for UTF-8 at memory speed; only lines with non-ASCII bytes,
    // up to the sample's bound, go into the sample.
    void addText(std::string_view text);
    QString result() const;

private:
    bool utf8_ = true;
    std::string sample_;
};

// Sets a code page for as long as it lives, then puts the previous one back (for tests).
class ScopedCodePage {
public:
    explicit ScopedCodePage(const QString& name) : previous_(CurrentCodePage()) {
        SetCodePage(name);
    }
    ~ScopedCodePage() { SetCodePage(previous_); }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    QString previous_;
};

} // namespace lintaro
