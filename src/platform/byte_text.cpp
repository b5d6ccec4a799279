#include "platform/byte_text.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

#include <uchardet/uchardet.h>
#include <unicode/ucsdet.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lintaro {

namespace {

// A byte that is not shown as part of a character is shown as this code unit plus the byte: a
// lone low surrogate U+DC80..U+DCFF (only bytes 0x80..0xFF ever need one). No character decodes
// to a lone surrogate and nobody can type one, so such a unit always stands for a byte that came
// from a file, and every character typed, private-use ones included, is encoded as itself.
constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kEscapeFirst = 0xDC80;
constexpr char16_t kEscapeLast = 0xDCFF;

inline bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}
inline bool IsEscape(char16_t u) {
    return u >= kEscapeFirst && u <= kEscapeLast;
}

inline bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at p (lead byte p[0] >= 0x80) and its code point,
// or 0 when the bytes there do not form one: overlong forms, surrogates, code points above
// U+10FFFF and truncated sequences are all rejected.
inline int DecodeSequence(const unsigned char* p, const unsigned char* end, char32_t& cp) {
    const unsigned char b0 = p[0];
    const std::ptrdiff_t left = end - p;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (left < 2 || !IsContinuation(p[1])) return 0;
        cp = (char32_t(b0 & 0x1F) << 6) | (p[1] & 0x3F);
        return 2;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (left < 3) return 0;
        const unsigned char b1 = p[1];
        const unsigned char lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = b0 == 0xED ? 0x9F : 0xBF;
        if (b1 < lo || b1 > hi || !IsContinuation(p[2])) return 0;
        cp = (char32_t(b0 & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | (p[2] & 0x3F);
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (left < 4) return 0;
        const unsigned char b1 = p[1];
        const unsigned char lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (b1 < lo || b1 > hi || !IsContinuation(p[2]) || !IsContinuation(p[3])) return 0;
        cp = (char32_t(b0 & 0x07) << 18) | (char32_t(b1 & 0x3F) << 12) |
             (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
        return 4;
    }
    return 0;
}

QString DecodeUtf8(std::string_view bytes) {
    // Every byte gives at most one UTF-16 unit (a four-byte sequence gives two), so the
    // result never outgrows the input.
    QString result(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    char16_t* const start = out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = b;
            ++p;
            continue;
        }
        char32_t cp = 0;
        const int len = DecodeSequence(p, end, cp);
        if (len == 0) {
            *out++ = char16_t(kEscapeBase + b);
            ++p;
        } else if (cp < 0x10000) {
            *out++ = char16_t(cp);
            p += len;
        } else {
            cp -= 0x10000;
            *out++ = char16_t(0xD800 + (cp >> 10));
            *out++ = char16_t(0xDC00 + (cp & 0x3FF));
            p += len;
        }
    }
    result.truncate(out - start);
    return result;
}

std::string EncodeUtf8(const QString& text) {
    // A UTF-16 unit never needs more than three bytes (a surrogate pair gives four for two).
    std::string result(std::size_t(text.size()) * 3, '\0');
    char* out = result.data();
    char* const start = out;
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const auto* const end = p + text.size();
    while (p < end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            *out++ = char(u);
        } else if (IsHighSurrogate(u) && p < end && IsLowSurrogate(*p)) {
            out = PutUtf8(out, 0x10000 + ((char32_t(u - 0xD800) << 10) | char32_t(*p++ - 0xDC00)));
        } else if (IsEscape(u)) {
            *out++ = char(u - kEscapeBase);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            throw CodePageError(u, QStringLiteral("UTF-8")); // a lone surrogate has no UTF-8 form
        } else {
            out = PutUtf8(out, u);
        }
    }
    result.resize(std::size_t(out - start));
    return result;
}

// ---------------------------------------------------------------------------------------------
// The code pages on offer.

struct CodePageName {
    const char* display; // as the menu shows it
    const char* qt;      // as Qt's converters know it
};

constexpr CodePageName kUtf8 = {"UTF-8", "UTF-8"};
constexpr CodePageName kEightBit[] = {
    {"Windows-1250", "windows-1250"}, {"Windows-1251", "windows-1251"},
    {"Windows-1252", "windows-1252"}, {"Windows-1253", "windows-1253"},
    {"Windows-1254", "windows-1254"}, {"Windows-1255", "windows-1255"},
    {"Windows-1256", "windows-1256"}, {"Windows-1257", "windows-1257"},
    {"Windows-1258", "windows-1258"}, {"ISO-8859-1", "ISO-8859-1"},
    {"ISO-8859-2", "ISO-8859-2"},     {"ISO-8859-5", "ISO-8859-5"},
    {"ISO-8859-7", "ISO-8859-7"},     {"ISO-8859-9", "ISO-8859-9"},
    {"ISO-8859-15", "ISO-8859-15"},   {"KOI8-R", "KOI8-R"},
};
constexpr const char* kFallback = "Windows-1252";

// An 8-bit code page as two tables, built once from Qt's converters: each byte's character, and
// each character's byte. A byte the code page leaves undefined, maps to a control character, or
// maps to a character an earlier byte already gave, is shown as its escape, so that decoding is
// always undone by encoding.
struct EightBitTable {
    QString display;
    std::array<char16_t, 256> decode{};
    std::unordered_map<char16_t, unsigned char> encode;
};

// The table for a code page, or nothing when Qt cannot convert it here or it is no 8-bit code
// page that keeps ASCII as it is.
std::unique_ptr<EightBitTable> BuildTable(const CodePageName& name) {
    QStringDecoder probe(name.qt, QStringDecoder::Flag::Stateless);
    QStringEncoder encoder(name.qt, QStringEncoder::Flag::Stateless);
    if (!probe.isValid() || !encoder.isValid()) return nullptr;
    auto table = std::make_unique<EightBitTable>();
    table->display = QString::fromLatin1(name.display);
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        // A fresh decoder for each byte: an error in one must not carry over to the next.
        QStringDecoder decoder(name.qt, QStringDecoder::Flag::Stateless);
        const QString shown = decoder.decode(QByteArrayView(&byte, 1));
        if (b < 0x80) {
            if (decoder.hasError() || shown.size() != 1 || shown[0].unicode() != b) return nullptr;
            table->decode[b] = char16_t(b);
            continue;
        }
        table->decode[b] = char16_t(kEscapeBase + b);
        if (decoder.hasError() || shown.size() != 1) continue;
        const char16_t u = shown[0].unicode();
        const bool usable =
            u >= 0xA0 && u != 0xFFFD && !(u >= 0xD800 && u <= 0xDFFF) && !table->encode.count(u);
        if (!usable) continue;
        QStringEncoder check(name.qt, QStringEncoder::Flag::Stateless);
        const QByteArray back = check.encode(shown);
        if (check.hasError() || back.size() != 1 || back[0] != byte) continue;
        table->decode[b] = u;
        table->encode.emplace(u, static_cast<unsigned char>(b));
        ++defined;
    }
    // Every 8-bit code page offered defines most of its upper half.
    return defined >= 64 ? std::move(table) : nullptr;
}

struct Registry {
    QStringList offered;
    std::vector<std::unique_ptr<EightBitTable>> tables;

    Registry() {
        offered << QString::fromLatin1(kUtf8.display);
        for (const CodePageName& name : kEightBit) {
            if (auto table = BuildTable(name)) {
                offered << table->display;
                tables.push_back(std::move(table));
            }
        }
    }
    // nullptr for UTF-8.
    const EightBitTable* find(const QString& name, bool* found) const {
        *found = true;
        if (name.compare(QLatin1String(kUtf8.display), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0)
            return nullptr;
        for (const auto& table : tables)
            if (table->display.compare(name, Qt::CaseInsensitive) == 0) return table.get();
        *found = false;
        return nullptr;
    }
};

const Registry& registry() {
    static const Registry r;
    return r;
}

// The current code page: nullptr is UTF-8.
const EightBitTable* current = nullptr;

QString DecodeEightBit(const EightBitTable& table, std::string_view bytes) {
    QString result(qsizetype(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (const char c : bytes)
        *out++ = table.decode[static_cast<unsigned char>(c)];
    return result;
}

std::string EncodeEightBit(const EightBitTable& table, const QString& text) {
    std::string result(std::size_t(text.size()), '\0');
    const auto* p = reinterpret_cast<const char16_t*>(text.constData());
    const auto* const end = p + text.size();
    char* out = result.data();
    while (p < end) {
        const char16_t u = *p++;
        if (u < 0x80) {
            *out++ = char(u);
        } else if (IsEscape(u)) { // a code page's characters are never surrogates
            *out++ = char(u - kEscapeBase);
        } else if (const auto it = table.encode.find(u); it != table.encode.end()) {
            *out++ = char(it->second);
        } else {
            char32_t c = u;
            if (u >= 0xD800 && u <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                c = 0x10000 + ((char32_t(u - 0xD800) << 10) | char32_t(*p - 0xDC00));
            throw CodePageError(c, table.display);
        }
    }
    return result;
}

// The number of leading bytes that make up the first maxChars characters.
std::size_t PrefixLength(std::string_view bytes, qsizetype maxChars, const EightBitTable* table) {
    if (table) return std::min(bytes.size(), std::size_t(std::max<qsizetype>(maxChars, 0)));
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = begin;
    const auto* const end = p + bytes.size();
    for (qsizetype n = 0; n < maxChars && p < end; ++n) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t cp = 0;
        const int len = DecodeSequence(p, end, cp);
        p += len == 0 ? 1 : len;
    }
    return std::size_t(p - begin);
}

// Position of the first byte at or above 0x80, or npos.
std::size_t FirstNonAscii(std::string_view bytes) {
    const char* const data = bytes.data();
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80) return i;
    return std::string_view::npos;
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    char32_t cp = 0;
    while (p < end) {
#if defined(__SSE2__)
        // Plain ASCII sixteen bytes at a time; the high bits of a block tell where the next
        // sequence starts.
        if (end - p >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned mask = unsigned(_mm_movemask_epi8(block));
            if (mask == 0) {
                p += 16;
                continue;
            }
            p += __builtin_ctz(mask);
        } else if (*p < 0x80) {
            ++p;
            continue;
        }
#else
        for (std::uint64_t word; end - p >= 8; p += 8) {
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL) break;
        }
        while (p < end && *p < 0x80)
            ++p;
        if (p == end) break;
#endif
        const int len = DecodeSequence(p, end, cp);
        if (len == 0) return false;
        p += len;
    }
    return true;
}

// The detector sees at most this many bytes, taken from pieces that hold non-ASCII bytes.
constexpr std::size_t kSampleBytes = 64 * 1024;
constexpr std::size_t kSampleContext = 256;

} // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// The conversions in a code page given by its table: none for UTF-8.
QString Decode(const EightBitTable* table, std::string_view bytes) {
    return table ? DecodeEightBit(*table, bytes) : DecodeUtf8(bytes);
}

std::string Encode(const EightBitTable* table, const QString& text) {
    return table ? EncodeEightBit(*table, text) : EncodeUtf8(text);
}

QString DecodePrefix(const EightBitTable* table, std::string_view bytes, qsizetype maxChars,
                     bool* cut) {
    const std::size_t length = PrefixLength(bytes, maxChars, table);
    if (cut) *cut = length < bytes.size();
    return Decode(table, bytes.substr(0, length));
}

// The table of a code page named by any spelling; an unknown name is the current code page.
const EightBitTable* TableNamed(const QString& codePage) {
    if (current && current->display == codePage) return current;
    bool found = false;
    const EightBitTable* table = registry().find(codePage, &found);
    return found ? table : current;
}

} // namespace

QString BytesToQString(std::string_view bytes) {
    return Decode(current, bytes);
}

std::string QStringToBytes(const QString& text) {
    return Encode(current, text);
}

QString BytesToQStringPrefix(std::string_view bytes, qsizetype maxChars, bool* cut) {
    return DecodePrefix(current, bytes, maxChars, cut);
}

QString BytesToQString(std::string_view bytes, const QString& codePage) {
    return Decode(TableNamed(codePage), bytes);
}

std::string QStringToBytes(const QString& text, const QString& codePage) {
    return Encode(TableNamed(codePage), text);
}

QString BytesToQStringPrefix(std::string_view bytes, qsizetype maxChars, bool* cut,
                             const QString& codePage) {
    return DecodePrefix(TableNamed(codePage), bytes, maxChars, cut);
}

QString CanonicalCodePage(const QString& name) {
    bool found = false;
    const EightBitTable* table = registry().find(name, &found);
    if (!found) return {};
    return table ? table->display : QString::fromLatin1(kUtf8.display);
}

namespace {

QString CharacterText(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

QString CodePoint(char32_t c) {
    return QString("U+%1").arg(uint(c), 4, 16, QChar('0')).toUpper();
}

} // namespace

CodePageError::CodePageError(char32_t character, const QString& codePage)
    : Error(("The character " + CodePoint(character) + " cannot be written in the code page " +
             codePage)
                .toStdString()),
      character(character), codePage(codePage) {}

QString CodePageError::message() const {
    return QCoreApplication::translate(
               "Error", "The character '%1' (%2) cannot be written in the code page %3")
        .arg(CharacterText(character), CodePoint(character), codePage);
}

const QStringList& OfferedCodePages() {
    return registry().offered;
}

QString CurrentCodePage() {
    return current ? current->display : QString::fromLatin1(kUtf8.display);
}

bool SetCodePage(const QString& name) {
    bool found = false;
    const EightBitTable* table = registry().find(name, &found);
    if (found) current = table;
    return found;
}

void CodePageDetector::addText(std::string_view text) {
    if (utf8_ && !IsValidUtf8(text)) utf8_ = false;
    // The lines that hold non-ASCII bytes, each bounded, until the sample is full.
    std::size_t from = 0;
    while (sample_.size() < kSampleBytes && from < text.size()) {
        const std::size_t first = FirstNonAscii(text.substr(from));
        if (first == std::string_view::npos) break;
        const std::size_t at = from + first;
        // From the line's start and up to its end, at most kSampleContext bytes either way.
        const std::size_t lo = std::max(from, at > kSampleContext ? at - kSampleContext : 0);
        const std::size_t lf = text.substr(lo, at - lo).rfind('\n');
        const std::size_t begin = lf == std::string_view::npos ? lo : lo + lf + 1;
        const std::size_t next = text.substr(at, kSampleContext).find('\n');
        std::size_t end =
            next == std::string_view::npos ? std::min(text.size(), at + kSampleContext) : at + next;
        end = std::min(end, begin + (kSampleBytes - sample_.size()));
        sample_.append(text.substr(begin, end - begin));
        sample_ += '\n';
        from = std::max(end, at + 1);
    }
}

namespace {

// The offered 8-bit code page a detector's name stands for.
const EightBitTable* OfferedByDetectorName(const char* name) {
    if (!name) return nullptr;
    for (const CodePageName& page : kEightBit) {
        if (qstricmp(name, page.qt) != 0) continue;
        bool found = false;
        const EightBitTable* table = registry().find(QString::fromLatin1(page.display), &found);
        return found ? table : nullptr;
    }
    return nullptr;
}

// Whether every byte of the sample is a character of the code page.
bool Explains(const EightBitTable& table, std::string_view sample) {
    return std::all_of(sample.begin(), sample.end(), [&table](char c) {
        const char16_t u = table.decode[static_cast<unsigned char>(c)];
        return !IsEscape(u);
    });
}

// The two detectors' best answers among the code pages on offer: uchardet's, then ICU's.
std::vector<const EightBitTable*> Candidates(const std::string& sample) {
    std::vector<const EightBitTable*> candidates;
    auto add = [&candidates](const char* name) {
        const EightBitTable* table = OfferedByDetectorName(name);
        if (table) candidates.push_back(table);
        return table != nullptr;
    };
    if (uchardet_t u = uchardet_new()) {
        if (uchardet_handle_data(u, sample.data(), sample.size()) == 0) {
            uchardet_data_end(u);
            add(uchardet_get_charset(u));
        }
        uchardet_delete(u);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCharsetDetector, void (*)(UCharsetDetector*)> icu(ucsdet_open(&status),
                                                                       ucsdet_close);
    ucsdet_setText(icu.get(), sample.data(), int32_t(sample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(icu.get(), &count, &status);
    for (int32_t i = 0; U_SUCCESS(status) && matches && i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        if (U_SUCCESS(status) && add(name)) break;
    }
    return candidates;
}

} // namespace

QString CodePageDetector::result() const {
    if (utf8_) return QString::fromLatin1(kUtf8.display);
    // Measured on short Central European, Cyrillic and Western samples, uchardet was right more
    // often than ICU, and ICU answered where uchardet named a code page not on offer. An answer
    // that leaves bytes of the sample undefined (an ISO-8859 page for text with bytes in
    // 0x80..0x9F, say) gives way to the next one that explains them all.
    const std::vector<const EightBitTable*> candidates = Candidates(sample_);
    for (const EightBitTable* table : candidates)
        if (Explains(*table, sample_)) return table->display;
    return candidates.empty() ? QString::fromLatin1(kFallback) : candidates.front()->display;
}

} // namespace lintaro
