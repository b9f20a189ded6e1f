#ifndef INTROPAGE_H
#define INTROPAGE_H

#include <QWizardPage>

namespace Ui {
class IntroPage;
}

// Page 0 of the first-run wizard: the choice between a fresh installation
// and one from a backup file.
class IntroPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit IntroPage(QWidget *parent = nullptr);
    ~IntroPage() override;

    int nextId() const override;

private:
    Ui::IntroPage *ui = nullptr;
};

#endif
