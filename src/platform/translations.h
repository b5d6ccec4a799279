#pragma once
// The program in the user's language: Qt's own translation (the common dialogs) and the
// program's, both chosen from the same list of languages. Without a translation of the program
// for any of them the program stays in English, and so do Qt's dialogs.
#include <QStringList>

#include <memory>

class QTranslator;

namespace lintaro {

// The user's interface languages in order of preference ("sl_SI", "sl", ...). Empty under the C
// or POSIX locale: then the messages stay in English whatever LANGUAGE says, as the C library's
// own do.
QStringList SystemUiLanguages();

// The languages the program has a translation for ("sl"), read from its resources.
QStringList ProgramLanguages();

// Installs the translations for the first of the languages that the program is translated into;
// removes them again when it goes. Only one should live at a time.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language installed ("sl"), or an empty text when none of the languages has one: then
    // nothing is installed.
    QString install(const QStringList& languages);
    // Removes what install() installed.
    void remove();

private:
    std::unique_ptr<QTranslator> program_, qt_;
};

} // namespace lintaro
