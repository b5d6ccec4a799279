#include "platform/translations.h"

#include "platform/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <climits>

namespace lintaro {

namespace {

const QString kResourceDir = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("lintaro_");
const QString kQtExtraPrefix = QStringLiteral("qt_extra_");
const QString kEnglishPlurals = QStringLiteral("plurals_en");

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
    // The locale of the messages as the environment names it, in the C library's order: LC_ALL,
    // LC_MESSAGES, LANG. It is read from the environment rather than from setlocale(), which
    // answers "C" for every locale the system has not installed.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty()) messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty()) messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages.startsWith("C.") || messages == "POSIX")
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

void InstallEnglishPlurals() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<QTranslator*>(kEnglishPlurals, Qt::FindDirectChildrenOnly)) return;
    RegisterResources();
    auto* plurals = new QTranslator(app);
    plurals->setObjectName(kEnglishPlurals);
    if (!plurals->load(kEnglishPlurals, kResourceDir)) {
        delete plurals;
        return;
    }
    QCoreApplication::installTranslator(plurals);
}

int TrCount(std::size_t count) {
    return count > std::size_t(INT_MAX) ? INT_MAX : int(count);
}

Translations::Translations() = default;

Translations::~Translations() {
    remove();
}

QString Translations::install(const QStringList& languages) {
    remove();
    InstallEnglishPlurals(); // first installed, asked last
    RegisterResources();
    for (const QString& language : languages) {
        for (const QString& name : Candidates(language)) {
            auto program = std::make_unique<QTranslator>();
            if (!program->load(kPrefix + name, kResourceDir)) continue;
            // Qt's texts that Qt's own translation lacks, from the program's resources. Installed
            // first, it is asked last: where Qt's own has a text, Qt's own is shown.
            auto qtExtra = std::make_unique<QTranslator>();
            if (qtExtra->load(kQtExtraPrefix + name, kResourceDir)) {
                QCoreApplication::installTranslator(qtExtra.get());
                qtExtra_ = std::move(qtExtra);
            }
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
    if (qtExtra_) QCoreApplication::removeTranslator(qtExtra_.get());
    program_.reset();
    qt_.reset();
    qtExtra_.reset();
}

} // namespace lintaro
