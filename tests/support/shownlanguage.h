#ifndef SHOWNLANGUAGE_H
#define SHOWNLANGUAGE_H

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The language the screens show while it lives: the built translation of the
// code ("en", "id"). The test program is given KOVAR_LANGUAGES_DIR
// (tests/plugins/CMakeLists.txt).
class ShownLanguage
{
public:
    explicit ShownLanguage(const QString &code)
    {
        m_loaded = m_translation.load(QStringLiteral("TranslationExample_%1.qm").arg(code),
                                      QStringLiteral(KOVAR_LANGUAGES_DIR))
            && QCoreApplication::installTranslator(&m_translation);
    }
    ~ShownLanguage() { QCoreApplication::removeTranslator(&m_translation); }

    bool isLoaded() const { return m_loaded; }

private:
    Q_DISABLE_COPY(ShownLanguage)

    QTranslator m_translation;
    bool m_loaded = false;
};

#endif
