#pragma once
// What the windows ask of the desktop: message boxes, the common dialogs and the text editor,
// behind one interface. The program passes QtDialogs; tests pass ScriptedDialogs.
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class QPrinter;

namespace lintaro {

enum class MsgKind { Warning, Error, Information, Confirmation };
enum class MsgButtons { Ok, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// The caption a message box of this kind carries: "Warning", "Error", "Information", "Confirm".
QString MsgCaption(MsgKind kind);

// Message texts carry a CR as their line break; the translatable texts write their breaks as line
// feeds, which this turns into CRs.
QString CrLines(QString text);

// What a file dialog opens with, and what it returned.
struct FileDialogRequest {
    QString title;
    QStringList filters; // "MicroDVD Subtitle File (*.sub)", ...
    QString fileName;    // the name it opens with
    int filterIndex = 0; // the filter chosen at first
};
struct FileChoice {
    QString fileName;
    int filterIndex = 0;
};

struct FontChoice {
    QFont font;
    QColor color;
};

class Dialogs {
    // The texts of the message boxes and the common dialogs are translated as this class's.
    Q_DECLARE_TR_FUNCTIONS(Dialogs)

public:
    virtual ~Dialogs() = default;

    // A message box with the caption of its kind; Yes or OK is the default, Escape and the close
    // box answer Cancel, or No where there is no Cancel.
    virtual MsgAnswer message(QWidget* parent, MsgKind kind, const QString& text,
                              MsgButtons buttons) = 0;
    // The general error report: error icon, OK, the given caption.
    virtual void errorReport(QWidget* parent, const QString& caption, const QString& text) = 0;

    // nullopt when the user cancels. The open dialog returns a missing file's name as well; the
    // save dialog asks before it overwrites a file and before it creates one, and adds no
    // extension.
    virtual std::optional<FileChoice> openFile(QWidget* parent, const FileDialogRequest& r) = 0;
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& r) = 0;

    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& initial) = 0;
    // true when the user confirmed the printer setup.
    virtual bool printerSetup(QWidget* parent, QPrinter* printer) = 0;

    // Starts a text editor on the file, detached, the name passed as one argument and never
    // through a shell. Nothing is reported when no editor starts.
    virtual void startEditor(const QString& fileName) = 0;
};

} // namespace lintaro
