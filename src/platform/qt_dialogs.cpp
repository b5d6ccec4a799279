#include "platform/qt_dialogs.h"

#include "platform/editor_launcher.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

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
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        if (buttons == MsgButtons::YesNoCancel)
            cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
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

// The save dialog also asks before it names a file that does not exist yet; No goes back to
// the dialog. Existing files get Qt's own overwrite question.
class SaveFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            if (!info.exists() && !info.isDir() && !info.fileName().isEmpty()) {
                const QString question =
                    QDir::toNativeSeparators(info.absoluteFilePath()) +
                    QStringLiteral("\nThis file does not exist.\nDo you want to create it?");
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

} // namespace

MsgAnswer QtDialogs::message(QWidget* parent, MsgKind kind, const QString& text,
                             MsgButtons buttons) {
    return ShowBox(parent, IconOf(kind), MsgCaption(kind), text, buttons);
}

void QtDialogs::errorReport(QWidget* parent, const QString& caption, const QString& text) {
    ShowBox(parent, QMessageBox::Critical, caption, text, MsgButtons::Ok);
}

std::optional<FileChoice> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& r) {
    // Any name is returned, also that of a missing file: opening it is what fails then.
    QFileDialog dialog(parent, r.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return RunFileDialog(dialog, r);
}

std::optional<FileChoice> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& r) {
    SaveFileDialog dialog(parent, r.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString()); // the name is used as typed
    return RunFileDialog(dialog, r);
}

std::optional<FontChoice> QtDialogs::chooseFont(QWidget* parent, const FontChoice& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial.font, parent, QString(),
                                            QFontDialog::DontUseNativeDialog);
    if (!ok) return std::nullopt;
    return FontChoice{font, initial.color};
}

bool QtDialogs::printerSetup(QWidget* parent, QPrinter* printer) {
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::startEditor(const QString& fileName) {
    StartTextEditor(fileName); // nothing is reported when no editor starts
}

} // namespace lintaro
