/*
 * Narrows the letter spacing of a control's font until its caption fits a given width. The check
 * box and radio button form works out that width from the style's metrics.
 */
#include "platform/fit_caption.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QStyle>

namespace lintaro {

void FitCaption(QWidget* control, const QString& caption, int room) {
    QFont font = control->font();
    if (QFontMetricsF(font).horizontalAdvance(caption) <= room) return;
    // Five steps at most, -0.1 to -0.5, measured anew each time: 20 letters lose about 10 pixels
    // at the end. A caption still too wide keeps the last spacing.
    for (double spacing = -0.1;
         spacing >= -0.5 && QFontMetricsF(font).horizontalAdvance(caption) > room; spacing -= 0.1)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    control->setFont(font);
}

void FitCaption(QAbstractButton* button, bool radio) {
    QStyle* style = button->style();
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                           nullptr, button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                 : QStyle::PM_CheckBoxLabelSpacing,
                           nullptr, button);
    // The button's present width counts, so size it first.
    FitCaption(button, button->text(), button->width() - indicator - 1);
}

} // namespace lintaro
