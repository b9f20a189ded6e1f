/*
 * Checks that the English translation leaves no Indonesian word on screen. It reads every message
 * of the English translation source with TranslationSource::read and keeps those whose source text
 * holds a listed Indonesian word. It then looks each of those up in the compiled English
 * translation. A message fails when the text it would show still holds a listed word; where the
 * lookup gives nothing, that text is the source text itself. The .ts file is read from
 * KOVAR_TS_DIR and the .qm file from KOVAR_LANGUAGES_DIR, both given to the build.
 */
#include "translationsource.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Indonesian words: those the program's source texts use, and the common ones
// a restaurant's text would hardly do without. None of them is English.
const QStringList IndonesianWords = {
    QStringLiteral("agen"),       QStringLiteral("akan"),       QStringLiteral("alamat"),
    QStringLiteral("atau"),       QStringLiteral("awal"),       QStringLiteral("barang"),
    QStringLiteral("batal"),      QStringLiteral("bawa"),       QStringLiteral("bayar"),
    QStringLiteral("belum"),      QStringLiteral("berhasil"),   QStringLiteral("bisa"),
    QStringLiteral("catatan"),    QStringLiteral("cetak"),      QStringLiteral("dapur"),
    QStringLiteral("debet"),      QStringLiteral("dengan"),     QStringLiteral("dibayar"),
    QStringLiteral("dihapus"),    QStringLiteral("diskon"),     QStringLiteral("ditempat"),
    QStringLiteral("gagal"),      QStringLiteral("hapus"),      QStringLiteral("harga"),
    QStringLiteral("harus"),      QStringLiteral("hutang"),     QStringLiteral("jenis"),
    QStringLiteral("jumlah"),     QStringLiteral("kartu"),      QStringLiteral("karyawan"),
    QStringLiteral("kasir"),      QStringLiteral("kembali"),    QStringLiteral("kembalian"),
    QStringLiteral("keluar"),     QStringLiteral("keterangan"), QStringLiteral("kode"),
    QStringLiteral("komisi"),     QStringLiteral("kredit"),     QStringLiteral("kurang"),
    QStringLiteral("laporan"),    QStringLiteral("lunas"),      QStringLiteral("makan"),
    QStringLiteral("masuk"),      QStringLiteral("meja"),       QStringLiteral("nama"),
    QStringLiteral("nomor"),      QStringLiteral("pelanggan"),  QStringLiteral("pembelian"),
    QStringLiteral("pemasok"),    QStringLiteral("pengguna"),   QStringLiteral("penjualan"),
    QStringLiteral("perusahaan"), QStringLiteral("persediaan"), QStringLiteral("pesanan"),
    QStringLiteral("piutang"),    QStringLiteral("pulang"),     QStringLiteral("rekening"),
    QStringLiteral("saldo"),      QStringLiteral("sandi"),      QStringLiteral("satuan"),
    QStringLiteral("sedang"),     QStringLiteral("selesai"),    QStringLiteral("silakan"),
    QStringLiteral("simpan"),     QStringLiteral("stok"),       QStringLiteral("sudah"),
    QStringLiteral("tambah"),     QStringLiteral("tanggal"),    QStringLiteral("telp"),
    QStringLiteral("terisi"),     QStringLiteral("tidak"),      QStringLiteral("tunai"),
    QStringLiteral("ubah"),       QStringLiteral("untuk"),      QStringLiteral("yang"),
};

// The Indonesian words of a text, lower-cased.
QStringList indonesianWordsIn(const QString &text)
{
    // Built once, on the first call, so every later text is checked against the same set without
    // rebuilding it.
    static const QSet<QString> words(IndonesianWords.cbegin(), IndonesianWords.cend());
    QStringList found;
    // A word is a run of ASCII letters, so "Diskon :" yields "diskon", and "DB Backup Selesai"
    // yields "db", "backup" and "selesai". Digits and punctuation split words. A listed word only
    // counts when it stands alone: "tidak" matches, but a longer run of letters that merely
    // contains it does not.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("[A-Za-z]+")).globalMatch(text);
    while (it.hasNext()) {
        // Lower-casing lets "DEBET" match the listed "debet".
        const QString word = it.next().captured().toLower();
        // A word that appears twice in the text is reported twice.
        if (words.contains(word))
            found << word;
    }
    return found;
}

}

// The English interface: the few source texts in Indonesian stay so in the
// code, and the English translation shows each of them in English.
class TestEnglishTranslation : public QObject
{
    Q_OBJECT

private slots:
    void indonesianSourceTextsShowInEnglish();
};

void TestEnglishTranslation::indonesianSourceTextsShowInEnglish()
{
    QString error;
    const QList<TranslationSource::Message> messages =
        TranslationSource::read(QDir(QStringLiteral(KOVAR_TS_DIR)).filePath(QStringLiteral("TranslationExample_en.ts")),
                                &error);
    // A failed read stops the test and shows the reader's own message.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTranslator english;
    // Fails, and so stops the test, when the compiled English file is missing from the languages
    // directory.
    QVERIFY(english.load(QStringLiteral("TranslationExample_en.qm"), QStringLiteral(KOVAR_LANGUAGES_DIR)));

    int indonesian = 0;
    QStringList faults;
    for (const TranslationSource::Message &message : messages) {
        // Source texts with no Indonesian word are already what an English screen shows, so they
        // are skipped.
        if (indonesianWordsIn(message.source).isEmpty())
            continue;
        // Counted so that a source with fewer than ten such messages fails the test, for example
        // one that reads as empty. Without this, a test that checked nothing would still pass.
        ++indonesian;
        // translate takes C strings; UTF-8 keeps any non-ASCII context or source text intact for
        // the lookup.
        const QString shown =
            english.translate(message.context.toUtf8().constData(), message.source.toUtf8().constData());
        // QTranslator returns an empty string when a message has no translation. The program would
        // then show the source text, so that is what gets checked.
        const QStringList left = indonesianWordsIn(shown.isEmpty() ? message.source : shown);
        if (!left.isEmpty())
            faults << QStringLiteral("%1 / \"%2\" shows \"%3\" (%4)")
                          .arg(message.context, message.source, shown, left.join(QLatin1String(", ")));
    }
    // "Meja sudah terisi", "DB Backup Selesai", "Diskon :", "DEBET", ...
    QVERIFY2(indonesian >= 10, qPrintable(QString::number(indonesian)));
    // All faults are reported together, one per line, each giving context, source, shown text and
    // the words left.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestEnglishTranslation)
#include "tst_englishtranslation.moc"
