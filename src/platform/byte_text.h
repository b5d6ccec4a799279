#pragma once
// Bytes to what the windows show and back. Text is shown as UTF-8; bytes that are not valid
// UTF-8 survive the trip: each becomes a private-use code point and turns back into itself.
#include <QString>

#include <string>
#include <string_view>

namespace lintaro {

QString BytesToQString(std::string_view bytes);
std::string QStringToBytes(const QString& text);

} // namespace lintaro
