#pragma once
// The print window: shows either subtitle list as a plain listing and prints it. Created hidden
// at start-up and shown modally; closing it only hides it, and its choices stay for the next
// opening.
#include "platform/secondary_window.h"

#include <QString>

#include <cstddef>
#include <memory>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lintaro {

class BusyCursor;
class Dialogs;
class RowProgress;
class SubtitleList;

class TPrintForm : public SecondaryWindow {
    Q_OBJECT
public:
    // in and out are the main window's source and destination lists, read each time the window
    // is shown; they and dialogs outlive the window.
    TPrintForm(Dialogs& dialogs, const SubtitleList& in, const SubtitleList& out,
               QWidget* parent = nullptr);
    ~TPrintForm() override;

    // The title every print job carries.
    static QString JobTitle();
    // The listing of list as the window shows it: the rows' lines joined by "\n".
    static QString ListingText(const SubtitleList& list, bool frames, bool texts);
    // The lines of rows from to to (not included), joined by "\n".
    static QString ListingLines(const SubtitleList& list, std::size_t from, std::size_t to,
                                bool frames, bool texts);

    // Whether the listing holds every row; a long one is filled in pieces after the window
    // shows, with a progress dialog once it has taken a second.
    bool listingComplete() const { return fillList == nullptr; }
    // Fills the rest of the listing now.
    void finishListing();

public slots:
    // Rebuilds the listing from the chosen list and fields; any editing in it is lost.
    void popravi();
    // Prints the listing on the printer chosen for the program.
    void Button1Click();
    void Button2Click();
    // The printer-setup dialog; a confirmed choice serves every later print of the run.
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void guarded(void (TPrintForm::*handler)());
    QPrinter& thePrinter();
    // The name of the printer to print on; throws Error when there is none that can print.
    QString printerToUse() const;
    // Adds the next piece of the listing; the last piece ends the filling.
    void fillPiece();
    void stopFilling();

    Dialogs& dialogs;
    const SubtitleList& InPrint;
    const SubtitleList& OutPrint;
    std::unique_ptr<QPrinter> printer; // made at the first setup or print
    QString chosenPrinter;             // empty until the user confirms a printer setup

    // The listing being filled: its list (null once complete), the next row, the fields shown.
    const SubtitleList* fillList = nullptr;
    std::size_t fillNext = 0;
    bool fillFrames = true, fillTexts = true;
    std::size_t pieceRows = 0; // rows a piece takes, fitted to the time a piece may take
    bool inPiece = false;
    QTimer* fillTimer = nullptr;
    std::unique_ptr<RowProgress> fillProgress;
    std::unique_ptr<BusyCursor> fillBusy;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QRadioButton *src = nullptr, *dst = nullptr;
    QCheckBox *zackonc = nullptr, *bes = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPlainTextEdit* printtext = nullptr;
};

} // namespace lintaro
