#include "tiskanje/print_form.h"

#include "document/errors.h"
#include "document/print_listing.h"
#include "platform/busy_cursor.h"
#include "platform/byte_text.h"
#include "platform/dialogs.h"
#include "platform/error_report.h"
#include "platform/fit_caption.h"
#include "platform/print_jobs.h"
#include "platform/row_progress.h"
#include "tiskanje/print_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace lintaro {

namespace {

template <class W> W* Place(W* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry) {
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    button->setAutoDefault(false); // Enter belongs to the listing
    return button;
}

// The rows of the first piece of a listing, and how long a piece may take.
constexpr std::size_t kFirstPieceRows = 2048;
constexpr std::size_t kPieceMs = 40;

} // namespace

TPrintForm::TPrintForm(Dialogs& dialogs, const SubtitleList& in, const SubtitleList& out,
                       QWidget* parent)
    : SecondaryWindow(parent, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint,
                      "PrintForm", tr("Print Subtitles..."), QSize(682, 450)),
      dialogs(dialogs), InPrint(in), OutPrint(out) {
    GroupBox1 = Place(new QGroupBox(tr("Print:"), this), "GroupBox1", {8, 8, 185, 57});
    src = Place(new QRadioButton(tr("Source Subtitles"), GroupBox1), "src", {8, 16, 113, 17});
    dst = Place(new QRadioButton(tr("Destination Subtitles"), GroupBox1), "dst", {8, 32, 129, 17});
    src->setChecked(true);

    GroupBox2 = Place(new QGroupBox(tr("Show:"), this), "GroupBox2", {200, 8, 185, 57});
    zackonc = Place(new QCheckBox(tr("Start/End Frame"), GroupBox2), "zackonc", {8, 16, 97, 17});
    bes = Place(new QCheckBox(tr("Subtitle Text"), GroupBox2), "bes", {8, 32, 97, 17});
    zackonc->setChecked(true);
    bes->setChecked(true);

    Button3 = MakeButton(this, "Button3", tr("&Setup printer..."), {392, 8, 89, 25});
    Button1 = MakeButton(this, "Button1", tr("&Print"), {488, 8, 89, 25});
    Button2 = MakeButton(this, "Button2", tr("&Close"), {584, 8, 89, 25});

    Label1 = Place(new QLabel(tr("(Use CTRL+TAB for TAB)"), this), "Label1", {552, 56, 122, 13});
    Label1->setTextFormat(Qt::PlainText);
    FitCaption(Label1, Label1->text(), Label1->width());
    FitCaption(src, true);
    FitCaption(dst, true);
    FitCaption(zackonc, false);
    FitCaption(bes, false);

    // A sunken line along the bottom edge of the bevel's box.
    Bevel1 = Place(new QFrame(this), "Bevel1", {0, 64, 681, 9});
    auto* line = new QFrame(Bevel1);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(0, 7, 681, 2);

    printtext = Place(new QPlainTextEdit(this), "printtext", {0, 72, 681, 377});
    printtext->setFrameShape(QFrame::NoFrame);
    printtext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    printtext->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    printtext->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    printtext->setTabChangesFocus(true); // Ctrl+Tab types the tab
    printtext->installEventFilter(this);
    // Named for a screen reader; the label above it tells how to type a tab.
    printtext->setAccessibleName(tr("Listing to print"));
    printtext->setAccessibleDescription(tr("(Use CTRL+TAB for TAB)"));

    // A click on the radio button already chosen changes nothing; the other one's toggles.
    for (QRadioButton* radio : {src, dst})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on) guarded(&TPrintForm::popravi);
        });
    for (QCheckBox* box : {zackonc, bes})
        connect(box, &QCheckBox::clicked, this, [this] { guarded(&TPrintForm::popravi); });
    fillTimer = new QTimer(this);
    fillTimer->setInterval(0);
    connect(fillTimer, &QTimer::timeout, this, [this] { guarded(&TPrintForm::fillPiece); });
    connect(Button1, &QPushButton::clicked, this, [this] { guarded(&TPrintForm::Button1Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { guarded(&TPrintForm::Button2Click); });
    connect(Button3, &QPushButton::clicked, this, [this] { guarded(&TPrintForm::Button3Click); });
}

TPrintForm::~TPrintForm() = default;

QString TPrintForm::JobTitle() {
    return QStringLiteral("Lintaro Subtitle");
}

void TPrintForm::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    if (!event->spontaneous()) guarded(&TPrintForm::popravi);
}

void TPrintForm::hideEvent(QHideEvent* event) {
    // Shown again, the window lists anew.
    if (!event->spontaneous()) stopFilling();
    SecondaryWindow::hideEvent(event);
}

bool TPrintForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == printtext &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress) printtext->insertPlainText(QStringLiteral("\t"));
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void TPrintForm::guarded(void (TPrintForm::*handler)()) {
    try {
        (this->*handler)();
    } catch (const std::exception& e) {
        ShowErrorReport(dialogs, this, e);
    }
}

QString TPrintForm::ListingText(const SubtitleList& list, bool frames, bool texts) {
    return ListingLines(list, 0, list.count(), frames, texts);
}

// Each row's line is turned into text as it is built, so that no second copy of the lines, in
// bytes, is made on the way.
QString TPrintForm::ListingLines(const SubtitleList& list, std::size_t from, std::size_t to,
                                 bool frames, bool texts) {
    to = std::min(to, list.count());
    if (from >= to) return {};
    qsizetype size = qsizetype(to - from); // the line ends
    for (std::size_t i = from; i < to; ++i) {
        const RowView row = list.at(i);
        size += qsizetype((frames ? row.start.size() + row.end.size() + 5 : 0) +
                          (texts ? row.text.size() : 0));
    }
    QString text;
    text.reserve(size); // text never has more units than bytes
    std::string line;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += QLatin1Char('\n');
        line.clear();
        AppendListingLine(line, list.at(i), frames, texts);
        text += BytesToQString(line);
    }
    return text;
}

void TPrintForm::popravi() {
    stopFilling();
    const SubtitleList& list = src->isChecked() ? InPrint : OutPrint;
    fillList = &list;
    fillNext = 0;
    fillFrames = zackonc->isChecked();
    fillTexts = bes->isChecked();
    // A text box takes a long listing a paragraph at a time, about as fast as it takes it whole:
    // the window shows the first rows at once and the others follow in pieces, each short
    // enough that the window keeps answering.
    pieceRows = kFirstPieceRows;
    fillBusy = std::make_unique<BusyCursor>();
    fillProgress = std::make_unique<RowProgress>(this, windowTitle(), list.count(),
                                                 QStringLiteral("ListingProgress"));
    fillPiece();
    if (fillList) fillTimer->start();
}

void TPrintForm::fillPiece() {
    if (!fillList || inPiece) return;
    inPiece = true;
    try {
        QElapsedTimer clock;
        clock.start();
        const std::size_t from = fillNext;
        const std::size_t to = std::min(fillList->count(), from + pieceRows);
        const QString lines = ListingLines(*fillList, from, to, fillFrames, fillTexts);
        if (from == 0) {
            // Set whole: the cursor and the view at the top. The pieces that follow are no
            // editing of the user's, so nothing can be undone until the listing is complete.
            printtext->setPlainText(lines);
            printtext->document()->setUndoRedoEnabled(false);
        } else {
            QTextCursor end(printtext->document());
            end.movePosition(QTextCursor::End);
            end.insertText(QLatin1Char('\n') + lines);
        }
        fillNext = to;
        const qint64 took = std::max<qint64>(1, clock.elapsed());
        pieceRows = std::clamp<std::size_t>(pieceRows * kPieceMs / std::size_t(took), 256,
                                            std::size_t(1) << 20);
        if (fillNext >= fillList->count()) {
            stopFilling();
        } else {
            fillProgress->at(fillNext & ~std::size_t(1023)); // it looks at every 1024th row
        }
    } catch (...) {
        inPiece = false;
        stopFilling();
        throw;
    }
    inPiece = false;
}

void TPrintForm::finishListing() {
    while (fillList)
        fillPiece();
}

void TPrintForm::stopFilling() {
    fillTimer->stop();
    if (!fillList) return;
    fillList = nullptr;
    printtext->document()->setUndoRedoEnabled(true);
    fillProgress.reset();
    fillBusy.reset();
}

QPrinter& TPrintForm::thePrinter() {
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

QString TPrintForm::printerToUse() const {
    if (!chosenPrinter.isEmpty()) {
        if (!QPrinterInfo::availablePrinterNames().contains(chosenPrinter))
            throw Error(QT_TRANSLATE_NOOP("Error", "Printer selected is not valid"));
        return chosenPrinter;
    }
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty())
        throw Error(QT_TRANSLATE_NOOP("Error", "There is no default printer currently selected"));
    return name;
}

void TPrintForm::Button1Click() {
    const QString name = printerToUse();
    QPrinter& p = thePrinter();
    p.setPrinterName(name);
    if (p.printerName() != name || p.outputFormat() != QPrinter::NativeFormat || !p.isValid())
        throw Error(QT_TRANSLATE_NOOP("Error", "Printer selected is not valid"));
    p.setDocName(JobTitle());
    p.setFullPage(false); // the printable area

    QProgressDialog progress(tr("Printing..."), QString(), 0, 1000, this);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0); // from the first page on, as long as the job takes
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const BusyCursor busy;

    finishListing();
    const int lastJob = LastPrintJobId();
    PrintPages(*printtext, p, [&progress](int pagesDone, double laidOut) {
        progress.setLabelText(tr("Printing page %1...").arg(pagesDone));
        progress.setValue(int(laidOut * 1000));
    });
    progress.close();
    const QString problem = PrintJobProblem(name, lastJob, JobTitle());
    if (!problem.isEmpty()) throw Error(problem.toStdString());
}

void TPrintForm::Button2Click() {
    close();
}

void TPrintForm::Button3Click() {
    QPrinter& p = thePrinter();
    // The dialog opens on the printer that Print would use, where there is one.
    QString current = chosenPrinter;
    if (current.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(current))
        current = QPrinterInfo::defaultPrinterName();
    if (!current.isEmpty()) p.setPrinterName(current);
    if (!dialogs.printerSetup(this, &p)) return;
    if (p.outputFormat() == QPrinter::NativeFormat && !p.printerName().isEmpty())
        chosenPrinter = p.printerName();
}

} // namespace lintaro
