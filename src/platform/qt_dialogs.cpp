#include "platform/qt_dialogs.h"

#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/editor_launcher.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>

#include <array>

#include <sys/stat.h>

namespace lintaro {

namespace {

QMessageBox::Icon IconOf(MsgKind kind) {
    switch (kind) {
    case MsgKind::Warning:
        return QMessageBox::Warning;
    case MsgKind::Error:
        return QMessageBox::Critical;
    case MsgKind::Information:
        return QMessageBox::Information;
    case MsgKind::Confirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Gives the keyboard back once a dialog has closed: the window that had it is made the active one
// again, with the focus on the control that had it. A window manager does not always do so by
// itself when a dialog goes away.
class FocusBack {
public:
    explicit FocusBack(QWidget* parent)
        : focus_(QApplication::focusWidget()), window_(focus_   ? focus_->window()
                                                       : parent ? parent->window()
                                                                : nullptr) {}
    ~FocusBack() {
        if (!window_ || !window_->isVisible() || QApplication::activeModalWidget()) return;
        window_->raise();
        window_->activateWindow();
        if (focus_ && focus_->isVisible() && focus_->isEnabled())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusBack(const FocusBack&) = delete;
    FocusBack& operator=(const FocusBack&) = delete;

private:
    QPointer<QWidget> focus_;
    QPointer<QWidget> window_;
};

// Message texts carry CR (or CR LF) as their line breaks.
QString WithLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Shows a box with the given buttons: Yes or OK is the default, Escape and the close box answer
// Cancel, or No where there is no Cancel.
MsgAnswer ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text, MsgButtons buttons) {
    QMessageBox box(parent);
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText); // file names and subtitle lines are not markup
    box.setText(WithLineBreaks(text));

    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == MsgButtons::Ok) {
        ok = box.addButton(Dialogs::tr("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        yes = box.addButton(Dialogs::tr("&Yes"), QMessageBox::YesRole);
        no = box.addButton(Dialogs::tr("&No"), QMessageBox::NoRole);
        if (buttons == MsgButtons::YesNoCancel)
            cancel = box.addButton(Dialogs::tr("Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel ? cancel : no);
    }
    box.exec();

    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == ok && ok) return MsgAnswer::Ok;
    if (clicked == yes && yes) return MsgAnswer::Yes;
    if (clicked == no && no) return MsgAnswer::No;
    if (clicked == cancel && cancel) return MsgAnswer::Cancel;
    // Not reachable through the box itself; answer as Escape would.
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    return cancel ? MsgAnswer::Cancel : MsgAnswer::No;
}

// Whether a file of that name exists, the name's bytes that are no UTF-8 taken as themselves.
bool ExistsByBytes(const QString& name) {
    try {
        struct stat st {};
        return ::stat(QStringToBytes(name, QStringLiteral("UTF-8")).c_str(), &st) == 0 &&
               !S_ISDIR(st.st_mode);
    } catch (const CodePageError&) {
        return false;
    }
}

// The save dialog also asks before it names a file that does not exist yet; No goes back to
// the dialog. Existing files get Qt's own overwrite question.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.exists() && ExistsByBytes(files.first())) {
                // A name in bytes that are no UTF-8 (given on the command line): Qt cannot
                // spell it and does not see the file, so the overwrite question is asked here.
                const QString question =
                    Dialogs::tr("%1 already exists.\nDo you want to replace it?")
                        .arg(info.fileName());
                if (ShowBox(this, QMessageBox::Warning, windowTitle(), question,
                            MsgButtons::YesNo) != MsgAnswer::Yes)
                    return;
                QDialog::accept();
                return;
            }
            if (!info.exists() && !info.isDir() && !info.fileName().isEmpty()) {
                const QString question =
                    Dialogs::tr("%1\nThis file does not exist.\nDo you want to create it?")
                        .arg(QDir::toNativeSeparators(info.absoluteFilePath()));
                if (ShowBox(this, QMessageBox::Warning, windowTitle(), question,
                            MsgButtons::YesNo) != MsgAnswer::Yes)
                    return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<FileChoice> RunFileDialog(QFileDialog& dialog, const FileDialogRequest& r) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(r.filters);
    if (r.filterIndex >= 0 && r.filterIndex < r.filters.size())
        dialog.selectNameFilter(r.filters.at(r.filterIndex));
    if (!r.fileName.isEmpty()) {
        const QFileInfo info(r.fileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const qsizetype filter = r.filters.indexOf(dialog.selectedNameFilter());
    return FileChoice{files.first(), filter >= 0 ? int(filter) : r.filterIndex};
}

// The colours the font dialog offers, in the order of its list.
struct NamedColor {
    const char* name;
    QRgb rgb;
};
constexpr std::array<NamedColor, 16> kFontColors{{
    {QT_TRANSLATE_NOOP("Dialogs", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("Dialogs", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("Dialogs", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("Dialogs", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("Dialogs", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("Dialogs", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("Dialogs", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("Dialogs", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("Dialogs", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("Dialogs", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("Dialogs", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("Dialogs", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("Dialogs", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("Dialogs", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("Dialogs", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("Dialogs", "White"), 0xFFFFFF},
}};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(Qt::darkGray));
    painter.setBrush(QColor(color.rgb())); // opaque, as the text will show it
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// Qt's font dialog looks a font's style up by its name, and a font that names none ("Normal")
// gets the family's first style, which may be oblique or lose the bold. Hand it the face the
// font really gets instead, from a family it lists.
QFont AsListed(const QFont& font) {
    if (!font.styleName().isEmpty()) return font;
    const QFontInfo info(font);
    for (const QString& family : {font.family(), info.family()}) {
        if (!QFontDatabase::styles(family).contains(info.styleName())) continue;
        QFont listed = font;
        listed.setFamily(family);
        listed.setStyleName(info.styleName());
        return listed;
    }
    return font;
}

// Qt's font dialog, embedded, with a colour list beside its effects and the dialog's own OK and
// Cancel. The sample text shows in the chosen colour.
class FontColorDialog : public QDialog {
public:
    FontColorDialog(QWidget* parent, const FontChoice& initial)
        : QDialog(parent), fonts_(new QFontDialog(this)), colors_(new QComboBox),
          initialColor_(initial.color.isValid() ? initial.color : QColor(Qt::black)) {
        setWindowTitle(Dialogs::tr("Font"));
        setObjectName(QStringLiteral("fonti"));

        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
        fonts_->setCurrentFont(AsListed(initial.font));
        fonts_->setSizeGripEnabled(false);
        // Escape or Enter inside the embedded dialog would close only that part.
        connect(fonts_, &QDialog::rejected, this, &QDialog::reject);
        connect(fonts_, &QDialog::accepted, this, &QDialog::accept);

        colors_->setObjectName(QStringLiteral("colorBox"));
        int selected = -1;
        for (const NamedColor& c : kFontColors) {
            const QColor color = QColor::fromRgb(c.rgb);
            colors_->addItem(Swatch(color), Dialogs::tr(c.name), color);
            if (selected < 0 && initialColor_.rgb() == color.rgb()) selected = colors_->count() - 1;
        }
        if (selected < 0) {
            colors_->addItem(Swatch(initialColor_), Dialogs::tr("Custom"), initialColor_);
            selected = colors_->count() - 1;
        }
        initialIndex_ = selected;
        colors_->setCurrentIndex(selected);
        connect(colors_, &QComboBox::currentIndexChanged, this, [this] { showColor(); });

        auto* colorLabel = new QLabel(Dialogs::tr("&Color:"));
        colorLabel->setBuddy(colors_);
        const bool placed = placeBesideEffects(colorLabel);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        if (!placed) {
            auto* row = new QHBoxLayout;
            row->addWidget(colorLabel);
            row->addWidget(colors_, 1);
            layout->addLayout(row);
        }
        layout->addWidget(buttons);
        fonts_->show();

        sample_ = fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        showColor();
    }

    QFont font() const { return fonts_->currentFont(); }
    // The starting colour comes back exactly as given while its entry stays selected.
    QColor color() const {
        if (colors_->currentIndex() == initialIndex_) return initialColor_;
        return colors_->currentData().value<QColor>();
    }

private:
    // Puts the label and the list under the strike-out and underline boxes, where the font
    // dialog groups them; false when it has no such group.
    bool placeBesideEffects(QLabel* label) {
        for (QGroupBox* group : fonts_->findChildren<QGroupBox*>()) {
            auto* box = qobject_cast<QBoxLayout*>(group->layout());
            if (!box || group->findChildren<QCheckBox*>().isEmpty()) continue;
            auto* row = new QHBoxLayout;
            row->addWidget(label);
            row->addWidget(colors_, 1);
            box->addLayout(row);
            return true;
        }
        return false;
    }

    void showColor() {
        if (!sample_) return;
        QPalette palette = sample_->palette();
        palette.setColor(QPalette::Text, color());
        sample_->setPalette(palette);
    }

    QFontDialog* fonts_;
    QComboBox* colors_;
    QLineEdit* sample_ = nullptr;
    QColor initialColor_; // black when the request has none
    int initialIndex_ = 0;
};

} // namespace

MsgAnswer QtDialogs::message(QWidget* parent, MsgKind kind, const QString& text,
                             MsgButtons buttons) {
    const NormalCursorWhileAsking arrow;
    return ShowBox(parent, IconOf(kind), MsgCaption(kind), text, buttons);
}

void QtDialogs::errorReport(QWidget* parent, const QString& caption, const QString& text) {
    const NormalCursorWhileAsking arrow;
    ShowBox(parent, QMessageBox::Critical, caption, text, MsgButtons::Ok);
}

std::optional<FileChoice> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& r) {
    // Any name is returned, also that of a missing file: opening it is what fails then.
    const FocusBack focusBack(parent);
    const NormalCursorWhileAsking arrow;
    QFileDialog dialog(parent, r.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(dialog, r);
}

std::optional<FileChoice> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& r) {
    const FocusBack focusBack(parent);
    const NormalCursorWhileAsking arrow;
    SaveFileDialog dialog(parent, r.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString()); // the name is used as typed
    return RunFileDialog(dialog, r);
}

std::optional<FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontChoice& initial) {
    const FocusBack focusBack(parent);
    const NormalCursorWhileAsking arrow;
    FontColorDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FontChoice{dialog.font(), dialog.color()};
}

bool QtDialogs::printerSetup(QWidget* parent, QPrinter* printer) {
    const FocusBack focusBack(parent);
    const NormalCursorWhileAsking arrow;
    // Setting up the printer only: the printer, its paper and orientation, and the copies; the
    // listing is always printed whole, and on a printer.
    QPrintDialog dialog(printer, parent);
    dialog.setObjectName(QStringLiteral("nastaviprinter"));
    dialog.setWindowTitle(Dialogs::tr("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(Dialogs::tr("OK"));
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::startEditor(const QString& fileName) {
    // Looking up the desktop's editor reads its application entries, which can take a moment.
    const BusyCursor busy;
    StartTextEditor(fileName); // nothing is reported when no editor starts
}

} // namespace lintaro
