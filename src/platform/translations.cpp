#include "platform/translations.h"

#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace lintaro {

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("lintaro_");

// "sl_SI.UTF-8" and "sl-SI" give "sl_SI"; "C" stays "C".
QString LocaleName(QString name) {
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// The candidates for one language, most specific first: "sl_SI", then "sl".
QStringList Candidates(const QString& language) {
    const QString name = LocaleName(language);
    QStringList out{name};
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base != name) out.append(base);
    return out;
}

} // namespace

QStringList SystemUiLanguages() {
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    const QString current = QString::fromLatin1(messages ? messages : "C");
    if (current == QLatin1String("C") || current.startsWith(QLatin1String("C.")) ||
        current == QLatin1String("POSIX"))
        return {};
    return QLocale::system().uiLanguages();
}

QStringList ProgramLanguages() {
    RegisterResources();
    QStringList out;
    const QStringList files =
        QDir(kResourceDir).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        out.append(file.mid(kPrefix.size()).chopped(3));
    return out;
}

Translations::Translations() = default;

Translations::~Translations() {
    remove();
}

QString Translations::install(const QStringList& languages) {
    remove();
    RegisterResources();
    for (const QString& language : languages) {
        for (const QString& name : Candidates(language)) {
            auto program = std::make_unique<QTranslator>();
            if (!program->load(kPrefix + name, kResourceDir)) continue;
            // Qt's own texts: "qt_sl" names qtbase_sl and the other modules where they are split
            // up, or holds them all; either loads.
            const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QStringLiteral("qt_") + name, qtDir) ||
                qt->load(QStringLiteral("qtbase_") + name, qtDir)) {
                QCoreApplication::installTranslator(qt.get());
                qt_ = std::move(qt);
            }
            QCoreApplication::installTranslator(program.get());
            program_ = std::move(program);
            return name;
        }
    }
    return {};
}

void Translations::remove() {
    if (program_) QCoreApplication::removeTranslator(program_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    program_.reset();
    qt_.reset();
}

} // namespace lintaro
