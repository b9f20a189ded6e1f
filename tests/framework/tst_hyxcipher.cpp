/*
 * Tests the cipher's text format, its integrity and compression modes, how it handles damaged
 * input, and how the settings key is chosen from the environment. The format is a version byte, a
 * flags byte, a random byte and the enciphered body, plus any checksum or hash, all
 * Base64-encoded. Round-trip and mode tests check sizes and flags. Reference texts pin exact bytes
 * under a fixed key. Garbled-input rows each damage one part of a good text and expect an empty
 * result. The settings tests set the environment variable per row, and cleanup removes it.
 */
#include "hyxcipher.h"
#include "hyxsimpleencrypt.h"

#include <QtTest>

namespace {

// A fixed key, so the reference texts stay reproducible between runs.
constexpr quint64 TestKey = Q_UINT64_C(0x0123456789ABCDEF);

QByteArray decodedBytes(const QString &cipherText)
{
    // Base64 text is plain ASCII, so Latin-1 conversion keeps it byte for byte.
    return QByteArray::fromBase64(cipherText.toLatin1());
}

QString encodedText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

class TestHYXCipher : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void integrityAndCompressionModes_data();
    void integrityAndCompressionModes();
    void randomByteChangesWholeChain();
    void referenceTexts_data();
    void referenceTexts();

    void garbledInput_data();
    void garbledInput();
    void missingKeyWarns();
    void otherKeyGivesEmpty();

    void settingsKey_data();
    void settingsKey();
};

void TestHYXCipher::cleanup()
{
    // The variable a settingsKey row sets is removed, so the next test sees the built-in key.
    qunsetenv("KOVAR_SETTINGS_KEY");
}

void TestHYXCipher::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("compressed");

    // Even empty text gives a non-empty cipher text of 5 bytes.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ascii") << QStringLiteral("localhost") << false;
    QTest::newRow("ten bytes") << QStringLiteral("aaaaaaaaaa") << false;
    QTest::newRow("non-Latin") << QStringLiteral("Kopi susu \u2615 \u6771\u4eac") << false;
    // Under the default mode only this long repetitive text gets compressed; ten bytes do not.
    QTest::newRow("long repetitive") << QStringLiteral("nasi goreng ").repeated(40) << true;
}

void TestHYXCipher::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(bool, compressed);

    const QString cipherText = HYXSimpleEncrypt::encrypt(text);
    QVERIFY(!cipherText.isEmpty());
    QCOMPARE(HYXSimpleEncrypt::decrypt(cipherText), text);

    const QByteArray bytes = decodedBytes(cipherText);
    // Byte 0 is the format version, 3.
    QCOMPARE(int(bytes.at(0)), 3);
    QCOMPARE(bool(bytes.at(1) & HYXCipher::FlagCompressed), compressed);
    QVERIFY(bytes.at(1) & HYXCipher::FlagChecksum);
    if (compressed)
        return;
    // Version, flags, random byte and CRC-16 around the UTF-8 text.
    const int n = text.toUtf8().size();
    QCOMPARE(bytes.size(), n + 5);
    // For example, "localhost" is 9 bytes, giving 14 bytes. 4 × ((14 + 2) / 3) = 20 Base64
    // characters.
    QCOMPARE(cipherText.size(), 4 * ((n + 5 + 2) / 3));
}

void TestHYXCipher::integrityAndCompressionModes_data()
{
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("overhead");

    // Overhead is 3 bytes (version, flags, random) with no integrity, and 23 with the 20-byte
    // SHA-1 hash. -1 skips the size check because compressed size varies.
    QTest::newRow("none, never") << int(HYXCipher::ProtectionNone) << int(HYXCipher::CompressionNever) << 0 << 3;
    QTest::newRow("hash, never") << int(HYXCipher::ProtectionHash) << int(HYXCipher::CompressionNever)
                                 << int(HYXCipher::FlagHash) << 23;
    QTest::newRow("checksum, always") << int(HYXCipher::ProtectionChecksum) << int(HYXCipher::CompressionAlways)
                                      << int(HYXCipher::FlagChecksum | HYXCipher::FlagCompressed) << -1;
}

void TestHYXCipher::integrityAndCompressionModes()
{
    QFETCH(int, integrity);
    QFETCH(int, compression);
    QFETCH(int, flags);
    QFETCH(int, overhead);

    const QByteArray plain("dbpassword");
    HYXCipher cipher(TestKey);
    cipher.setIntegrityProtectionMode(HYXCipher::IntegrityProtectionMode(integrity));
    cipher.setCompressionMode(HYXCipher::CompressionMode(compression));

    const QByteArray bytes = cipher.encryptBytes(plain);
    QCOMPARE(int(bytes.at(1)), flags);
    if (overhead >= 0)
        QCOMPARE(bytes.size(), plain.size() + overhead);
    // Deciphering reads the flags, not its own modes.
    QCOMPARE(HYXCipher(TestKey).decryptBytes(bytes), plain);
}

void TestHYXCipher::randomByteChangesWholeChain()
{
    const HYXCipher cipher(TestKey);
    const QByteArray plain("127.0.0.1");
    const QByteArray first = cipher.encryptBytes(plain);
    QByteArray second;
    // The random byte is one of 256; a few tries find a different one.
    for (int i = 0; i < 20 && (second.isEmpty() || second.at(2) == first.at(2)); ++i)
        second = cipher.encryptBytes(plain);
    QVERIFY(second.at(2) != first.at(2));

    // Every byte from the random byte onward differs, so the random byte is chained into all of
    // them. Only the version and flags bytes stay the same.
    for (int p = 2; p < first.size(); ++p)
        QVERIFY2(first.at(p) != second.at(p), qPrintable(QStringLiteral("same byte at %1").arg(p)));
    QCOMPARE(cipher.decryptBytes(first), plain);
    QCOMPARE(cipher.decryptBytes(second), plain);
}

// Fixed texts under TestKey, checked once by an independent decoder of the
// format: a change of key-byte order, chaining, checksum byte order or
// layout breaks them, even where round trips still work.
void TestHYXCipher::referenceTexts_data()
{
    QTest::addColumn<int>("integrity");
    QTest::addColumn<int>("compression");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("cipherText");
    QTest::addColumn<bool>("enciphersTheSame");

    const int checksum = HYXCipher::ProtectionChecksum;
    const int automatic = HYXCipher::CompressionAuto;
    const int never = HYXCipher::CompressionNever;
    QTest::newRow("checksum") << checksum << automatic << QByteArray("localhost")
                              << QStringLiteral("AwJHjUypoYfFqC+NVag=") << true;
    QTest::newRow("empty") << checksum << automatic << QByteArray() << QStringLiteral("AwKfUvk=") << true;
    QTest::newRow("UTF-8") << checksum << automatic << QStringLiteral("Kopi susu \u2615").toUtf8()
                           << QStringLiteral("AwKxKF+dlaDqy1fvN8uMK5AE") << true;
    QTest::newRow("SHA-1") << int(HYXCipher::ProtectionHash) << never << QByteArray("dbpassword")
                           << QStringLiteral("AwSFdOtMV9DOXx38VkzuylFeNlWIPomo6ZgWqHCOhrH2") << true;
    QTest::newRow("no integrity") << int(HYXCipher::ProtectionNone) << never << QByteArray("kovar_db")
                                  << QStringLiteral("AwAQtnKNi7zApSg=") << true;
    // Another zlib may compress to other bytes; deciphering must still work.
    QTest::newRow("compressed") << checksum << automatic << QByteArray("nasi goreng ").repeated(8)
                                << QStringLiteral("AwPtOawlQgdEPQgO7kvi85hWlhF3tYUIiIh8saVOCiY=") << false;
}

void TestHYXCipher::referenceTexts()
{
    QFETCH(int, integrity);
    QFETCH(int, compression);
    QFETCH(QByteArray, plain);
    QFETCH(QString, cipherText);
    QFETCH(bool, enciphersTheSame);

    const QByteArray reference = decodedBytes(cipherText);
    // Both the Base64 text path and the raw bytes path must give back the plain text.
    QCOMPARE(HYXCipher(TestKey).decryptToByteArray(cipherText), plain);
    QCOMPARE(HYXCipher(TestKey).decryptBytes(reference), plain);
    if (!enciphersTheSame)
        return;

    // The random byte is the only free choice: draw until it is the
    // reference's (1 in 256), then every byte must be the reference's.
    HYXCipher cipher(TestKey);
    cipher.setIntegrityProtectionMode(HYXCipher::IntegrityProtectionMode(integrity));
    cipher.setCompressionMode(HYXCipher::CompressionMode(compression));
    QByteArray enciphered;
    // A match turns up after about 256 draws on average, so 20000 tries leave ample room.
    for (int i = 0; i < 20000 && (enciphered.isEmpty() || enciphered.at(2) != reference.at(2)); ++i)
        enciphered = cipher.encryptBytes(plain);
    QCOMPARE(encodedText(enciphered), cipherText);
}

void TestHYXCipher::garbledInput_data()
{
    QTest::addColumn<QString>("cipherText");
    QTest::addColumn<bool>("versionWarning");

    const HYXCipher cipher(TestKey);
    const QByteArray good = cipher.encryptBytes("secret-password");
    const QByteArray goodCompressed = cipher.encryptBytes(QByteArray("x").repeated(500));

    QByteArray badChecksum = good;
    // Flips the low bit of byte 3, just after the random byte.
    badChecksum[3] = char(badChecksum.at(3) ^ 0x01);
    QByteArray badPayload = good;
    // Flips one bit in the last byte of the text.
    badPayload[badPayload.size() - 1] = char(badPayload.at(badPayload.size() - 1) ^ 0x40);
    QByteArray badVersion = good;
    // Any version byte other than 3 draws the version warning.
    badVersion[0] = 2;
    // The flags are not chained; a forged compressed flag must not make the
    // text's first bytes be believed as a length of gigabytes.
    QByteArray forgedFlags = good;
    // Marks an uncompressed text as compressed, so its body would be read as compressed data.
    forgedFlags[1] = char(HYXCipher::FlagChecksum | HYXCipher::FlagCompressed);
    QByteArray badCompressed = goodCompressed;
    // Damages a byte inside the compressed body, three from the end.
    badCompressed[badCompressed.size() - 3] = char(badCompressed.at(badCompressed.size() - 3) ^ 0x10);

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("bad version byte") << encodedText(badVersion) << true;
    // Only the version and flags are left, with no random byte or body.
    QTest::newRow("two bytes") << encodedText(good.left(2)) << false;
    QTest::newRow("truncated") << encodedText(good.left(good.size() - 4)) << false;
    // Keeps the header and one more byte, cutting off the rest.
    QTest::newRow("checksum missing") << encodedText(good.left(4)) << false;
    QTest::newRow("bad checksum") << encodedText(badChecksum) << false;
    QTest::newRow("bad payload") << encodedText(badPayload) << false;
    QTest::newRow("bad compressed payload") << encodedText(badCompressed) << false;
    QTest::newRow("forged compressed flag") << encodedText(forgedFlags) << false;
    QTest::newRow("not Base64") << QStringLiteral("this is *not* base64!") << false;
    // An old unenciphered value decodes to bytes that fail the version check, so it draws the same
    // warning as a bad version byte.
    QTest::newRow("plain value from an old settings file") << QStringLiteral("localhost") << true;
}

void TestHYXCipher::garbledInput()
{
    QFETCH(QString, cipherText);
    QFETCH(bool, versionWarning);

    if (versionWarning)
        QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    // Every damaged input gives an empty QString, never part of the text.
    QCOMPARE(HYXCipher(TestKey).decryptToString(cipherText), QString());
}

void TestHYXCipher::missingKeyWarns()
{
    // Default-constructed, the cipher has no key.
    const HYXCipher cipher;
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QVERIFY(cipher.encryptBytes("dbuser").isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    // Even a valid cipher text is refused without a key, with the same warning.
    QVERIFY(cipher.decryptBytes(HYXCipher(TestKey).encryptBytes("dbuser")).isEmpty());
}

void TestHYXCipher::otherKeyGivesEmpty()
{
    const QString cipherText = HYXSimpleEncrypt::encrypt(QStringLiteral("kasir"));
    // With the variable unset, the settings key is the built-in one, so a cipher given that key
    // reads the text.
    QCOMPARE(HYXCipher(HYXSimpleEncrypt::key()).decryptToString(cipherText), QStringLiteral("kasir"));
    // A different key gives an empty result rather than wrong text.
    QCOMPARE(HYXCipher(TestKey).decryptToString(cipherText), QString());
}

void TestHYXCipher::settingsKey_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<quint64>("key");

    // A value that names no key is refused (key 0 and a reason), never
    // silently replaced by the built-in key.
    const quint64 builtIn = Q_UINT64_C(0x4B6F766172504F53);
    // An unset or blank variable falls back to the built-in key.
    QTest::newRow("unset") << QByteArray() << builtIn;
    QTest::newRow("blank") << QByteArray("  ") << builtIn;
    QTest::newRow("decimal") << QByteArray("1234567890123") << Q_UINT64_C(1234567890123);
    QTest::newRow("hex") << QByteArray("0xDEADBEEFcafe0001") << Q_UINT64_C(0xDEADBEEFCAFE0001);
    // The largest 64-bit value is accepted; one more overflows and is refused with key 0.
    QTest::newRow("largest") << QByteArray("18446744073709551615") << Q_UINT64_C(18446744073709551615);
    QTest::newRow("too large") << QByteArray("18446744073709551616") << quint64(0);
    QTest::newRow("negative") << QByteArray("-5") << quint64(0);
    QTest::newRow("junk") << QByteArray("kovar") << quint64(0);
    QTest::newRow("bad hex") << QByteArray("0xZZ") << quint64(0);
    // Zero is refused, since key 0 marks a refusal.
    QTest::newRow("zero") << QByteArray("0") << quint64(0);
}

void TestHYXCipher::settingsKey()
{
    QFETCH(QByteArray, variable);
    QFETCH(quint64, key);

    // A null QByteArray marks the unset row, so the variable stays absent.
    if (!variable.isNull())
        qputenv("KOVAR_SETTINGS_KEY", variable);
    QCOMPARE(HYXSimpleEncrypt::key(), key);

    if (key == 0) {
        const QString reason = HYXSimpleEncrypt::keyError();
        QVERIFY2(reason.contains(QStringLiteral("KOVAR_SETTINGS_KEY")), qPrintable(reason));
        // The refused value may be the secret mistyped: it is not repeated.
        if (variable.size() > 1)
            QVERIFY(!reason.contains(QString::fromLatin1(variable)));
        return;
    }
    QCOMPARE(HYXSimpleEncrypt::keyError(), QString());
    // The settings operations really use that key.
    const QString cipherText = HYXSimpleEncrypt::encrypt(QStringLiteral("kovar_db"));
    // Text enciphered through the settings operations must open with a cipher given exactly that
    // key.
    QCOMPARE(HYXCipher(key).decryptToString(cipherText), QStringLiteral("kovar_db"));
}

QTEST_GUILESS_MAIN(TestHYXCipher)
#include "tst_hyxcipher.moc"
