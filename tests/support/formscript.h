#ifndef FORMSCRIPT_H
#define FORMSCRIPT_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>

// Plays the person in front of the modal forms a screen opens: each form that
// appears gets the next scripted step. A form with no step left, one its step
// left open, or one still alive a few seconds after its step (stuck in its
// exec) is cancelled and counted, so a test fails quickly instead of hanging.
class FormScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit FormScript(const QList<Step> &steps)
        : m_steps(steps)
    {
        connect(&m_timer, &QTimer::timeout, this, &FormScript::poll);
        m_timer.start(10);
    }

    int opened() const { return m_opened; }
    int unexpected() const { return m_unexpected; }

private:
    void poll()
    {
        auto dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_current || !dialog->isVisible()) {
            closeIfStuck();
            return;
        }
        m_current = dialog;
        m_handled.start();
        ++m_opened;
        if (m_steps.isEmpty()) {
            ++m_unexpected;
            dialog->reject();
            return;
        }
        m_steps.takeFirst()(dialog);
        if (dialog->isVisible()) {
            ++m_unexpected;
            dialog->reject();
        }
    }

    // The screens free a form as soon as its exec returns; one that outlives
    // its step by seconds waits in an exec nobody will end. A form hidden
    // before its exec began is shown again, so that closing it ends the exec.
    void closeIfStuck()
    {
        if (!m_current || m_handled.elapsed() < 10000)
            return;
        ++m_unexpected;
        m_handled.start();
        qWarning("a form stayed open after its step; closing it");
        m_current->show();
        m_current->reject();
    }

    QList<Step> m_steps;
    QTimer m_timer;
    QElapsedTimer m_handled;
    QPointer<QDialog> m_current;
    int m_opened = 0;
    int m_unexpected = 0;
};

#endif
