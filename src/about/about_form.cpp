/*
 * Builds the about window once, in its constructor, at fixed pixel positions and without a layout.
 * An outer panel holds the banner, a bevel line, the title line and an inner panel with the memo;
 * the other bevel line and the button sit directly on the window. The texts go through tr() while
 * the window is built and are not set again here, so the translations have to be installed before
 * it is created.
 */
#include "about/about_form.h"

#include "platform/resources.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lintaro {
namespace {

// The content leaves 7 pixels free at the right and bottom: the button ends at 324 + 81 = 405 of
// 412 and at 336 + 25 = 361 of 368.
constexpr int kClientWidth = 412;
constexpr int kClientHeight = 368;

// A bevel line: a sunken horizontal line along the top or bottom edge of its box.
QFrame* BevelLine(QWidget* parent, const char* name, const QRect& geometry, bool atTop) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The size has to be set before the frame rectangle, which Qt keeps as margins measured from
    // the widget's current size.
    line->setGeometry(geometry);
    // The line is drawn across the middle of the frame rectangle: a two-pixel rectangle at the
    // edge puts it there.
    line->setFrameRect(QRect(0, atTop ? 0 : geometry.height() - 2, geometry.width(), 2));
    return line;
}

} // namespace

QString Taboutform::TitleLine() {
    return tr("Lintaro 1.0 (16 December 2026) by Zivozir Ovivarav Iruzo");
}

QString Taboutform::AboutText() {
    // One paragraph each, with an empty line between them.
    static const char* const paragraphs[] = {
        QT_TR_NOOP("Lintaro 1.0, released on 16 December 2026."),
        QT_TR_NOOP("Lintaro is freeware. You may use it at home and at work, for as long as you "
                   "like and without paying anything. You may also give it to others and put it "
                   "on web sites, disks and magazine CDs, as long as it stays free, whole and "
                   "unchanged, with this text included. You may not sell it or charge money for "
                   "it."),
        QT_TR_NOOP("The program comes as it is, with no warranty of any kind. The author is not "
                   "responsible for any damage or loss that its use may cause."),
        QT_TR_NOOP("Comments, ideas and bug reports are very welcome: please write them in an "
                   "e-mail. Knowing what you use Lintaro for helps to make the next version "
                   "better."),
        QT_TR_NOOP("How to reach the author:\nZivozir Ovivarav Iruzo\nE-mail: "
                   "zivozir.iruzo@example.org"),
    };
    QStringList out;
    // QT_TR_NOOP only marks the literals for extraction; the lookup happens here, on each call, in
    // the language installed at that moment.
    for (const char* paragraph : paragraphs)
        out.append(tr(paragraph));
    return out.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
}

Taboutform::Taboutform(QWidget* parent)
    : SecondaryWindow(parent, Qt::Dialog, "aboutform", tr("About Zivozir Ovivarav Iruzo"),
                      QSize(kClientWidth, kClientHeight)) {
    // The banner is read from a ":/" resource path, so this has to come before the pixmap is
    // loaded.
    RegisterResources();

    panel1_ = LoweredPanel(this, "panel1", QRect(8, 8, 397, 321));

    PosojaNapis_ = new QLabel(panel1_);
    PosojaNapis_->setObjectName(QStringLiteral("PosojaNapis"));
    const QPixmap banner(QStringLiteral(":/banner.png"));
    PosojaNapis_->setPixmap(banner);
    PosojaNapis_->setAccessibleName(tr("Lintaro banner"));
    // A banner that fails to load still gets a box of 380 by 99, which ends at 107, above the
    // bevel line at 112.
    PosojaNapis_->setGeometry(
        QRect(QPoint(8, 8), banner.isNull() ? QSize(380, 99) : banner.size()));

    Bevel2_ = BevelLine(panel1_, "Bevel2", QRect(8, 112, 381, 9), true);

    Label1_ = new QLabel(TitleLine(), panel1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1_->font();
    bold.setBold(true);
    Label1_->setFont(bold);
    Label1_->setGeometry(8, 120, 353, 13);

    Panel2_ = LoweredPanel(panel1_, "Panel2", QRect(8, 136, 381, 177));

    Besedilo_ = ReadOnlyMemo(Panel2_, "Besedilo", QRect(8, 8, 365, 161), AboutText());

    // With atTop false the line is drawn in the last two of the 9 rows, so it starts at 352 + 7 =
    // 359.
    Bevel1_ = BevelLine(this, "Bevel1", QRect(8, 352, 305, 9), false);

    Button1_ = new QPushButton(tr("&Close"), this);
    Button1_->setObjectName(QStringLiteral("Button1"));
    Button1_->setGeometry(324, 336, 81, 25);
    Button1_->setDefault(true);
    connect(Button1_, &QPushButton::clicked, this, &Taboutform::Button1Click);
}

// Hiding keeps the window and its child widgets, so the main window can call exec() on the same
// object again.
void Taboutform::Button1Click() {
    hide();
}

} // namespace lintaro
