#ifndef MESSAGEBOXANSWERS_H
#define MESSAGEBOXANSWERS_H

#include "appmessagebox.h"

#include <QList>
#include <QStringList>

// Answers the program's message boxes during one test: records every box that
// would have been shown and presses the queued buttons in turn (OK, or the
// first offered button, once the queue is empty). Restores real boxes when it
// goes out of scope.
class MessageBoxAnswers
{
public:
    MessageBoxAnswers();
    ~MessageBoxAnswers();

    void queue(QMessageBox::StandardButton button);
    const QList<AppMessageBox::Shown> &shown() const { return m_shown; }
    int count() const { return m_shown.size(); }
    AppMessageBox::Shown last() const { return m_shown.isEmpty() ? AppMessageBox::Shown {} : m_shown.last(); }
    void clear() { m_shown.clear(); }
    // Every box shown, as "title: text" with the text trimmed and without
    // carriage returns.
    QStringList texts() const;

private:
    QList<AppMessageBox::Shown> m_shown;
    QList<QMessageBox::StandardButton> m_queue;
};

#endif
