#ifndef MODALCATCHER_H
#define MODALCATCHER_H

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

// Answers the plug-in's modal boxes and dialogs (it links Qt only, so they do
// not go through the program's message-box helper) and records what each
// showed: its class, title and text.
class ModalCatcher
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
    };

    ModalCatcher()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    const QList<Seen> &seen() const { return m_seen; }
    int count() const { return m_seen.size(); }
    void clear() { m_seen.clear(); }

private:
    void answer()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        Seen seen {QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(), QString()};
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            seen.text = box->text();
        else if (auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtErrorMsg")))
            seen.text = text->toPlainText();
        m_seen.append(seen);
        dialog->done(QDialog::Accepted);
    }

    QTimer m_timer;
    QList<Seen> m_seen;
};

#endif
