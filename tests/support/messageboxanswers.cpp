/*
 * For its lifetime, installs an AppMessageBox answerer that records every box and picks a button
 * for it; the destructor installs an empty answerer again.
 */
#include "messageboxanswers.h"

MessageBoxAnswers::MessageBoxAnswers()
{
    AppMessageBox::setAnswerer([this](const AppMessageBox::Shown &box) {
        m_shown.append(box);
        if (!m_queue.isEmpty())
            return m_queue.takeFirst();
        if (box.buttons & QMessageBox::Ok)
            return QMessageBox::Ok;
        // Without Ok, b doubles through the standard button flags, so the lowest flag the box
        // offers is returned.
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
            if (box.buttons & b)
                return static_cast<QMessageBox::StandardButton>(b);
        }
        return QMessageBox::NoButton;
    });
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    AppMessageBox::setAnswerer({});
}

void MessageBoxAnswers::queue(QMessageBox::StandardButton button)
{
    m_queue.append(button);
}

QStringList MessageBoxAnswers::texts() const
{
    QStringList list;
    for (const AppMessageBox::Shown &box : m_shown)
        list << box.title + QLatin1String(": ") + box.text.trimmed().remove(QLatin1Char('\r'));
    return list;
}
