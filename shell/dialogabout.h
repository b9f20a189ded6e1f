#ifndef DIALOGABOUT_H
#define DIALOGABOUT_H

#include <QDialog>

class QEvent;

namespace Ui {
class DialogAbout;
}

// Product line, installed schema version, build time, the maker's contact
// lines and the licences of the outside components.
class DialogAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAbout(QWidget *parent = nullptr);
    ~DialogAbout() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showBuild();

    Ui::DialogAbout *ui = nullptr;
};

#endif
