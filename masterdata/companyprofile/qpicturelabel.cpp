/*
 * Label that draws its pixmap scaled to fit and centred. setPixmap keeps a source copy and a
 * displayed copy, and each paint rescales the displayed copy from the source unless it already
 * fits against one side.
 */
#include "qpicturelabel.h"

#include <QPainter>

QPictureLabel::QPictureLabel(QWidget *parent)
    : QLabel(parent)
{
}

void QPictureLabel::setPixmap(const QPixmap &pixmap)
{
    m_source = pixmap;
    m_displayed = pixmap;
    // repaint draws at once instead of scheduling an update.
    repaint();
}

void QPictureLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_source.isNull())
        return;
    fit();
    QPainter painter(this);
    // For example, a label 300 wide showing a picture 200 wide gives x = 50.
    const int x = static_cast<int>((width() - m_displayed.width()) * 0.5);
    const int y = static_cast<int>((height() - m_displayed.height()) * 0.5);
    painter.drawPixmap(x, y, m_displayed);
}

void QPictureLabel::fit()
{
    const int labelWidth = width();
    const int labelHeight = height();
    const int pictureWidth = m_displayed.width();
    const int pictureHeight = m_displayed.height();
    const bool inside = pictureWidth <= labelWidth && pictureHeight <= labelHeight;
    // A picture that lies inside the label and touches one side already fits, so it is not
    // rescaled on every paint.
    const bool touching = pictureWidth == labelWidth || pictureHeight == labelHeight;
    if (inside && touching)
        return;
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return;
    // For example, a label of 300x200 and a picture of 600x300 give ratios 0.5 and 0.667; the
    // width ratio is smaller, so the picture is scaled to width 300, which gives 300x150.
    const double widthRatio = double(labelWidth) / pictureWidth;
    const double heightRatio = double(labelHeight) / pictureHeight;
    // Always from the source, so repeated fitting loses nothing.
    if (widthRatio < heightRatio)
        m_displayed = m_source.scaledToWidth(labelWidth, Qt::FastTransformation);
    else
        m_displayed = m_source.scaledToHeight(labelHeight, Qt::FastTransformation);
}
