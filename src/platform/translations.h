#pragma once
// The program in the user's language: Qt's own translation (the common dialogs), completed by
// the program's translation of Qt's texts that it lacks, and the program's, all chosen from the
// same list of languages. Without a translation of the program for any of them the program
// stays in English, and so do Qt's dialogs.
#include <QStringList>

#include <cstddef>
#include <memory>

class QTranslator;

namespace lintaro {

// The user's interface languages in order of preference ("sl_SI", "sl", ...), as the
// environment names them (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), whether or not the system
// has those locales installed. Empty where the messages' locale is C or POSIX, or none is set:
// then the messages stay in English whatever LANGUAGE says, as the C library's own do.
QStringList SystemUiLanguages();

// The languages the program has a translation for ("sl"), read from its resources.
QStringList ProgramLanguages();

// The English forms of the messages that count: one source text gives "%n rows" for every n, and
// English says "1 row". Installed once for the application's life, before any language's
// translation, so that a language's own forms come first; Translations::install() installs it
// too. Under the C locale, where no language is installed, the English texts come from it.
void InstallEnglishPlurals();

// The n that chooses the form of a message that counts (tr(text, nullptr, n)), held to the
// range tr() takes.
int TrCount(std::size_t count);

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
    // The program's texts; Qt's own translation; the program's translation of the texts of Qt
    // that Qt's lacks.
    std::unique_ptr<QTranslator> program_, qt_, qtExtra_;
};

} // namespace lintaro
