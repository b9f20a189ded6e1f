#include "hyxsimpleencrypt.h"

#include "hyxcipher.h"

#include <QtGlobal>

namespace {

constexpr quint32 DefaultKeyHigh = 0x4B6F7661;
constexpr quint32 DefaultKeyLow = 0x72504F53;

} // namespace

HYXSimpleEncrypt::HYXSimpleEncrypt(QObject *parent)
    : QObject(parent)
{
}

quint64 HYXSimpleEncrypt::key()
{
    const quint64 fallback = (quint64(DefaultKeyHigh) << 32) | DefaultKeyLow;
    const QString text = qEnvironmentVariable("KOVAR_SETTINGS_KEY").trimmed();
    if (text.isEmpty())
        return fallback;

    bool ok = false;
    quint64 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toULongLong(&ok, 16);
    else
        value = text.toULongLong(&ok, 10);
    return ok ? value : fallback;
}

QString HYXSimpleEncrypt::encrypt(const QString &text)
{
    return HYXCipher(key()).encryptToString(text);
}

QString HYXSimpleEncrypt::decrypt(const QString &cipherText)
{
    return HYXCipher(key()).decryptToString(cipherText);
}
