#ifndef HYXSIMPLEENCRYPT_H
#define HYXSIMPLEENCRYPT_H

#include <QObject>
#include <QString>

// Enciphers and deciphers the connection values kept in "settings.ini".
class HYXSimpleEncrypt : public QObject
{
    Q_OBJECT

public:
    explicit HYXSimpleEncrypt(QObject *parent = nullptr);

    static QString encrypt(const QString &text);
    // Empty when the text cannot be deciphered.
    static QString decrypt(const QString &cipherText);

    // KOVAR_SETTINGS_KEY (decimal or 0x-hex, 64-bit) overrides the built-in key.
    // A value that is not such a number gives no key (0) rather than the
    // built-in one; keyError() then says why.
    static quint64 key();
    // Empty when KOVAR_SETTINGS_KEY is unset or usable.
    static QString keyError();

    // Creates the settings file when it is missing and leaves it readable and
    // writable by its owner only; call it before the file is written.
    static bool protectSettingsFile(const QString &path);
};

#endif
