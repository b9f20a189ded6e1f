#ifndef HYXCIPHER_H
#define HYXCIPHER_H

#include <QByteArray>
#include <QString>
#include <QVector>

// A small symmetric cipher for values kept in the settings file. It hides
// them from a casual reader; it is not meant to withstand an attacker.
//
// Enciphered bytes: version 3, a flags byte, then a block chained by XOR with
// the key and the previous enciphered byte. The block holds one random byte,
// the integrity value (CRC-16 big-endian or SHA-1) and the payload (UTF-8 or
// its qCompress form). Text forms are Base64.
class HYXCipher
{
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };

    enum IntegrityProtectionMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };

    enum Flag { FlagCompressed = 0x01, FlagChecksum = 0x02, FlagHash = 0x04 };

    static constexpr char Version = 3;

    HYXCipher();
    explicit HYXCipher(quint64 key);

    quint64 key() const { return m_key; }
    void setKey(quint64 key);

    CompressionMode compressionMode() const { return m_compressionMode; }
    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_integrityMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_integrityMode = mode; }

    // Every failure gives an empty result.
    QByteArray encryptBytes(const QByteArray &plain) const;
    QByteArray decryptBytes(const QByteArray &cipher) const;

    // Plain texts travel as UTF-8; enciphered texts are Base64.
    QString encryptToString(const QString &plainText) const;
    QString encryptToString(const QByteArray &plain) const;
    QByteArray encryptToByteArray(const QString &plainText) const;
    QString decryptToString(const QString &cipherText) const;
    QString decryptToString(const QByteArray &cipher) const;
    QByteArray decryptToByteArray(const QString &cipherText) const;

private:
    void chain(QByteArray &block, bool enciphering) const;

    quint64 m_key = 0;
    QVector<char> m_keyBytes;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_integrityMode = ProtectionChecksum;
};

#endif
