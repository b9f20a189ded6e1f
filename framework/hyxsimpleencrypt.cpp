/*
 * Derives the settings key from KOVAR_SETTINGS_KEY, or from the built-in halves when it is unset,
 * and builds an HYXCipher from it for each call. keyError turns an unusable value into a message,
 * and protectSettingsFile restricts the file to its owner.
 */
#include "hyxsimpleencrypt.h"

#include "hyxcipher.h"

#include <QFile>
#include <QtGlobal>

namespace {

// key() joins the two halves as high << 32 | low.
constexpr quint32 DefaultKeyHigh = 0x4B6F7661;
constexpr quint32 DefaultKeyLow = 0x72504F53;

// The key KOVAR_SETTINGS_KEY names; 0 when it names none.
quint64 keyFromEnvironment(const QString &text)
{
    bool ok = false;
    quint64 value = 0;
    // Only a leading 0x or 0X selects base 16; any other text must be a plain decimal number.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toULongLong(&ok, 16);
    else
        value = text.toULongLong(&ok, 10);
    // A parse failure and a literal 0 both give 0, which keyError() reports as no usable key.
    return ok ? value : 0;
}

} // namespace

HYXSimpleEncrypt::HYXSimpleEncrypt(QObject *parent)
    : QObject(parent)
{
}

quint64 HYXSimpleEncrypt::key()
{
    const QString text = qEnvironmentVariable("KOVAR_SETTINGS_KEY").trimmed();
    if (text.isEmpty())
        return (quint64(DefaultKeyHigh) << 32) | DefaultKeyLow;
    return keyFromEnvironment(text);
}

QString HYXSimpleEncrypt::keyError()
{
    if (key() != 0)
        return QString();
    // The value itself is not shown: it may be the secret key mistyped.
    return tr("The settings key KOVAR_SETTINGS_KEY is not a usable number. Set it to a 64-bit number other than "
              "0, decimal or hexadecimal with 0x, or remove it to use the built-in key.");
}

bool HYXSimpleEncrypt::protectSettingsFile(const QString &path)
{
    QFile file(path);
    // An existing file is not opened, so its content stays untouched; a missing one is created
    // empty before its permissions are set.
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString HYXSimpleEncrypt::encrypt(const QString &text)
{
    return HYXCipher(key()).encryptToString(text);
}

QString HYXSimpleEncrypt::decrypt(const QString &cipherText)
{
    return HYXCipher(key()).decryptToString(cipherText);
}
