#ifndef QPICTURELABEL_H
#define QPICTURELABEL_H

#include <QLabel>
#include <QPixmap>

class QPaintEvent;
class QWidget;

// A label that fits its picture into its own size, keeping the aspect ratio,
// and centres it.
class QPictureLabel : public QLabel
{
public:
    explicit QPictureLabel(QWidget *parent = nullptr);

    // Hides QLabel's own: the label draws the fitted picture itself.
    void setPixmap(const QPixmap &pixmap);

    // The picture as last drawn, after fitting.
    QPixmap displayedPixmap() const { return m_displayed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fit();

    QPixmap m_source;
    QPixmap m_displayed;
};

#endif
