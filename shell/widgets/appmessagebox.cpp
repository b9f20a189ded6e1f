/*
 * Routes every box through one show function that either hands the box's contents to a
 * process-wide answerer or runs a modal QMessageBox with the given parent; the four public kinds
 * differ only by icon.
 */
#include "appmessagebox.h"

namespace {
AppMessageBox::Answerer &answerer()
{
    // A function-local static, built on first use; an empty function means no answerer.
    static AppMessageBox::Answerer instance;
    return instance;
}
}

void AppMessageBox::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

QMessageBox::StandardButton AppMessageBox::show(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                const QString &text, QMessageBox::StandardButtons buttons)
{
    // The answerer's button is returned as is; no widget is created and the parent is not used.
    if (answerer())
        return answerer()(Shown {icon, title, text, buttons});
    QMessageBox box(icon, title, text, buttons, parent);
    // exec blocks until the box closes and returns the pressed standard button's value.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton AppMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Critical, parent, title, text, buttons);
}

QMessageBox::StandardButton AppMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Warning, parent, title, text, buttons);
}

QMessageBox::StandardButton AppMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Information, parent, title, text, buttons);
}

QMessageBox::StandardButton AppMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return show(QMessageBox::Question, parent, title, text, buttons);
}
