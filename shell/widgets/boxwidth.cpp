/*
 * Measures a line edit's needed width from its style and font, and sets that width as the box's
 * minimum.
 */
#include "boxwidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int BoxWidth::forText(const QLineEdit *box, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 100, box->sizeHint().height());
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    // The frame is what the style's contents rectangle leaves off a 100-pixel probe: a contents
    // rect 94 wide gives 6.
    const int frame =
        option.rect.width() - box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width();
    const QMargins margins = box->textMargins();
    // A pixel more for an advance that rounds down.
    return box->fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right() + frame + 1;
}

void BoxWidth::fitText(QLineEdit *box)
{
    box->setMinimumWidth(forText(box, box->displayText()));
}
