#ifndef APPLANGUAGE_H
#define APPLANGUAGE_H

#include <QString>
#include <QStringList>

class QDate;
class QDateTime;
class QWidget;

// The language the whole program shows: the translators of its own texts and
// of Qt's, installed once for every window, and the user's choice kept in the
// settings file so that the next start shows the same language.
class AppLanguage
{
public:
    // The program's folder followed by "/languages".
    static QString folder();
    // The codes of the translations in the folder ("TranslationExample_<code>.qm"),
    // in the order of their file names.
    static QStringList available();
    // The code in force; empty until a language is applied.
    static QString current();
    // The language of the program's own texts. A few of them are Indonesian
    // words, which only its translation shows in English.
    static QString sourceLanguage();

    // Installs the program's and Qt's translations of the code from the
    // folder and makes its locale the default, also of the windows already
    // open and everything in them (their dates name the months in the new
    // language). False, doing nothing, when the code is already in force.
    static bool apply(const QString &code);
    // True while apply hands the new locale to the open windows: the
    // locale-change events they then receive are not the system's.
    static bool handingOverLocale();
    // Back to the source texts and the system locale.
    static void clear();
    // Applies the code when its translation is in the folder.
    static bool applyInstalled(const QString &code);

    // The choice kept in the settings file; empty when none is kept.
    static QString stored(const QString &settingsPath);
    static void store(const QString &settingsPath, const QString &code);
    // Applies the kept choice when its translation is installed; the start
    // runs this before it shows its first window.
    static bool applyStored(const QString &settingsPath);

    // The date or time in the format given, its month and day names in the
    // language shown (Qt's default locale, which apply sets): "15 Des 2026"
    // in Indonesian, whatever locale gives the restaurant's money.
    static QString dateText(const QDate &date, const QString &format);
    static QString dateText(const QDateTime &time, const QString &format);
    // The same read back; invalid when the text is no date in the format.
    static QDateTime readDateText(const QString &text, const QString &format);

    // Makes the item views under root ask their models for the header texts
    // again, which the models translate when asked.
    static void refreshHeaders(QWidget *root);
};

#endif
