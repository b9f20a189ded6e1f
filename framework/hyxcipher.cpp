/*
 * Implements the settings-value cipher. encryptBytes may compress the plain bytes and puts an
 * integrity value over the payload in front of them. It then adds one random byte ahead of that
 * and XOR-chains the block with the eight key bytes and the previous enciphered byte. Last come
 * the version and flags bytes. decryptBytes undoes the chain, drops the random byte, checks the
 * integrity value the flags name and uncompresses when flagged, giving an empty result on any
 * failure. The string forms wrap these with UTF-8 and strict Base64.
 */
#include "hyxcipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtGlobal>

namespace {

constexpr int ChecksumSize = 2;
constexpr int HashSize = 20;
constexpr int HeaderSize = 2;
// zlib never expands more than about 1032:1; a larger claimed length is
// garbage, and believing it would make qUncompress allocate up to 2 GB.
constexpr qint64 MaxCompressionRatio = 1032;

QByteArray checksumOf(const QByteArray &payload)
{
    const quint16 crc = qChecksum(payload.constData(), uint(payload.size()));
    QByteArray bytes(ChecksumSize, '\0');
    qToBigEndian(crc, bytes.data());
    return bytes;
}

QByteArray hashOf(const QByteArray &payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
}

QByteArray uncompressed(const QByteArray &payload)
{
    // qUncompress expects a four-byte big-endian length ahead of the zlib data, so anything
    // shorter is refused.
    if (payload.size() < 4)
        return QByteArray();
    const quint32 claimed = qFromBigEndian<quint32>(payload.constData());
    // Refuses a claimed length beyond the ratio before qUncompress sizes its buffer: a 100-byte
    // payload may claim at most 100 × 1032 + 64 = 103264 bytes.
    if (qint64(claimed) > qint64(payload.size()) * MaxCompressionRatio + 64)
        return QByteArray();
    return qUncompress(payload);
}

} // namespace

HYXCipher::HYXCipher() = default;

HYXCipher::HYXCipher(quint64 key)
{
    setKey(key);
}

void HYXCipher::setKey(quint64 key)
{
    m_key = key;
    m_keyBytes.resize(8);
    // Key bytes run least significant first: key 0x0102 gives bytes 02, 01, then six zeros.
    for (int i = 0; i < 8; ++i)
        m_keyBytes[i] = char((key >> (8 * i)) & 0xff);
}

void HYXCipher::chain(QByteArray &block, bool enciphering) const
{
    char previous = 0;
    for (int p = 0; p < block.size(); ++p) {
        const char in = block.at(p);
        const char out = char(in ^ m_keyBytes.at(p % 8) ^ previous);
        block[p] = out;
        // Both directions chain on the enciphered byte. Enciphering uses the byte just made,
        // deciphering the byte just read, so the same XOR undoes each step.
        previous = enciphering ? out : in;
    }
}

QByteArray HYXCipher::encryptBytes(const QByteArray &plain) const
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        return QByteArray();
    }

    char flags = 0;
    QByteArray payload = plain;
    if (m_compressionMode != CompressionNever) {
        const QByteArray compressed = qCompress(plain, 9);
        // Auto keeps the compressed form only when it is strictly shorter; Always keeps it even
        // when it is larger.
        if (m_compressionMode == CompressionAlways || compressed.size() < plain.size()) {
            payload = compressed;
            flags |= FlagCompressed;
        }
    }

    QByteArray integrity;
    if (m_integrityMode == ProtectionChecksum) {
        flags |= FlagChecksum;
        integrity = checksumOf(payload);
    } else if (m_integrityMode == ProtectionHash) {
        flags |= FlagHash;
        integrity = hashOf(payload);
    }

    QByteArray block;
    block.reserve(1 + integrity.size() + payload.size());
    // Through the chain, this random first byte changes every enciphered byte after it, so the
    // same plain bytes encipher differently each time.
    block.append(char(QRandomGenerator::global()->generate() & 0xff));
    block.append(integrity);
    block.append(payload);
    chain(block, true);

    QByteArray result;
    result.reserve(HeaderSize + block.size());
    result.append(Version);
    result.append(flags);
    result.append(block);
    return result;
}

QByteArray HYXCipher::decryptBytes(const QByteArray &cipher) const
{
    if (m_keyBytes.isEmpty()) {
        qWarning("No key set.");
        return QByteArray();
    }
    // The shortest accepted input is the two header bytes plus the random byte.
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher.at(0) != Version) {
        qWarning("Invalid version or not a cyphertext.");
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray block = cipher.mid(HeaderSize);
    chain(block, false);
    // The random byte has done its work in the chain and is dropped once the block is deciphered.
    block.remove(0, 1);

    QByteArray payload = block;
    if (flags & FlagChecksum) {
        if (block.size() < ChecksumSize)
            return QByteArray();
        payload = block.mid(ChecksumSize);
        if (block.left(ChecksumSize) != checksumOf(payload))
            return QByteArray();
    } else if (flags & FlagHash) {
        if (block.size() < HashSize)
            return QByteArray();
        payload = block.mid(HashSize);
        if (block.left(HashSize) != hashOf(payload))
            return QByteArray();
    }

    // The flags come from the unenciphered header. Because the checks are if/else, a header with
    // both checksum and hash set is checked as checksum only.
    if (flags & FlagCompressed)
        return uncompressed(payload);
    return payload;
}

QString HYXCipher::encryptToString(const QString &plainText) const
{
    return encryptToString(plainText.toUtf8());
}

QString HYXCipher::encryptToString(const QByteArray &plain) const
{
    return QString::fromLatin1(encryptBytes(plain).toBase64());
}

QByteArray HYXCipher::encryptToByteArray(const QString &plainText) const
{
    return encryptBytes(plainText.toUtf8());
}

QString HYXCipher::decryptToString(const QString &cipherText) const
{
    return QString::fromUtf8(decryptToByteArray(cipherText));
}

QString HYXCipher::decryptToString(const QByteArray &cipher) const
{
    return QString::fromUtf8(decryptBytes(cipher));
}

QByteArray HYXCipher::decryptToByteArray(const QString &cipherText) const
{
    // Junk that is not Base64 must not be deciphered as whatever bytes a
    // lenient decoder happens to make of it.
    const auto decoded =
        QByteArray::fromBase64Encoding(cipherText.toLatin1(),
                                       QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return QByteArray();
    return decryptBytes(decoded.decoded);
}
