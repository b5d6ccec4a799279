// The pieces of Qt that the program shows speak each language the program is translated into:
// the open and save dialogs, the font dialog, the printer set-up, the context menus of the
// subtitle editor and of the edit fields, and the message boxes. Each is opened as a user opens
// it, with the real dialogs, once in English and once in each language; a text that reads the
// same in both and that no translation had when it was asked for is one the user cannot read.
#include "MyLintaro/app_windows.h"
#include "MyLintaro/form1.h"
#include "platform/qt_dialogs.h"
#include "platform/translations.h"
#include "tiskanje/print_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace lintaro {
namespace {

// What one opened piece shows: each text with where it stands.
using Texts = std::map<QString, QString>; // text -> where

void Add(Texts& out, const QString& where, QString text) {
    text = text.trimmed();
    if (!text.isEmpty()) out.emplace(text, where);
}

void CollectMenu(Texts& out, const QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        Add(out, QStringLiteral("menu item"), a->text());
        if (a->menu()) CollectMenu(out, a->menu());
    }
}

// Every text a widget and its children show or can show: captions, titles, tool tips,
// placeholder texts, the items of lists and boxes, column titles, menus.
void Collect(Texts& out, QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        const QString where = QStringLiteral("%1 %2").arg(
            QLatin1String(w->metaObject()->className()), w->objectName());
        if (w->isWindow()) Add(out, where + QStringLiteral(" title"), w->windowTitle());
        Add(out, where + QStringLiteral(" tool tip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) Add(out, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(out, where, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) Add(out, where, group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) Add(out, where, edit->placeholderText());
        if (auto* menu = qobject_cast<QMenu*>(w)) CollectMenu(out, menu);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                Add(out, where, combo->itemText(i));
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                Add(out, where, tabs->tabText(i));
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                Add(out, where + QStringLiteral(" column"),
                    model->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                    Add(out, where + QStringLiteral(" item"),
                        model->index(r, c, view->rootIndex()).data().toString());
            }
        }
        for (QAction* a : w->actions()) {
            Add(out, where + QStringLiteral(" action"), a->text());
            Add(out, where + QStringLiteral(" action tip"), a->toolTip());
        }
    }
}

// Runs act on the first modal window or pop-up menu that shows, from inside the call that shows
// it; gives up after some seconds.
void WhenShown(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, act] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown) shown = QApplication::activeModalWidget();
        if (!shown && !deadline->hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (shown)
            act(shown);
        else
            ADD_FAILURE() << "nothing showed";
    });
    timer->start(10);
}

// Collects what a modal window or menu shows while run() shows it, then closes it.
Texts WhileShown(const std::function<void()>& run,
                 const std::function<void(QWidget*)>& prepare = {}) {
    Texts texts;
    WhenShown([&](QWidget* shown) {
        if (prepare) prepare(shown);
        Collect(texts, shown);
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->reject();
        else
            shown->close();
    });
    run();
    return texts;
}

// Collects what the context menu that open() pops up over the widget shows, then closes it.
Texts PoppedUp(QWidget* owner, const std::function<void()>& open) {
    open();
    Texts texts;
    const QList<QMenu*> menus = owner->findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        if (!menu->isVisible()) continue;
        Collect(texts, menu);
        menu->close();
    }
    if (texts.empty()) ADD_FAILURE() << "no context menu";
    return texts;
}

// The file dialog's list fills from a thread of its own: waits for its rows.
void WaitForFiles(QWidget* shown) {
    auto* dialog = qobject_cast<QFileDialog*>(shown);
    ASSERT_NE(dialog, nullptr);
    for (auto* view : dialog->findChildren<QAbstractItemView*>(QStringLiteral("listView")))
        // A folder without entries is fine too: then the wait only runs out.
        static_cast<void>(
            QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) > 0; }));
}

// Hears each text that no other translation has: installed before the others, it is asked last.
class MissedTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source && *source) missed.insert(QString::fromUtf8(source), QString::fromUtf8(context));
        return {};
    }
    // Whether a shown text is one of them: as it stands, or before the key that a menu item
    // shows after a tab.
    bool has(const QString& shown) const {
        return missed.contains(shown) || missed.contains(shown.section(QLatin1Char('\t'), 0, 0));
    }
    QString contextOf(const QString& shown) const {
        return missed.value(shown, missed.value(shown.section(QLatin1Char('\t'), 0, 0)));
    }

    mutable QHash<QString, QString> missed; // source -> context
};

// The program's windows, with the real dialogs, opened in the working folder given, which holds
// one folder and one file without a type.
class Pieces {
public:
    explicit Pieces(const QString& language) {
        QCoreApplication::installTranslator(&missed);
        if (!language.isEmpty()) {
            EXPECT_EQ(translations.install({language}), language);
        }
        QLocale::setDefault(QLocale::c());
        windows = CreateWindows(dialogs);
    }
    ~Pieces() {
        delete windows.Form1;
        translations.remove();
        QCoreApplication::removeTranslator(&missed);
        QLocale::setDefault(QLocale::system());
    }

    // Each piece of Qt the program shows, by what the user does to open it.
    std::map<QString, Texts> open() {
        TForm1* form = windows.Form1;
        std::map<QString, Texts> pieces;
        const auto trigger = [form](const char* name) {
            return [form, name] { form->findChild<QAction*>(QLatin1String(name))->trigger(); };
        };
        pieces["File > Load"] = WhileShown(trigger("LoadfromFile1"), WaitForFiles);
        pieces["File > Save"] = WhileShown(trigger("SavetoFile1"), WaitForFiles);
        pieces["View > list font"] = WhileShown(trigger("SetSourceDestinationwindowFont1"));
        pieces["View > editor font"] = WhileShown(trigger("SetEditingSubtitlefont1"));
        pieces["message box"] = WhileShown(trigger("OpenInputFileinNotepad1"));
        auto* printer = windows.PrintForm->findChild<QAbstractButton*>(QStringLiteral("Button3"));
        Texts& properties = pieces["print window > Printer > Properties"];
        pieces["print window > Printer"] =
            WhileShown([printer] { printer->click(); },
                       [&properties](QWidget* setup) {
                           auto* button =
                               setup->findChild<QPushButton*>(QStringLiteral("properties"));
                           ASSERT_TRUE(button && button->isEnabled());
                           properties = WhileShown([button] { button->click(); });
                       });

        // The context menus of the subtitle editor and of an edit field, as a right click opens
        // them.
        auto* editor = form->findChild<QTextEdit*>(QStringLiteral("Besedilo"));
        editor->setPlainText(QStringLiteral("text"));
        editor->selectAll();
        pieces["subtitle editor's context menu"] =
            PoppedUp(editor, [editor] { emit editor->customContextMenuRequested(QPoint(2, 2)); });
        auto* field = form->findChild<QLineEdit*>(QStringLiteral("zac"));
        field->setText(QStringLiteral("10"));
        field->selectAll();
        pieces["edit field's context menu"] = PoppedUp(field, [field] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    field->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(field, &event);
        });
        return pieces;
    }

    MissedTexts missed;
    Translations translations;
    QtDialogs dialogs;
    AppWindows windows{};
};

TEST(QtTexts, EveryPieceOfQtTheProgramShowsIsTranslated) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("subtitles")));
    QFile file(folder.filePath(QStringLiteral("notes")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    std::map<QString, Texts> english;
    {
        Pieces pieces{QString()};
        english = pieces.open();
    }
    for (const QString& language : ProgramLanguages()) {
        SCOPED_TRACE(language.toStdString());
        Pieces pieces{language};
        const std::map<QString, Texts> translated = pieces.open();
        QStringList untranslated;
        for (const auto& [piece, texts] : translated) {
            EXPECT_FALSE(texts.empty()) << piece.toStdString();
            const Texts& before = english[piece];
            for (const auto& [text, where] : texts)
                if (before.count(text) && pieces.missed.has(text))
                    untranslated << QStringLiteral("%1: %2: [%3] '%4'")
                                        .arg(piece, where, pieces.missed.contextOf(text), text);
        }
        EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
    }
    QDir::setCurrent(saved);
}

} // namespace
} // namespace lintaro
