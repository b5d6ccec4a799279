#include "platform/byte_text.h"

#include <cstddef>

namespace lintaro {

namespace {

// A byte that is not shown as part of a character is shown as this code point plus the byte;
// only bytes 0x80..0xFF ever need it, so the range used is U+F780..U+F7FF.
constexpr char16_t kEscapeBase = 0xF700;
constexpr char16_t kEscapeFirst = 0xF780;
constexpr char16_t kEscapeLast = 0xF7FF;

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

} // namespace

QString BytesToQString(std::string_view bytes) {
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
        } else if (cp >= kEscapeFirst && cp <= kEscapeLast) {
            // The bytes of a real U+F780..U+F7FF would read back as escapes: escape them too.
            for (int i = 0; i < len; ++i)
                *out++ = char16_t(kEscapeBase + p[i]);
            p += len;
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

std::string QStringToBytes(const QString& text) {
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
        } else if (u >= kEscapeFirst && u <= kEscapeLast) {
            *out++ = char(u - kEscapeBase);
        } else if (u >= 0xD800 && u <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            out = PutUtf8(out, 0x10000 + ((char32_t(u - 0xD800) << 10) | char32_t(*p++ - 0xDC00)));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out = PutUtf8(out, 0xFFFD); // a lone surrogate has no UTF-8 form
        } else {
            out = PutUtf8(out, u);
        }
    }
    result.resize(std::size_t(out - start));
    return result;
}

} // namespace lintaro
