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
    static quint64 key();
};

#endif
