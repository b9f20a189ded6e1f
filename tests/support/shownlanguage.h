#ifndef SHOWNLANGUAGE_H
#define SHOWNLANGUAGE_H

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

// While it lives, the program shows the language as its Language menu makes
// it: the program's translation from the folder and the language's locale as
// Qt's default. Both go back when it ends, also when a test fails early.
class ShownLanguage
{
public:
    ShownLanguage(const QString &code, const QString &folder)
    {
        m_loaded = m_translation.load(QStringLiteral("TranslationExample_%1.qm").arg(code), folder);
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translation);
        QLocale::setDefault(QLocale(code));
    }
    ~ShownLanguage()
    {
        QCoreApplication::removeTranslator(&m_translation);
        QLocale::setDefault(m_before);
    }
    ShownLanguage(const ShownLanguage &) = delete;
    ShownLanguage &operator=(const ShownLanguage &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translation;
    QLocale m_before;
    bool m_loaded = false;
};

#endif
