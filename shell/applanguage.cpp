/*
 * Switches the language of the running program. One shared state holds the two translators, the
 * code in force and a flag raised while open windows take the new locale. apply sets the default
 * locale, hands it to the top-level windows, then loads both translators from the languages
 * folder; clear undoes all three. The chosen code is kept under one key of an INI settings file,
 * which applyStored reads at start. The date helpers build a default QLocale at each call, so they
 * follow whatever apply or clear set last.
 */
#include "applanguage.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace {

const QString kLanguageKey = QStringLiteral("language");

// QPointer turns null if a translator is deleted, so install then makes a new one instead of using
// a dangling pointer.
struct Translations
{
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    QString current;
    // Raised only for the duration of handOverLocale, which handingOverLocale reports.
    bool handingOver = false;
};

Translations &translations()
{
    static Translations state;
    return state;
}

// With "*" as the code this gives the pattern available lists the folder with.
QString programFile(const QString &code)
{
    return QStringLiteral("TranslationExample_%1.qm").arg(code);
}

// The translators belong to the application object, so that they outlive
// every window that shows their texts.
void install(QPointer<QTranslator> &translator, const QString &fileName)
{
    // Created on first use and reused for every later language.
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    // Removed before loading so that a load that fails leaves no translation of the previous
    // language installed.
    QCoreApplication::removeTranslator(translator);
    // When the file is missing the translator stays out, and those texts show in the source
    // language, while current still names the code.
    if (translator->load(QDir(AppLanguage::folder()).absoluteFilePath(fileName)))
        QCoreApplication::installTranslator(translator);
}

void remove(QPointer<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator);
}

// A widget keeps the locale it was made with; a window that follows the
// default (none of ours sets its own) takes the new one again and hands it
// to everything in it that follows it.
void handOverLocale(bool &handingOver)
{
    // A program without QApplication has no widgets to hand the locale to.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    handingOver = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // Windows given their own locale keep it; unsetLocale makes the others follow the default
        // and pass it down to their children.
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    }
    handingOver = false;
}

}

QString AppLanguage::folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages");
}

QStringList AppLanguage::available()
{
    QStringList codes;
    const QStringList files = QDir(folder()).entryList(QStringList {programFile(QStringLiteral("*"))});
    for (const QString &file : files) {
        // Between the first "_" and the last ".": a code may hold a "_" itself.
        QString code = file.left(file.lastIndexOf(QLatin1Char('.')));
        code.remove(0, code.indexOf(QLatin1Char('_')) + 1);
        codes.append(code);
    }
    return codes;
}

QString AppLanguage::current()
{
    return translations().current;
}

QString AppLanguage::sourceLanguage()
{
    return QStringLiteral("en");
}

bool AppLanguage::apply(const QString &code)
{
    Translations &state = translations();
    // Nothing is reinstalled for the code in force; an empty code before any apply also returns
    // false here.
    if (code == state.current)
        return false;
    state.current = code;
    // The default is set before the windows are handed it, and the translators, which send
    // language-change events, come last so that widgets retranslating see the new locale.
    QLocale::setDefault(QLocale(code));
    handOverLocale(state.handingOver);
    install(state.program, programFile(code));
    install(state.qt, QStringLiteral("qt_%1.qm").arg(code));
    return true;
}

bool AppLanguage::handingOverLocale()
{
    return translations().handingOver;
}

void AppLanguage::clear()
{
    Translations &state = translations();
    remove(state.program);
    remove(state.qt);
    state.current.clear();
    // The windows get the system locale back the same way apply hands over a new one.
    QLocale::setDefault(QLocale::system());
    handOverLocale(state.handingOver);
}

QString AppLanguage::stored(const QString &settingsPath)
{
    // An empty path gives no stored choice, without touching QSettings.
    if (settingsPath.isEmpty())
        return QString();
    return QSettings(settingsPath, QSettings::IniFormat).value(kLanguageKey).toString();
}

void AppLanguage::store(const QString &settingsPath, const QString &code)
{
    // Never creates the file: its presence tells the start the program is set up.
    if (settingsPath.isEmpty() || !QFileInfo(settingsPath).isFile())
        return;
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(kLanguageKey, code);
    settings.sync();
}

bool AppLanguage::applyInstalled(const QString &code)
{
    // Only the program's file is checked; the Qt file for the code may be absent without stopping
    // it.
    if (code.isEmpty() || !QFileInfo::exists(QDir(folder()).absoluteFilePath(programFile(code))))
        return false;
    // apply's result is ignored, so a code already in force still counts as applied.
    apply(code);
    return true;
}

bool AppLanguage::applyStored(const QString &settingsPath)
{
    return applyInstalled(stored(settingsPath));
}

QString AppLanguage::dateText(const QDate &date, const QString &format)
{
    return QLocale().toString(date, format);
}

QString AppLanguage::dateText(const QDateTime &time, const QString &format)
{
    return QLocale().toString(time, format);
}

QDateTime AppLanguage::readDateText(const QString &text, const QString &format)
{
    return QLocale().toDateTime(text, format);
}

void AppLanguage::refreshHeaders(QWidget *root)
{
    if (!root)
        return;
    const QList<QHeaderView *> headers = root->findChildren<QHeaderView *>();
    for (QHeaderView *header : headers) {
        // An empty header is skipped, since its last section would be -1.
        if (header->count() > 0)
            header->headerDataChanged(header->orientation(), 0, header->count() - 1);
    }
}
