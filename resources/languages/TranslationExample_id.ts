<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>AdminAccountPage</name>
    <message>
        <source>Administrator Account</source>
        <translation>Akun Administrator</translation>
    </message>
    <message>
        <source>The database holds no installation yet. Below you should enter the administrator account of the new installation; you log in with it when the installation is done.</source>
        <translation>Database belum berisi pemasangan. Masukkan akun administrator pemasangan baru di bawah ini; Anda masuk dengan akun ini setelah pemasangan selesai.</translation>
    </message>
    <message>
        <source>Admin Username:</source>
        <translation>Nama Pengguna Admin:</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Kata Sandi Admin:</translation>
    </message>
</context>
<context>
    <name>AdminServices</name>
    <message>
        <source>This database was made by a newer version of KovarPOS (database version %1, this program %2). This program does not work on it: use the newer program or connect to another database.</source>
        <translation>Database ini dibuat oleh versi KovarPOS yang lebih baru (versi database %1, program ini %2). Program ini tidak dapat bekerja dengannya: gunakan program yang lebih baru atau sambungkan ke database lain.</translation>
    </message>
</context>
<context>
    <name>AgentTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>AppDBUpdateConclusion</name>
    <message>
        <source>Installing...</source>
        <translation>Memasang...</translation>
    </message>
    <message>
        <source>Please wait until the installation completed.</source>
        <translation>Harap tunggu sampai pemasangan selesai.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The update has ended</source>
        <translation>Pembaruan telah selesai</translation>
    </message>
    <message>
        <source>Read what it reports below, then press Finish and start the program again.</source>
        <translation>Baca laporannya di bawah, lalu tekan Selesai dan jalankan program lagi.</translation>
    </message>
    <message>
        <source>The purchases it lists below are also kept in %1 and in the log.</source>
        <translation>Pembelian yang didaftarnya di bawah juga disimpan di %1 dan di log.</translation>
    </message>
</context>
<context>
    <name>AppDBUpdaterWizard</name>
    <message>
        <source>KovarPOS DB Updater Wizard</source>
        <translation>Wizard Pembaruan Database KovarPOS</translation>
    </message>
</context>
<context>
    <name>AppDbUpdateInfo</name>
    <message>
        <source>Update DB</source>
        <translation>Perbarui Database</translation>
    </message>
    <message>
        <source>This wizard will help you update KovarPOS database on your computer. IMPORTANT: before updating, please back up your database. Please click Next to update the database or click Cancel then backup your database.</source>
        <translation>Wizard ini akan membantu Anda memperbarui database KovarPOS di komputer Anda. PENTING: sebelum memperbarui, cadangkan database Anda. Klik Berikutnya untuk memperbarui database atau klik Batal lalu cadangkan database Anda.</translation>
    </message>
</context>
<context>
    <name>AppEntityModel</name>
    <message>
        <source>1 second</source>
        <translation>1 detik</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 menit</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> menit</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> jam</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>kemarin</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 bulan</translation>
    </message>
    <message>
        <source> months</source>
        <translation> bulan</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 tahun</translation>
    </message>
    <message>
        <source> years</source>
        <translation> tahun</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> detik</translation>
    </message>
    <message>
        <source> days</source>
        <translation> hari</translation>
    </message>
</context>
<context>
    <name>AppInstaller</name>
    <message>
        <source>installing: </source>
        <translation>memasang: </translation>
    </message>
    <message>
        <source>App Data</source>
        <translation>Data Aplikasi</translation>
    </message>
    <message>
        <source>checking permissions of business: </source>
        <translation>memeriksa hak akses modul: </translation>
    </message>
    <message>
        <source>Cash on Hand</source>
        <translation>Kas di Tangan</translation>
    </message>
    <message>
        <source>Checking Account</source>
        <translation>Rekening Giro</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Harga Pokok Penjualan</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Hutang Usaha</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Piutang Usaha</translation>
    </message>
    <message>
        <source>Sales of Materials</source>
        <translation>Penjualan Bahan</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Makanan</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Minuman</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Fried Chicken</source>
        <translation>Ayam Goreng</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Nasi</translation>
    </message>
    <message>
        <source>Fried Rice</source>
        <translation>Nasi Goreng</translation>
    </message>
    <message>
        <source>Rice with fresh vegetables</source>
        <translation>Nasi dengan lalapan</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Terima Kasih</translation>
    </message>
    <message>
        <source>Kitchen 1</source>
        <translation>Dapur 1</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Terima kasih</translation>
    </message>
    <message>
        <source>Commissions and Fees Expense</source>
        <translation>Beban Komisi dan Biaya</translation>
    </message>
</context>
<context>
    <name>AppInstallerWizard</name>
    <message>
        <source>KovarPOS Installer Wizard</source>
        <translation>Wizard Pemasangan KovarPOS</translation>
    </message>
</context>
<context>
    <name>AppLinePrinter</name>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Telp : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Meja   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Error Printing on Printer:</source>
        <translation>Gagal Mencetak pada Printer:</translation>
    </message>
    <message>
        <source>Press Retry to print it again.</source>
        <translation>Tekan Coba Lagi untuk mencetak lagi.</translation>
    </message>
    <message>
        <source>The order was saved.</source>
        <translation>Pesanan sudah disimpan.</translation>
    </message>
    <message>
        <source>It is not known whether it was printed: look at the printer before you press Retry.</source>
        <translation>Tidak diketahui apakah dokumen sudah tercetak: periksa printer sebelum menekan Coba Lagi.</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The backup file %1 cannot be written: %2</source>
        <translation>Berkas cadangan %1 tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>The backup could not be saved as %1: %2</source>
        <translation>Cadangan tidak dapat disimpan sebagai %1: %2</translation>
    </message>
    <message>
        <source>The backup file %1 cannot be written: no new file can be made in its folder %2 (%3). A backup is written as a new file in that folder first and replaces the old file only when it is complete.</source>
        <translation>Berkas cadangan %1 tidak dapat ditulis: tidak ada berkas baru yang dapat dibuat di foldernya %2 (%3). Cadangan ditulis dulu sebagai berkas baru di folder itu dan menggantikan berkas lama hanya setelah selesai.</translation>
    </message>
    <message>
        <source>The backup cannot be saved as %1: it is a folder. Enter the name of a file for the backup.</source>
        <translation>Cadangan tidak dapat disimpan sebagai %1: itu sebuah folder. Masukkan nama berkas untuk cadangan.</translation>
    </message>
    <message>
        <source>The backup cannot be saved as %1: it is a link to the folder %2. Enter the name of a file for the backup.</source>
        <translation>Cadangan tidak dapat disimpan sebagai %1: itu tautan ke folder %2. Masukkan nama berkas untuk cadangan.</translation>
    </message>
</context>
<context>
    <name>BankTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
</context>
<context>
    <name>BusinessAccountingTransaction</name>
    <message>
        <source>Create Accounting Trans</source>
        <translation>Tambah transfer dana</translation>
    </message>
    <message>
        <source>Update Accounting Trans</source>
        <translation>Ubah transfer dana</translation>
    </message>
    <message>
        <source>Delete Accounting Trans</source>
        <translation>Hapus transfer dana</translation>
    </message>
    <message>
        <source>Accounting Transaction Key</source>
        <translation>Nomor Transfer Dana</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>Jumlahnya</translation>
    </message>
    <message>
        <source>The amount of a transfer must be more than 0.</source>
        <translation>Jumlah transfer harus lebih dari 0.</translation>
    </message>
</context>
<context>
    <name>BusinessAgent</name>
    <message>
        <source>Insert agent</source>
        <translation>Tambah agen</translation>
    </message>
    <message>
        <source>Update agent</source>
        <translation>Ubah agen</translation>
    </message>
    <message>
        <source>Delete agent</source>
        <translation>Hapus agen</translation>
    </message>
</context>
<context>
    <name>BusinessBank</name>
    <message>
        <source>Insert bank</source>
        <translation>Tambah akun</translation>
    </message>
    <message>
        <source>Update bank</source>
        <translation>Ubah akun</translation>
    </message>
    <message>
        <source>Delete bank</source>
        <translation>Hapus akun</translation>
    </message>
</context>
<context>
    <name>BusinessCashFlow</name>
    <message>
        <source>Insert Journal Transaction</source>
        <translation>Tambah jurnal</translation>
    </message>
    <message>
        <source>Update Journal Transaction</source>
        <translation>Ubah jurnal</translation>
    </message>
    <message>
        <source>Delete Journal Transaction</source>
        <translation>Hapus jurnal</translation>
    </message>
    <message>
        <source>Cash Flow Key</source>
        <translation>Nomor Jurnal</translation>
    </message>
    <message>
        <source>The debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>The credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>The amount of a journal entry must be more than 0.</source>
        <translation>Jumlah entri jurnal harus lebih dari 0.</translation>
    </message>
    <message>
        <source>A journal entry is a debit or a credit, not both.</source>
        <translation>Entri jurnal adalah debit atau kredit, bukan keduanya.</translation>
    </message>
</context>
<context>
    <name>BusinessConfiguration</name>
    <message>
        <source>The locale %1 counts money in %2, but amounts in %3 are already stored. A restaurant keeps one currency: its locale may change the number and date formats, not the currency.</source>
        <translation>Lokal %1 menghitung uang dalam %2, tetapi jumlah dalam %3 sudah tersimpan. Sebuah restoran memakai satu mata uang: lokalnya boleh mengubah format angka dan tanggal, bukan mata uangnya.</translation>
    </message>
    <message>
        <source>The locale %1 is not known: name one such as en_US or id_ID.</source>
        <translation>Lokal %1 tidak dikenal: sebutkan lokal seperti en_US atau id_ID.</translation>
    </message>
</context>
<context>
    <name>BusinessCreditNote</name>
    <message>
        <source>Insert Credit Note</source>
        <translation>Tambah nota kredit</translation>
    </message>
    <message>
        <source>Update Credit Note</source>
        <translation>Ubah nota kredit</translation>
    </message>
    <message>
        <source>Delete Credit Note</source>
        <translation>Hapus nota kredit</translation>
    </message>
    <message>
        <source>Insert Credit Note Detail</source>
        <translation>Tambah detail nota kredit</translation>
    </message>
    <message>
        <source>Update Credit Note Detail</source>
        <translation>Ubah detail nota kredit</translation>
    </message>
    <message>
        <source>Delete Credit Note Detail</source>
        <translation>Hapus detail nota kredit</translation>
    </message>
    <message>
        <source>Choose the account of the credit note.</source>
        <translation>Pilih rekening nota kredit.</translation>
    </message>
    <message>
        <source>The quantity returned of %1 must be at least 1.</source>
        <translation>Jumlah retur %1 minimal 1.</translation>
    </message>
    <message>
        <source>The quantity returned of %1 is too much: %2 can still be returned.</source>
        <translation>Jumlah retur %1 terlalu banyak: yang masih bisa diretur %2.</translation>
    </message>
    <message>
        <source>Credit Note Key</source>
        <translation>Nomor Nota Kredit</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>Persentase diskon</translation>
    </message>
    <message>
        <source>The subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>The grand total</source>
        <translation>Total akhir</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The amount paid (%1) cannot be more than the grand total (%2).</source>
        <translation>Jumlah yang dibayar (%1) tidak boleh lebih dari total akhir (%2).</translation>
    </message>
    <message>
        <source>Purchase %1 is another supplier&apos;s: a credit note returns only its own supplier&apos;s goods.</source>
        <translation>Pembelian %1 milik pemasok lain: nota kredit hanya mengembalikan barang pemasoknya sendiri.</translation>
    </message>
    <message>
        <source>Purchase %1 still owes %2, so this credit note cannot take %3 off it.</source>
        <translation>Sisa tagihan pembelian %1 tinggal %2, jadi nota kredit ini tidak dapat mengurangi %3 darinya.</translation>
    </message>
    <message>
        <source>The quantity bought of %1 (%2) must be the %3 of the purchase line it is returned from.</source>
        <translation>Jumlah beli %1 (%2) harus %3, sesuai baris pembelian asal returnya.</translation>
    </message>
    <message>
        <source>The price of %1 (%2) must be the %3 it was bought at.</source>
        <translation>Harga %1 (%2) harus %3, harga saat dibeli.</translation>
    </message>
    <message>
        <source>The discount of %1 (%2) must be the %3 it was bought with.</source>
        <translation>Diskon %1 (%2) harus %3, diskon saat dibeli.</translation>
    </message>
    <message>
        <source>The quantity of %1 (%2) must be the quantity returned (%3).</source>
        <translation>Jumlah %1 (%2) harus sama dengan jumlah retur (%3).</translation>
    </message>
    <message>
        <source>the subtotal less the discount</source>
        <translation>subtotal dikurangi diskon</translation>
    </message>
    <message>
        <source>Purchase %1 is paid in full, so this credit note cannot take %2 off it. Enter the returned goods as items without the purchase, or apply the note to a purchase of the supplier that still owes.</source>
        <translation>Pembelian %1 sudah lunas, jadi nota kredit ini tidak dapat mengurangi %2 darinya. Masukkan barang yang diretur sebagai barang tanpa pembelian, atau terapkan nota ini pada pembelian pemasok yang masih memiliki tagihan.</translation>
    </message>
</context>
<context>
    <name>BusinessDataPerusahaan</name>
    <message>
        <source>Manage company info</source>
        <translation>Kelola profil perusahaan</translation>
    </message>
</context>
<context>
    <name>BusinessEmployee</name>
    <message>
        <source>Insert Employee</source>
        <translation>Tambah Karyawan</translation>
    </message>
    <message>
        <source>Update Employee</source>
        <translation>Ubah Karyawan</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Hapus Karyawan</translation>
    </message>
</context>
<context>
    <name>BusinessGroupedItem</name>
    <message>
        <source>Insert grouped item</source>
        <translation>Tambah barang gabungan</translation>
    </message>
    <message>
        <source>Update grouped item</source>
        <translation>Ubah barang gabungan</translation>
    </message>
    <message>
        <source>Delete grouped item</source>
        <translation>Hapus barang gabungan</translation>
    </message>
</context>
<context>
    <name>BusinessInventory</name>
    <message>
        <source>Insert Inventory Adjustment</source>
        <translation>Tambah Penyesuaian Persediaan</translation>
    </message>
    <message>
        <source>Delete Inventory Adjustment</source>
        <translation>Hapus Penyesuaian Persediaan</translation>
    </message>
    <message>
        <source>Choose the account the stock take is booked against.</source>
        <translation>Pilih akun yang menjadi lawan penyesuaian stok.</translation>
    </message>
    <message>
        <source>The unit cost of %1</source>
        <translation>Harga pokok %1</translation>
    </message>
</context>
<context>
    <name>BusinessItem</name>
    <message>
        <source>Insert item</source>
        <translation>Tambah barang</translation>
    </message>
    <message>
        <source>Update item</source>
        <translation>Ubah barang</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Hapus barang</translation>
    </message>
    <message>
        <source>Not an item.</source>
        <translation>Bukan barang.</translation>
    </message>
    <message>
        <source>This item is used by: %1. Please delete it first!</source>
        <translation>Barang ini dipakai oleh: %1. Hapus itu terlebih dahulu!</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>Harga pokok</translation>
    </message>
    <message>
        <source>The sales price</source>
        <translation>Harga jual</translation>
    </message>
</context>
<context>
    <name>BusinessJenisItem</name>
    <message>
        <source>Manage item type</source>
        <translation>Kelola jenis barang</translation>
    </message>
</context>
<context>
    <name>BusinessMember</name>
    <message>
        <source>Insert member</source>
        <translation>Tambah anggota</translation>
    </message>
    <message>
        <source>Update member</source>
        <translation>Ubah anggota</translation>
    </message>
    <message>
        <source>Delete member</source>
        <translation>Hapus anggota</translation>
    </message>
</context>
<context>
    <name>BusinessPayment</name>
    <message>
        <source>Insert Payment</source>
        <translation>Tambah pembayaran</translation>
    </message>
    <message>
        <source>Update Payment</source>
        <translation>Ubah pembayaran</translation>
    </message>
    <message>
        <source>Delete Payment</source>
        <translation>Hapus pembayaran</translation>
    </message>
    <message>
        <source>Choose the account the payment is paid from.</source>
        <translation>Pilih rekening sumber pembayaran.</translation>
    </message>
    <message>
        <source>Payment Key</source>
        <translation>Nomor Pembayaran</translation>
    </message>
    <message>
        <source>The payment number</source>
        <translation>Nomor pembayaran</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>No. Cek</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>No. Referensi</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>The total of the payment</source>
        <translation>Total pembayaran</translation>
    </message>
    <message>
        <source>The amount paid on purchase %1</source>
        <translation>Jumlah yang dibayar untuk pembelian %1</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter an amount paid on a purchase or an expense item.</source>
        <translation>Pembayaran ini tidak membayar apa pun: isi jumlah yang dibayar untuk suatu pembelian atau barang biaya.</translation>
    </message>
    <message>
        <source>Purchase %1 is another supplier&apos;s: a payment pays only its own supplier&apos;s purchases.</source>
        <translation>Pembelian %1 milik pemasok lain: pembayaran hanya membayar pembelian pemasoknya sendiri.</translation>
    </message>
    <message>
        <source>Purchase %1 still owes %2, so this payment cannot pay %3 on it.</source>
        <translation>Sisa tagihan pembelian %1 tinggal %2, jadi pembayaran ini tidak dapat membayar %3 untuknya.</translation>
    </message>
    <message>
        <source>The amount of %1</source>
        <translation>Nilai %1</translation>
    </message>
    <message>
        <source>The amount paid on a line without a purchase number</source>
        <translation>Jumlah yang dibayar pada baris tanpa nomor pembelian</translation>
    </message>
</context>
<context>
    <name>BusinessPenjualan</name>
    <message>
        <source>mapper not found</source>
        <translation>mapper tidak ditemukan</translation>
    </message>
    <message>
        <source>The order no longer exists.</source>
        <translation>Pesanan ini sudah tidak ada.</translation>
    </message>
    <message>
        <source>Meja sudah terisi</source>
        <translation>Meja sudah terisi</translation>
    </message>
    <message>
        <source>Order sudah dibayar tidak bisa dihapus</source>
        <translation>Order sudah dibayar tidak bisa dihapus</translation>
    </message>
    <message>
        <source>This order is already paid</source>
        <translation>Pesanan ini sudah dibayar</translation>
    </message>
    <message>
        <source>This order already has an invoice: %1</source>
        <translation>Pesanan ini sudah memiliki faktur: %1</translation>
    </message>
    <message>
        <source>create transaction failed</source>
        <translation>gagal membuat transaksi</translation>
    </message>
    <message>
        <source>The invoice no longer exists.</source>
        <translation>Faktur ini sudah tidak ada.</translation>
    </message>
    <message>
        <source>The order cannot be cancelled: it has the bill %1.</source>
        <translation>Pesanan tidak bisa dibatalkan: pesanan ini punya tagihan %1.</translation>
    </message>
    <message>
        <source>The sale %1 cannot be deleted: the member payment %2 pays it.</source>
        <translation>Penjualan %1 tidak bisa dihapus: pembayaran anggota %2 membayarnya.</translation>
    </message>
    <message>
        <source>The sale %1 cannot be deleted: the agent commission payment %2 holds it.</source>
        <translation>Penjualan %1 tidak bisa dihapus: pembayaran komisi agen %2 memuatnya.</translation>
    </message>
    <message>
        <source>Invoice %1 was already paid meanwhile: it owes %2, less than the %3 paid on it here.</source>
        <translation>Faktur %1 sudah dibayar sementara itu: sisa tagihannya %2, kurang dari %3 yang dibayar di sini.</translation>
    </message>
    <message>
        <source>The commission on invoice %1 is already paid with %2.</source>
        <translation>Komisi atas faktur %1 sudah dibayar dengan %2.</translation>
    </message>
    <message>
        <source>Items of this order are on no invoice yet: save the invoice with them first.</source>
        <translation>Ada item pesanan ini yang belum ada di faktur: simpan dulu faktur dengan item tersebut.</translation>
    </message>
    <message>
        <source>The order has changed since this invoice was made from it. Close the invoice and open it again to bill the order as it is now.</source>
        <translation>Pesanan ini sudah berubah sejak faktur ini dibuat darinya. Tutup faktur ini dan buka lagi untuk menagih pesanan seperti sekarang.</translation>
    </message>
    <message>
        <source>This invoice belongs to a finished order whose items would then be on no invoice. Change the invoice instead of deleting it.</source>
        <translation>Faktur ini milik pesanan yang sudah selesai, yang itemnya lalu tidak ada di faktur mana pun. Ubah faktur ini, jangan menghapusnya.</translation>
    </message>
    <message>
        <source>Agent Commission Key</source>
        <translation>Nomor Komisi Agen</translation>
    </message>
    <message>
        <source>Dine Invoice Key</source>
        <translation>Nomor Faktur Makan di Tempat</translation>
    </message>
    <message>
        <source>Fast Food Invoice Key</source>
        <translation>Nomor Faktur Makanan Cepat Saji</translation>
    </message>
    <message>
        <source>Credit Key</source>
        <translation>Nomor Piutang</translation>
    </message>
    <message>
        <source>Take Away Food Invoice Key</source>
        <translation>Nomor Faktur Bawa Pulang</translation>
    </message>
</context>
<context>
    <name>BusinessPrinterConfig</name>
    <message>
        <source>Manage Printer Configurations</source>
        <translation>Kelola Konfigurasi Printer</translation>
    </message>
</context>
<context>
    <name>BusinessPrinterType</name>
    <message>
        <source>Add Printer Type</source>
        <translation>Tambah Jenis Printer</translation>
    </message>
    <message>
        <source>Update Printer Type</source>
        <translation>Ubah Jenis Printer</translation>
    </message>
    <message>
        <source>Delete Printer Type</source>
        <translation>Hapus Jenis Printer</translation>
    </message>
</context>
<context>
    <name>BusinessPurchaseOrder</name>
    <message>
        <source>Insert PO</source>
        <translation>Tambah PO</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>Ubah PO</translation>
    </message>
    <message>
        <source>Delete PO</source>
        <translation>Hapus PO</translation>
    </message>
    <message>
        <source>Insert PO Detail</source>
        <translation>Tambah detail PO</translation>
    </message>
    <message>
        <source>Update PO Detail</source>
        <translation>Ubah detail PO</translation>
    </message>
    <message>
        <source>Delete PO Detail</source>
        <translation>Hapus detail PO</translation>
    </message>
    <message>
        <source>There is already purchase transaction using this PO, please delete it first: Purchase No: %1</source>
        <translation>Sudah ada transaksi pembelian yang memakai PO ini, hapus dulu transaksi itu: No. Pembelian: %1</translation>
    </message>
    <message>
        <source>Purchase Order Key</source>
        <translation>Nomor Pesanan Pembelian</translation>
    </message>
    <message>
        <source>The line of %1 cannot be deleted: purchase %2 received goods against it. Take the line off that purchase first.</source>
        <translation>Baris %1 tidak dapat dihapus: pembelian %2 sudah menerima barang atas baris ini. Hapus dulu baris itu dari pembelian tersebut.</translation>
    </message>
    <message>
        <source>The supplier of purchase order %1 cannot be changed, as these purchases of its supplier were received against it: %2.</source>
        <translation>Pemasok pesanan pembelian %1 tidak dapat diubah, karena pembelian pemasoknya berikut diterima berdasarkan pesanan ini: %2.</translation>
    </message>
</context>
<context>
    <name>BusinessPurchases</name>
    <message>
        <source>Insert Purchases</source>
        <translation>Tambah pembelian</translation>
    </message>
    <message>
        <source>Update Purchases</source>
        <translation>Ubah pembelian</translation>
    </message>
    <message>
        <source>Delete Purchases</source>
        <translation>Hapus pembelian</translation>
    </message>
    <message>
        <source>Insert Purchases Detail</source>
        <translation>Tambah detail pembelian</translation>
    </message>
    <message>
        <source>Update Purchases Detail</source>
        <translation>Ubah detail pembelian</translation>
    </message>
    <message>
        <source>Delete Purchases Detail</source>
        <translation>Hapus detail pembelian</translation>
    </message>
    <message>
        <source>There is no purchase with id %1.</source>
        <translation>Tidak ada pembelian dengan id %1.</translation>
    </message>
    <message>
        <source>Purchases Key</source>
        <translation>Nomor Pembelian</translation>
    </message>
    <message>
        <source>Purchase order %1 is of another supplier than %2.</source>
        <translation>Pesanan pembelian %1 milik pemasok lain, bukan %2.</translation>
    </message>
    <message>
        <source>The quantity received of %1 (%2) cannot be below the %3 returned on %4.</source>
        <translation>Jumlah yang diterima dari %1 (%2) tidak boleh kurang dari %3 yang dikembalikan pada %4.</translation>
    </message>
    <message>
        <source>Purchase %1 would owe %2 (its grand total less the amount paid at purchase), less than the %3 already taken off it by %4.</source>
        <translation>Pembelian %1 akan berutang %2 (total akhir dikurangi yang dibayar saat pembelian), kurang dari %3 yang sudah dikurangkan darinya oleh %4.</translation>
    </message>
    <message>
        <source>The supplier of purchase %1 cannot be changed, as these documents of its supplier refer to it: %2.</source>
        <translation>Pemasok pembelian %1 tidak dapat diubah, karena dokumen pemasoknya berikut merujuk ke pembelian ini: %2.</translation>
    </message>
</context>
<context>
    <name>BusinessSatuan</name>
    <message>
        <source>Manage unit</source>
        <translation>Kelola satuan</translation>
    </message>
</context>
<context>
    <name>BusinessStokAwal</name>
    <message>
        <source>Update Beginning Balance</source>
        <translation>Ubah Stok Awal</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>Harga pokok</translation>
    </message>
</context>
<context>
    <name>BusinessSupplier</name>
    <message>
        <source>Insert supplier</source>
        <translation>Tambah pemasok</translation>
    </message>
    <message>
        <source>Update supplier</source>
        <translation>Ubah pemasok</translation>
    </message>
    <message>
        <source>Delete supplier</source>
        <translation>Hapus pemasok</translation>
    </message>
</context>
<context>
    <name>BusinessUser</name>
    <message>
        <source>Invalid login</source>
        <translation>Login tidak valid</translation>
    </message>
</context>
<context>
    <name>BusinessUserAccess</name>
    <message>
        <source>A grant needs a user group and a permission.</source>
        <translation>Pemberian akses memerlukan grup pengguna dan hak akses.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>You don&apos;t have access.<byte value="xd"/>
Required permission: %1</source>
        <translation>Anda tidak memiliki akses.<byte value="xd"/>
Hak akses yang diperlukan: %1</translation>
    </message>
</context>
<context>
    <name>CashAccountChoice</name>
    <message>
        <source>Please select a Cash Accounts</source>
        <translation>Silakan pilih akun kas</translation>
    </message>
    <message>
        <source>Please select a valid Cash Accounts</source>
        <translation>Silakan pilih akun kas yang valid</translation>
    </message>
</context>
<context>
    <name>CashBookRows</name>
    <message>
        <source>The cash book&apos;s totals are too large to show.</source>
        <translation>Total buku kas terlalu besar untuk ditampilkan.</translation>
    </message>
</context>
<context>
    <name>ClientProgramRun</name>
    <message>
        <source>Error %1</source>
        <translation>Kesalahan %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The program failed.</source>
        <translation>Program gagal.</translation>
    </message>
</context>
<context>
    <name>CodeNameForm</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>CommissionListTab</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Installing...</source>
        <translation>Memasang...</translation>
    </message>
    <message>
        <source>Please wait until the installation completed.</source>
        <translation>Harap tunggu sampai pemasangan selesai.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>creating your db...</source>
        <translation>membuat database Anda...</translation>
    </message>
    <message>
        <source>restoring your db...</source>
        <translation>memulihkan database Anda...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not connect to the database, please update your database connection details</source>
        <translation>Tidak dapat terhubung ke database, perbarui data koneksi database Anda</translation>
    </message>
    <message>
        <source>createdb started...</source>
        <translation>createdb dimulai...</translation>
    </message>
    <message>
        <source>Creating the database failed; nothing was restored.</source>
        <translation>Pembuatan database gagal; tidak ada yang dipulihkan.</translation>
    </message>
    <message>
        <source>pg_restore started...</source>
        <translation>pg_restore dimulai...</translation>
    </message>
    <message>
        <source>Restoring the database failed; the connection settings were not saved.</source>
        <translation>Pemulihan database gagal; pengaturan koneksi tidak disimpan.</translation>
    </message>
    <message>
        <source>The database could not be restored. The status box shows the reason.</source>
        <translation>Database tidak dapat dipulihkan. Kotak status menunjukkan alasannya.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your database has been successfully restored</source>
        <translation>Database Anda berhasil dipulihkan</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Kesalahan %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message>
        <source>process exited with code: %1, status: %2</source>
        <translation>proses berakhir dengan kode: %1, status: %2</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Selesai.</translation>
    </message>
    <message>
        <source>%1 could not be installed: %2</source>
        <translation>%1 tidak dapat dipasang: %2</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 terpasang</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Pemasangan gagal</translation>
    </message>
    <message>
        <source>Press Back to correct the details and try again.</source>
        <translation>Tekan Kembali untuk memperbaiki data dan coba lagi.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Pemasangan selesai</translation>
    </message>
    <message>
        <source>Press Finish to log in as %1.</source>
        <translation>Tekan Selesai untuk masuk sebagai %1.</translation>
    </message>
    <message>
        <source>Press Finish to log in.</source>
        <translation>Tekan Selesai untuk masuk.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>Host DB :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>Nama DB :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>Pengguna DB :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>Kata Sandi DB :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>Port DB :</translation>
    </message>
    <message>
        <source>Save and Connect</source>
        <translation>Simpan dan Hubungkan</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Pemasangan</translation>
    </message>
    <message>
        <source>Installation Type :</source>
        <translation>Jenis Pemasangan :</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bersih</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Pasang</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Log File :</source>
        <translation>Berkas Log :</translation>
    </message>
    <message>
        <source>Date Time Format :</source>
        <translation>Format Tanggal Waktu :</translation>
    </message>
    <message>
        <source>Locale (ISO 639) :</source>
        <translation>Lokal (ISO 639) :</translation>
    </message>
    <message>
        <source>Show Sidebar on startup</source>
        <translation>Tampilkan Panel Samping saat mulai</translation>
    </message>
    <message>
        <source>Show Dashboard on startup</source>
        <translation>Tampilkan Dasbor saat mulai</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Pembersih</translation>
    </message>
    <message>
        <source>Kill Live Entities</source>
        <translation>Hapus Entitas Aktif</translation>
    </message>
    <message>
        <source>Show Live Entities</source>
        <translation>Tampilkan Entitas Aktif</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>The database already holds tables. A clean installation drops them with all their data. Continue?</source>
        <translation>Database sudah berisi tabel. Pemasangan bersih akan menghapusnya beserta seluruh datanya. Lanjutkan?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The installer is not available in this program.</source>
        <translation>Pemasang tidak tersedia di program ini.</translation>
    </message>
    <message>
        <source>child #</source>
        <translation>anak #</translation>
    </message>
    <message>
        <source> id:</source>
        <translation> id:</translation>
    </message>
    <message>
        <source>Are you sure all the windows has been closed?</source>
        <translation>Apakah Anda yakin semua jendela sudah ditutup?</translation>
    </message>
    <message>
        <source>The localization settings could not be saved.</source>
        <translation>Pengaturan lokalisasi tidak dapat disimpan.</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>none</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>No. telepon</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>Alamat email</translation>
    </message>
    <message>
        <source>The account number</source>
        <translation>No. rekening</translation>
    </message>
    <message>
        <source>The account holder</source>
        <translation>Atas nama rekening</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>Catatan</translation>
    </message>
</context>
<context>
    <name>CounterSaleDialog</name>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Kembalian :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Tambahkan satu menu atau lebih</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>CreatedDatabase</name>
    <message>
        <source>The database %1 that the restore created could not be dropped: %2</source>
        <translation>Database %1 yang dibuat untuk pemulihan tidak dapat dihapus: %2</translation>
    </message>
    <message>
        <source>The database %1 that the restore created was dropped again.</source>
        <translation>Database %1 yang dibuat untuk pemulihan telah dihapus kembali.</translation>
    </message>
    <message>
        <source>dropping the database %1 that the restore created...</source>
        <translation>menghapus database %1 yang dibuat untuk pemulihan...</translation>
    </message>
</context>
<context>
    <name>CreditNoteTotalsFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>Persentase diskon harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>Diskon harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The amount paid cannot be more than the grand total</source>
        <translation>Jumlah yang dibayar tidak boleh lebih dari total akhir</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
</context>
<context>
    <name>CupsPrintBackend</name>
    <message>
        <source>The print job was already ended.</source>
        <translation>Pekerjaan cetak sudah diakhiri.</translation>
    </message>
    <message>
        <source>No printer has this name.</source>
        <translation>Tidak ada printer dengan nama ini.</translation>
    </message>
    <message>
        <source>%1 Reason: %2</source>
        <translation>%1 Alasan: %2</translation>
    </message>
    <message>
        <source>The print queue is stopped and keeps the document back.</source>
        <translation>Antrean cetak berhenti dan menahan dokumen.</translation>
    </message>
    <message>
        <source>The print queue holds the document back.</source>
        <translation>Antrean cetak menahan dokumen.</translation>
    </message>
    <message>
        <source>The printer did not take the document within %1 seconds.</source>
        <translation>Printer tidak menerima dokumen dalam %1 detik.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached (%2).</source>
        <translation>Server cetak %1 tidak dapat dihubungi (%2).</translation>
    </message>
    <message>
        <source>The print server %1 did not answer within %2 seconds.</source>
        <translation>Server cetak %1 tidak menjawab dalam %2 detik.</translation>
    </message>
    <message>
        <source>The print server did not confirm the withdrawal.</source>
        <translation>Server cetak tidak mengonfirmasi penarikan dokumen.</translation>
    </message>
    <message>
        <source>The print server answered: %1</source>
        <translation>Jawaban server cetak: %1</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisition</name>
    <message>
        <source>error: insert Purchase failed</source>
        <translation>error: gagal menyimpan pembelian</translation>
    </message>
    <message>
        <source>error: insert Purchase detail failed.</source>
        <translation>error: gagal menyimpan detail pembelian.</translation>
    </message>
    <message>
        <source>error: update acquisition failed</source>
        <translation>error: gagal mengubah pembelian</translation>
    </message>
    <message>
        <source>error: update acquisition detail failed</source>
        <translation>error: gagal mengubah detail pembelian</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisitionDetailMigration11</name>
    <message>
        <source>add constraint foreign key po_detail_id with table purchase_order_detail</source>
        <translation>tambah foreign key po_detail_id ke tabel purchase_order_detail</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisitionMigration11</name>
    <message>
        <source>add constraint foreign key po_id with table purchase_order</source>
        <translation>tambah foreign key po_id ke tabel purchase_order</translation>
    </message>
</context>
<context>
    <name>DataMapperAgentMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperBankMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperBawaPulang</name>
    <message>
        <source>error: insert take away food detail failed</source>
        <translation>error: gagal menyimpan pesanan bawa pulang</translation>
    </message>
    <message>
        <source>error: insert take away food detail failed.</source>
        <translation>error: gagal menyimpan rincian pesanan bawa pulang.</translation>
    </message>
    <message>
        <source>error: update take away food detail failed</source>
        <translation>error: gagal mengubah pesanan bawa pulang</translation>
    </message>
    <message>
        <source>error: delete take away food detail failed</source>
        <translation>error: gagal menghapus pesanan bawa pulang</translation>
    </message>
    <message>
        <source>error update status</source>
        <translation>error: gagal mengubah status</translation>
    </message>
</context>
<context>
    <name>DataMapperBusinessMigration11</name>
    <message>
        <source>Add unique constraint to column name</source>
        <translation>Tambah batasan unik pada kolom name</translation>
    </message>
</context>
<context>
    <name>DataMapperCashFlow</name>
    <message>
        <source>Deposit Purchase Order</source>
        <translation>Uang Muka Pesanan Pembelian</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Pembelian</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Nota Kredit</translation>
    </message>
    <message>
        <source>Payment / Pay Bill</source>
        <translation>Pembayaran Hutang</translation>
    </message>
    <message>
        <source>Member Payment</source>
        <translation>Pembayaran Anggota</translation>
    </message>
    <message>
        <source>Agent Commission</source>
        <translation>Komisi Agen</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Transferring Funds</source>
        <translation>Transfer Dana</translation>
    </message>
</context>
<context>
    <name>DataMapperCreditNote</name>
    <message>
        <source>error: insert credit note failed</source>
        <translation>error: gagal menyimpan nota kredit</translation>
    </message>
    <message>
        <source>error: insert credit note detail failed.</source>
        <translation>error: gagal menyimpan detail nota kredit.</translation>
    </message>
    <message>
        <source>error: update credit note failed</source>
        <translation>error: gagal mengubah nota kredit</translation>
    </message>
    <message>
        <source>error: update credit note detail failed</source>
        <translation>error: gagal mengubah detail nota kredit</translation>
    </message>
</context>
<context>
    <name>DataMapperCreditNoteDetail</name>
    <message>
        <source>The purchase line %1 is not there.</source>
        <translation>Baris pembelian %1 tidak ada.</translation>
    </message>
</context>
<context>
    <name>DataMapperEmployeeMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoice</name>
    <message>
        <source>indexes of the sales lists by date and by member</source>
        <translation>indeks daftar penjualan menurut tanggal dan menurut anggota</translation>
    </message>
    <message>
        <source>stock-card rows of the stored sales</source>
        <translation>baris kartu stok dari penjualan yang tersimpan</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceBawaPulang</name>
    <message>
        <source>error: insert take away invoice detail failed</source>
        <translation>error: gagal menyimpan faktur bawa pulang</translation>
    </message>
    <message>
        <source>error: insert take away invoice detail failed.</source>
        <translation>error: gagal menyimpan rincian faktur bawa pulang.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceFastFood</name>
    <message>
        <source>error: insert fast food invoice failed</source>
        <translation>error: gagal menyimpan faktur cepat saji</translation>
    </message>
    <message>
        <source>error: insert fast food invoice  detail failed.</source>
        <translation>error: gagal menyimpan rincian faktur cepat saji.</translation>
    </message>
    <message>
        <source>error: insert fast food detail invoice  failed.</source>
        <translation>error: gagal mengubah rincian faktur cepat saji.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceMakanDitempat</name>
    <message>
        <source>error: insert dine invoice failed </source>
        <translation>error: gagal menyimpan faktur makan di tempat </translation>
    </message>
    <message>
        <source>error: insert dine invoice detail failed.</source>
        <translation>error: gagal menyimpan rincian faktur makan di tempat.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceMigration11</name>
    <message>
        <source>update pemesan column to varchar(%1)</source>
        <translation>ubah kolom pemesan menjadi varchar(%1)</translation>
    </message>
</context>
<context>
    <name>DataMapperItemHistory</name>
    <message>
        <source>index of the stock card on item and date</source>
        <translation>indeks kartu stok menurut barang dan tanggal</translation>
    </message>
</context>
<context>
    <name>DataMapperJenisItemMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperKey</name>
    <message>
        <source>The running number %1 has reached its largest value.</source>
        <translation>Nomor urut %1 telah mencapai nilai terbesarnya.</translation>
    </message>
</context>
<context>
    <name>DataMapperKomisiAgen</name>
    <message>
        <source>index of the commission payments by date</source>
        <translation>indeks pembayaran komisi menurut tanggal</translation>
    </message>
    <message>
        <source>error: insert agent commission failed</source>
        <translation>error: gagal menyimpan pembayaran komisi agen</translation>
    </message>
    <message>
        <source>error: insert agent commission detail failed.</source>
        <translation>error: gagal menyimpan rincian pembayaran komisi agen.</translation>
    </message>
    <message>
        <source>error: update agent commission detail failed</source>
        <translation>error: gagal mengubah rincian pembayaran komisi agen</translation>
    </message>
</context>
<context>
    <name>DataMapperMakanDitempat</name>
    <message>
        <source>error: insert dine failed</source>
        <translation>error: gagal menyimpan pesanan makan di tempat</translation>
    </message>
    <message>
        <source>error: insert dine detail failed.</source>
        <translation>error: gagal menyimpan rincian pesanan makan di tempat.</translation>
    </message>
    <message>
        <source>error: update dine failed</source>
        <translation>error: gagal mengubah pesanan makan di tempat</translation>
    </message>
    <message>
        <source>error: update dine detail failed</source>
        <translation>error: gagal mengubah rincian pesanan makan di tempat</translation>
    </message>
    <message>
        <source>error: delete dine failed</source>
        <translation>error: gagal menghapus pesanan makan di tempat</translation>
    </message>
    <message>
        <source>error: delete dine detail failed</source>
        <translation>error: gagal menghapus rincian pesanan makan di tempat</translation>
    </message>
    <message>
        <source>error update status failed</source>
        <translation>error gagal mengubah status</translation>
    </message>
</context>
<context>
    <name>DataMapperMejaMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperMemberMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperOrderLine</name>
    <message>
        <source>The order line no longer exists.</source>
        <translation>Baris pesanan ini sudah tidak ada.</translation>
    </message>
</context>
<context>
    <name>DataMapperPayment</name>
    <message>
        <source>error: insert payment failed</source>
        <translation>error: gagal menyimpan pembayaran</translation>
    </message>
    <message>
        <source>error: update payment invoice failed</source>
        <translation>error: gagal mengubah faktur pembayaran</translation>
    </message>
    <message>
        <source>error: insert payment detail:invoice failed.</source>
        <translation>error: gagal menyimpan rincian pembayaran:faktur.</translation>
    </message>
</context>
<context>
    <name>DataMapperPermissionMigration11</name>
    <message>
        <source>add unique constraint to column permission_name</source>
        <translation>tambah batasan unik pada kolom permission_name</translation>
    </message>
</context>
<context>
    <name>DataMapperPiutang</name>
    <message>
        <source>error: insert credit invoice failed</source>
        <translation>error: gagal menyimpan pembayaran piutang</translation>
    </message>
    <message>
        <source>error: insert credit detail invoice failed.</source>
        <translation>error: gagal menyimpan rincian pembayaran piutang.</translation>
    </message>
    <message>
        <source>error: update credit invoice failed</source>
        <translation>error: gagal mengubah pembayaran piutang</translation>
    </message>
    <message>
        <source>index of the member payments by date</source>
        <translation>indeks pembayaran anggota menurut tanggal</translation>
    </message>
</context>
<context>
    <name>DataMapperPurchaseOrder</name>
    <message>
        <source>error: insert PO failed</source>
        <translation>error: gagal menyimpan PO</translation>
    </message>
    <message>
        <source>error: insert PO detail failed</source>
        <translation>error: gagal menyimpan detail PO</translation>
    </message>
    <message>
        <source>error: update PO failed</source>
        <translation>error: gagal mengubah PO</translation>
    </message>
    <message>
        <source>error: update PO detail failed </source>
        <translation>error: gagal mengubah detail PO </translation>
    </message>
    <message>
        <source>index of the purchase orders by date</source>
        <translation>indeks pesanan pembelian menurut tanggal</translation>
    </message>
</context>
<context>
    <name>DataMapperSalesOrder</name>
    <message>
        <source>The order no longer exists.</source>
        <translation>Pesanan ini sudah tidak ada.</translation>
    </message>
    <message>
        <source>indexes of the orders by date and of the open orders</source>
        <translation>indeks pesanan menurut tanggal dan indeks pesanan yang masih terbuka</translation>
    </message>
</context>
<context>
    <name>DataMapperSatuanMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperStockTake</name>
    <message>
        <source>index of the stock takes on item and date</source>
        <translation>indeks stok opname menurut barang dan tanggal</translation>
    </message>
</context>
<context>
    <name>DataMapperStockTakeMigration11</name>
    <message>
        <source>update source_acct_code column to varchar(20)</source>
        <translation>ubah kolom source_acct_code menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperSupplierMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>ubah kolom kode menjadi varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperUser</name>
    <message>
        <source>A user must belong to a user group.</source>
        <translation>Pengguna harus termasuk dalam grup pengguna.</translation>
    </message>
    <message>
        <source>A user needs a password.</source>
        <translation>Pengguna harus memiliki kata sandi.</translation>
    </message>
</context>
<context>
    <name>DataMapperUserMigration11</name>
    <message>
        <source>add unique constraint to column username</source>
        <translation>tambahkan batasan unik pada kolom username</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About KovarPOS</source>
        <translation>Tentang KovarPOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Kovar POS beta 10</source>
        <translation>Kovar POS beta 10</translation>
    </message>
    <message>
        <source>Made by the Kovar developers, 2024</source>
        <translation>Dibuat oleh para pengembang Kovar, 2024</translation>
    </message>
    <message>
        <source>We would like to hear from you: feedback@kovarpos.example.org</source>
        <translation>Kami ingin mendengar pendapat Anda: feedback@kovarpos.example.org</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lisensi</translation>
    </message>
    <message>
        <source>Build date: </source>
        <translation>Tanggal build: </translation>
    </message>
    <message>
        <source> version: </source>
        <translation> versi: </translation>
    </message>
    <message>
        <source>0. Qt 5.15 (GUI toolkit) - GNU Lesser General Public License v3
   including QtWebKit 5.212 (web view) - GNU Lesser General Public License v2.1 and BSD License
1. libpq (PostgreSQL client library, used through Qt&apos;s QPSQL driver) - PostgreSQL License
2. CUPS / libcups (printing) - Apache License 2.0</source>
        <translation>0. Qt 5.15 (pustaka antarmuka) - GNU Lesser General Public License v3
   termasuk QtWebKit 5.212 (tampilan web) - GNU Lesser General Public License v2.1 dan BSD License
1. libpq (pustaka klien PostgreSQL, dipakai melalui driver QPSQL milik Qt) - PostgreSQL License
2. CUPS / libcups (pencetakan) - Apache License 2.0</translation>
    </message>
</context>
<context>
    <name>DialogAgent</name>
    <message>
        <source>Agent Form</source>
        <translation>Formulir Agen</translation>
    </message>
    <message>
        <source>Agent ID :</source>
        <translation>ID Agen :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Rekening :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>No. Rekening :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Atas Nama :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Commission :</source>
        <translation>Komisi :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Enter the agent name</source>
        <translation>Masukkan nama agen</translation>
    </message>
    <message>
        <source>Enter the address</source>
        <translation>Masukkan alamat</translation>
    </message>
    <message>
        <source>Enter the telp no</source>
        <translation>Masukkan no. telepon</translation>
    </message>
    <message>
        <source>Enter the correct email address</source>
        <translation>Masukkan alamat email yang benar</translation>
    </message>
    <message>
        <source>Enter the number between 0-100</source>
        <translation>Masukkan angka antara 0-100</translation>
    </message>
    <message>
        <source>Enter the agent code</source>
        <translation>Masukkan kode agen</translation>
    </message>
    <message>
        <source>This agent code already used, please choose another code</source>
        <translation>Kode agen ini sudah dipakai, pilih kode lain</translation>
    </message>
    <message>
        <source>The commission percentage</source>
        <translation>Persentase komisi</translation>
    </message>
</context>
<context>
    <name>DialogBackupDB</name>
    <message>
        <source>Database Management</source>
        <translation>Manajemen Database</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cadangkan</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>Host DB :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>Nama DB :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>Pengguna DB :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>Kata Sandi DB :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>Port DB :</translation>
    </message>
    <message>
        <source>Output File :</source>
        <translation>Berkas Keluaran :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Cadangkan</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Input File :</source>
        <translation>Berkas Masukan :</translation>
    </message>
    <message>
        <source>Create New DB :</source>
        <translation>Buat DB Baru :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Pulihkan</translation>
    </message>
    <message>
        <source>&amp;Set as active DB </source>
        <translation>&amp;Jadikan DB aktif </translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Pemeliharaan</translation>
    </message>
    <message>
        <source>&amp;Vacuum</source>
        <translation>&amp;Vacuum</translation>
    </message>
    <message>
        <source>&amp;Reindex</source>
        <translation>&amp;Reindex</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan Berkas</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Berkas Cadangan (*.bak)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka Berkas</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Enter the ouput file</source>
        <translation>Masukkan berkas keluaran</translation>
    </message>
    <message>
        <source>dumping your db...</source>
        <translation>mencadangkan database Anda...</translation>
    </message>
    <message>
        <source>pg_dump started...</source>
        <translation>pg_dump dimulai...</translation>
    </message>
    <message>
        <source>process exited with code: %1, status: %2</source>
        <translation>proses berakhir dengan kode: %1, status: %2</translation>
    </message>
    <message>
        <source>DB Backup Selesai</source>
        <translation>Pencadangan DB selesai</translation>
    </message>
    <message>
        <source>Please enter the input file</source>
        <translation>Masukkan berkas masukan</translation>
    </message>
    <message>
        <source>Please enter the database name</source>
        <translation>Masukkan nama database</translation>
    </message>
    <message>
        <source>creating your db...</source>
        <translation>membuat database Anda...</translation>
    </message>
    <message>
        <source>restoring your db...</source>
        <translation>memulihkan database Anda...</translation>
    </message>
    <message>
        <source>createdb started...</source>
        <translation>createdb dimulai...</translation>
    </message>
    <message>
        <source>process exited with code: %1 , status: %2</source>
        <translation>proses berakhir dengan kode: %1 , status: %2</translation>
    </message>
    <message>
        <source>pg_restore started...</source>
        <translation>pg_restore dimulai...</translation>
    </message>
    <message>
        <source>Your database has been successfully restored</source>
        <translation>Database Anda berhasil dipulihkan</translation>
    </message>
    <message>
        <source>vacuuming your db...</source>
        <translation>menjalankan vacuum pada database Anda...</translation>
    </message>
    <message>
        <source>reindexing your db...</source>
        <translation>mengindeks ulang database Anda...</translation>
    </message>
    <message>
        <source>started...</source>
        <translation>dimulai...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Update DB Config</source>
        <translation>Perbarui Konfigurasi DB</translation>
    </message>
    <message>
        <source>Are you sure, you want to use this database: %1 for this application?</source>
        <translation>Anda yakin ingin memakai database: %1 untuk aplikasi ini?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its database.</source>
        <translation>Berkas pengaturan %1 tidak dapat ditulis; program tetap memakai databasenya.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Database %1 tidak dapat dibuka: %2</translation>
    </message>
    <message>
        <source>The database %1 holds no KovarPOS installation, so the program cannot work on it. Restore a backup into it, or choose the database of an installation.</source>
        <translation>Database %1 tidak berisi pemasangan KovarPOS, sehingga program tidak dapat bekerja dengannya. Pulihkan cadangan ke dalamnya, atau pilih database sebuah pemasangan.</translation>
    </message>
    <message>
        <source>The database %1 is now the active one: the program works on it from its next start.</source>
        <translation>Database %1 kini menjadi database aktif: program memakainya mulai saat dijalankan berikutnya.</translation>
    </message>
    <message>
        <source>The program works on the database %1.</source>
        <translation>Program bekerja pada database %1.</translation>
    </message>
    <message>
        <source>The program now works on the database %1. The screens that were open were closed, as they showed the database used before.</source>
        <translation>Program kini bekerja pada database %1. Layar yang tadi terbuka sudah ditutup, karena menampilkan database yang dipakai sebelumnya.</translation>
    </message>
</context>
<context>
    <name>DialogBank</name>
    <message>
        <source>Account Form</source>
        <translation>Formulir Akun</translation>
    </message>
    <message>
        <source>Account ID :</source>
        <translation>ID Akun :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Harga Pokok Penjualan</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Hutang Usaha</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Piutang Usaha</translation>
    </message>
    <message>
        <source>Enter the account name</source>
        <translation>Masukkan nama akun</translation>
    </message>
    <message>
        <source>Enter the account code</source>
        <translation>Masukkan kode akun</translation>
    </message>
    <message>
        <source>The code you entered is already in use please use another code</source>
        <translation>Kode yang Anda masukkan sudah dipakai, gunakan kode lain</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Commissions and Fees Expense</source>
        <translation>Beban Komisi dan Biaya</translation>
    </message>
</context>
<context>
    <name>DialogBawaPulang</name>
    <message>
        <source>Take Away Foods - Add a New Order</source>
        <translation>Bawa Pulang - Tambah Pesanan Baru</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Tambahkan satu menu atau lebih</translation>
    </message>
</context>
<context>
    <name>DialogBayarBawaPulang</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Formulir Pembayaran Pelanggan</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Pajak       :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Layanan :</translation>
    </message>
    <message>
        <source>Total Invoice :</source>
        <translation>Total Faktur :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Dibayar Saat Penjualan :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Kredit Lain Dipakai :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>Do you want to print the invoice ?</source>
        <translation>Apakah Anda ingin mencetak faktur ini ?</translation>
    </message>
    <message>
        <source>Do you want to close this order: %1 ?</source>
        <translation>Apakah Anda ingin menutup pesanan ini: %1 ?</translation>
    </message>
    <message>
        <source>This order has not been paid yet. Please press the Cancel button to cancel this order</source>
        <translation>Pesanan ini belum dibayar. Tekan tombol Batal untuk membatalkan pesanan ini</translation>
    </message>
    <message>
        <source>The order of the sales invoice %1 no longer exists.</source>
        <translation>Pesanan dari faktur penjualan %1 sudah tidak ada.</translation>
    </message>
</context>
<context>
    <name>DialogBayarMakanDitempat</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Formulir Pembayaran Pelanggan</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Meja :</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Jatuh Tempo :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Pramusaji :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Pajak       :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Layanan :</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Total Faktur :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Dibayar Saat Penjualan :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Kredit Lain Dipakai :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Sisa Tagihan :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source> Split: </source>
        <translation> Pisah: </translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Kembalian :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Every item of this order is already on an invoice</source>
        <translation>Semua item pesanan ini sudah ada di faktur</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Pilih meja</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Tambahkan satu menu atau lebih</translation>
    </message>
    <message>
        <source>Please split the invoice first</source>
        <translation>Silakan pisahkan faktur terlebih dahulu</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>Do you want to print this invoice?</source>
        <translation>Apakah Anda ingin mencetak faktur ini?</translation>
    </message>
    <message>
        <source>Are you done with this table: %1 ?</source>
        <translation>Apakah meja ini sudah selesai: %1 ?</translation>
    </message>
    <message>
        <source>Please save this invoice first</source>
        <translation>Silakan simpan faktur ini terlebih dahulu</translation>
    </message>
    <message>
        <source>This invoice is already paid</source>
        <translation>Faktur ini sudah lunas</translation>
    </message>
    <message>
        <source>There is no invoice to split</source>
        <translation>Tidak ada faktur untuk dipisah</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Are you sure you want to split this invoice? Please make sure everything is correct.</source>
        <translation>Apakah Anda yakin ingin memisah faktur ini? Pastikan semuanya sudah benar.</translation>
    </message>
    <message>
        <source>The invoice could not be read again</source>
        <translation>Faktur tidak dapat dibaca ulang</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>DialogBayarMakanDitempatDetailSplit</name>
    <message>
        <source>Split the Payment</source>
        <translation>Pisah Pembayaran</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Number of Split :</source>
        <translation>Jumlah Dipisah :</translation>
    </message>
    <message>
        <source>Group Split :</source>
        <translation>Kelompok Pisah :</translation>
    </message>
    <message>
        <source>Split number cannot be negative</source>
        <translation>Jumlah pisah tidak boleh negatif</translation>
    </message>
    <message>
        <source>Split number should be less than equal to the number of orders</source>
        <translation>Jumlah pisah harus kurang dari atau sama dengan jumlah pesanan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Split number must be a number</source>
        <translation>Jumlah pisah harus berupa angka</translation>
    </message>
    <message>
        <source>Split number</source>
        <translation>Jumlah pisah</translation>
    </message>
</context>
<context>
    <name>DialogBayarPiutang</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Formulir Pembayaran Pelanggan</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Total Faktur :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Dibayar :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Sisa Tagihan :</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Masukkan jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The amount paid cannot be negative</source>
        <translation>Jumlah yang dibayar tidak boleh negatif</translation>
    </message>
    <message>
        <source>Enter at most the amount owed: %1</source>
        <translation>Masukkan paling banyak sisa tagihan: %1</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
</context>
<context>
    <name>DialogCashFlow</name>
    <message>
        <source>Entry Form</source>
        <translation>Formulir Jurnal</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>No. Transaksi :</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operator :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Kode Akun :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Nama Akun :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Select account code</source>
        <translation>Pilih kode akun</translation>
    </message>
    <message>
        <source>Select an account code from the list</source>
        <translation>Pilih kode akun dari daftar</translation>
    </message>
    <message>
        <source>DEBET</source>
        <translation>DEBIT</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>KREDIT</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Masukkan jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The amount can not be negative</source>
        <translation>Jumlah tidak boleh negatif</translation>
    </message>
    <message>
        <source>Enter valid date</source>
        <translation>Masukkan tanggal yang valid</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>Nominal</translation>
    </message>
</context>
<context>
    <name>DialogCashierAndKitchenPrinter</name>
    <message>
        <source>Cashier Printer Form</source>
        <translation>Formulir Printer Kasir</translation>
    </message>
    <message>
        <source>Printer :</source>
        <translation>Printer :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Auto Cutter :</source>
        <translation>Potong Otomatis :</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Catatan :</translation>
    </message>
    <message>
        <source>Number of Copy :</source>
        <translation>Jumlah Salinan :</translation>
    </message>
    <message>
        <source>Column :</source>
        <translation>Kolom :</translation>
    </message>
    <message>
        <source>Empty Rows :</source>
        <translation>Baris Kosong :</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Kesalahan!</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>Catatan</translation>
    </message>
</context>
<context>
    <name>DialogClearTransactions</name>
    <message>
        <source>Clear Transactions Dialog</source>
        <translation>Hapus Transaksi</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>Host DB :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>Nama DB :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>Pengguna DB :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>Kata Sandi DB :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>Port DB :</translation>
    </message>
    <message>
        <source>Backup File :</source>
        <translation>Berkas Cadangan :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>&amp;Backup DB then Clear Transactions</source>
        <translation>&amp;Cadangkan DB lalu Hapus Transaksi</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Simpan Berkas</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Berkas Cadangan (*.bak)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Enter a valid backup file path</source>
        <translation>Masukkan lokasi berkas cadangan yang benar</translation>
    </message>
    <message>
        <source>dumping your db...</source>
        <translation>mencadangkan database Anda...</translation>
    </message>
    <message>
        <source>process exited with code: %1 , status: %2</source>
        <translation>proses berakhir dengan kode: %1 , status: %2</translation>
    </message>
    <message>
        <source>The backup failed; nothing was cleared.</source>
        <translation>Pencadangan gagal; tidak ada yang dihapus.</translation>
    </message>
    <message>
        <source>Done. </source>
        <translation>Selesai. </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message>
        <source>resetting transactions: %1</source>
        <translation>menghapus transaksi: %1</translation>
    </message>
    <message>
        <source> [ok]</source>
        <translation> [ok]</translation>
    </message>
    <message>
        <source> [error]</source>
        <translation> [gagal]</translation>
    </message>
</context>
<context>
    <name>DialogConverter</name>
    <message>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nama Pengguna :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kata Sandi :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>Nama DB :</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Tujuan</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konversi</translation>
    </message>
    <message>
        <source>Enter the source host</source>
        <translation>Masukkan host database sumber</translation>
    </message>
    <message>
        <source>Enter the source database username</source>
        <translation>Masukkan nama pengguna database sumber</translation>
    </message>
    <message>
        <source>Enter the source database password</source>
        <translation>Masukkan kata sandi database sumber</translation>
    </message>
    <message>
        <source>Enter the source database port</source>
        <translation>Masukkan port database sumber</translation>
    </message>
    <message>
        <source>Enter the source database name</source>
        <translation>Masukkan nama database sumber</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The conversion has ended.</source>
        <translation>Konversi selesai.</translation>
    </message>
</context>
<context>
    <name>DialogCreditNote</name>
    <message>
        <source>Credit Note Form</source>
        <translation>Formulir Nota Kredit</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Pemasok :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Credit No. :</source>
        <translation>No. Nota Kredit :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Total Akhir :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Dibayar :</translation>
    </message>
    <message>
        <source>Net Credit Due :</source>
        <translation>Sisa Kredit :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Akun Hutang :</translation>
    </message>
    <message>
        <source>[F3] From Invoice</source>
        <translation>[F3] Dari Faktur</translation>
    </message>
    <message>
        <source>[F4] Item</source>
        <translation>[F4] Barang</translation>
    </message>
    <message>
        <source>Enter the Accounts Payable</source>
        <translation>Masukkan akun Hutang Usaha</translation>
    </message>
    <message>
        <source>Enter the valid Accounts Payable</source>
        <translation>Masukkan akun Hutang Usaha yang valid</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Kembalian :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Full Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Pilih pemasok</translation>
    </message>
    <message>
        <source>There should be minimal one item returned</source>
        <translation>Minimal satu barang harus diretur</translation>
    </message>
    <message>
        <source>Add one or more items</source>
        <translation>Tambahkan satu barang atau lebih</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Masukkan jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The lines from purchase %1 are another supplier&apos;s and will be taken off. Change the supplier?</source>
        <translation>Baris dari pembelian %1 milik pemasok lain dan akan dihapus. Ganti pemasok?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Purchase %1 is paid in full, so a credit note cannot take anything off it. Take its lines off (Reset) and enter the returned goods on the [F4] Item page, or select a purchase that still owes.</source>
        <translation>Pembelian %1 sudah lunas, jadi nota kredit tidak dapat mengurangi apa pun darinya. Lepaskan barisnya (Atur Ulang) dan masukkan barang yang diretur di halaman [F4] Barang, atau pilih pembelian yang masih memiliki tagihan.</translation>
    </message>
</context>
<context>
    <name>DialogCreditNoteInvoice</name>
    <message>
        <source>Edit Jumlah Form</source>
        <translation>Formulir Ubah Jumlah</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Harga Satuan :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Returned :</source>
        <translation>Diretur :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah Harga :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Masukkan harga beli barang ini</translation>
    </message>
    <message>
        <source>Enter the qty returned</source>
        <translation>Masukkan jumlah retur</translation>
    </message>
    <message>
        <source>The qty returned must be 1 or more</source>
        <translation>Jumlah retur minimal 1</translation>
    </message>
    <message>
        <source>The qty returned is too much</source>
        <translation>Jumlah retur terlalu banyak</translation>
    </message>
    <message>
        <source>The qty returned</source>
        <translation>Jumlah retur</translation>
    </message>
</context>
<context>
    <name>DialogCreditNotePurchases</name>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Masukkan harga beli barang ini</translation>
    </message>
    <message>
        <source>Enter the qty</source>
        <translation>Masukkan jumlah</translation>
    </message>
</context>
<context>
    <name>DialogDataPerusahaan</name>
    <message>
        <source>Company Profile</source>
        <translation>Profil Perusahaan</translation>
    </message>
    <message>
        <source>Company Name :</source>
        <translation>Nama Perusahaan :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Fax :</source>
        <translation>Faks :</translation>
    </message>
    <message>
        <source>Tax ID Numbers :</source>
        <translation>NPWP :</translation>
    </message>
    <message>
        <source>Date of Establishment :</source>
        <translation>Tanggal Berdiri :</translation>
    </message>
    <message>
        <source>Logo :</source>
        <translation>Logo :</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Muat Gambar</translation>
    </message>
    <message>
        <source>Enter company name</source>
        <translation>Masukkan nama perusahaan</translation>
    </message>
    <message>
        <source>Enter company address</source>
        <translation>Masukkan alamat perusahaan</translation>
    </message>
    <message>
        <source>Enter phone no</source>
        <translation>Masukkan no. telepon</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Buka Gambar</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Berkas Gambar (*.png)</translation>
    </message>
    <message>
        <source>The company name</source>
        <translation>Nama perusahaan</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>No. telepon</translation>
    </message>
    <message>
        <source>The fax number</source>
        <translation>No. faks</translation>
    </message>
    <message>
        <source>The tax ID number</source>
        <translation>NPWP</translation>
    </message>
    <message>
        <source>The date of establishment</source>
        <translation>Tanggal berdiri</translation>
    </message>
</context>
<context>
    <name>DialogEmployee</name>
    <message>
        <source>Employee Form</source>
        <translation>Formulir Karyawan</translation>
    </message>
    <message>
        <source>Employee ID :</source>
        <translation>ID Karyawan :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Enter the employee name</source>
        <translation>Masukkan nama karyawan</translation>
    </message>
    <message>
        <source>Enter the employee address</source>
        <translation>Masukkan alamat karyawan</translation>
    </message>
    <message>
        <source>Enter the phone no</source>
        <translation>Masukkan no. telepon</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Masukkan alamat email yang valid</translation>
    </message>
    <message>
        <source>Enter the employee code</source>
        <translation>Masukkan kode karyawan</translation>
    </message>
    <message>
        <source>This employee code is already in use, please enter another code</source>
        <translation>Kode karyawan ini sudah dipakai, masukkan kode lain</translation>
    </message>
</context>
<context>
    <name>DialogErrorMsg</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>An Error Has Occured :</source>
        <translation>Terjadi Kesalahan :</translation>
    </message>
</context>
<context>
    <name>DialogFastFood</name>
    <message>
        <source>Fast Food Form</source>
        <translation>Formulir Makanan Cepat Saji</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Pramusaji :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Pajak       :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Layanan :</translation>
    </message>
    <message>
        <source>Total Invoice :</source>
        <translation>Total Faktur :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Dibayar Saat Penjualan :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Kredit Lain Dipakai :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>DialogFilterJenisItem</name>
    <message>
        <source>Select Item Types</source>
        <translation>Pilih Jenis Barang</translation>
    </message>
</context>
<context>
    <name>DialogInventoryAdj</name>
    <message>
        <source>Inventory Adjustments Form</source>
        <translation>Formulir Penyesuaian Persediaan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Nama Barang :</translation>
    </message>
    <message>
        <source>Qty  on Hand:</source>
        <translation>Jml  Tersedia:</translation>
    </message>
    <message>
        <source>Adjust Qty by :</source>
        <translation>Ubah Jml sebesar :</translation>
    </message>
    <message>
        <source>New Qty :</source>
        <translation>Jml Baru :</translation>
    </message>
    <message>
        <source>Reason to Adjust :</source>
        <translation>Alasan Penyesuaian :</translation>
    </message>
    <message>
        <source>GL Source Account :</source>
        <translation>Akun Sumber GL :</translation>
    </message>
    <message>
        <source>Broken</source>
        <translation>Rusak</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Hilang</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>Enter the qty adjustment of the item</source>
        <translation>Masukkan jumlah penyesuaian barang</translation>
    </message>
    <message>
        <source>Select GL Source Account</source>
        <translation>Pilih Akun Sumber GL</translation>
    </message>
    <message>
        <source>Select a valid GL Source Account</source>
        <translation>Pilih Akun Sumber GL yang valid</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Choose the item from the list</source>
        <translation>Pilih barang dari daftar</translation>
    </message>
    <message>
        <source>The new qty is out of range</source>
        <translation>Jumlah baru di luar jangkauan</translation>
    </message>
    <message>
        <source>The reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>The qty adjustment</source>
        <translation>Jumlah penyesuaian</translation>
    </message>
</context>
<context>
    <name>DialogItem</name>
    <message>
        <source>Item Form</source>
        <translation>Formulir Barang</translation>
    </message>
    <message>
        <source>&amp;Item detail</source>
        <translation>Rincian &amp;Barang</translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation>ID Barang:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Kelas:</translation>
    </message>
    <message>
        <source>Stock Item (INV)</source>
        <translation>Barang Stok (INV)</translation>
    </message>
    <message>
        <source>Menu / Service (SRV)</source>
        <translation>Menu / Jasa (SRV)</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kode:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nama:</translation>
    </message>
    <message>
        <source>Item Type:</source>
        <translation>Jenis Barang:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Satuan:</translation>
    </message>
    <message>
        <source>Unit Cost:</source>
        <translation>Harga Pokok:</translation>
    </message>
    <message>
        <source>Sales Price :</source>
        <translation>Harga Jual :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Catatan:</translation>
    </message>
    <message>
        <source>Grouped:</source>
        <translation>Gabungan:</translation>
    </message>
    <message>
        <source>Yes [Please click Save then enter the Components]</source>
        <translation>Ya [Klik Simpan lalu masukkan Komponennya]</translation>
    </message>
    <message>
        <source>&amp;Components</source>
        <translation>&amp;Komponen</translation>
    </message>
    <message>
        <source>&amp;GL Accounts</source>
        <translation>Akun &amp;GL</translation>
    </message>
    <message>
        <source>Enter the item name</source>
        <translation>Masukkan nama barang</translation>
    </message>
    <message>
        <source>Select the item type</source>
        <translation>Pilih jenis barang</translation>
    </message>
    <message>
        <source>Select the item unit</source>
        <translation>Pilih satuan barang</translation>
    </message>
    <message>
        <source>Enter the unit cost</source>
        <translation>Masukkan harga pokok</translation>
    </message>
    <message>
        <source>Enter sales price</source>
        <translation>Masukkan harga jual</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>This item code is already in use please use another code</source>
        <translation>Kode barang ini sudah dipakai, gunakan kode lain</translation>
    </message>
    <message>
        <source>Enter the Sales Account</source>
        <translation>Masukkan Akun Penjualan</translation>
    </message>
    <message>
        <source>Enter the Inventory Account</source>
        <translation>Masukkan Akun Persediaan</translation>
    </message>
    <message>
        <source>Enter the Cost of Sales Account</source>
        <translation>Masukkan Akun Harga Pokok Penjualan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The unit cost cannot be negative</source>
        <translation>Harga pokok tidak boleh negatif</translation>
    </message>
    <message>
        <source>The sales price cannot be negative</source>
        <translation>Harga jual tidak boleh negatif</translation>
    </message>
    <message>
        <source>A new item starts as a stock item: bought, and counted in stock. Dishes and drinks that are sold are Menu / Service items: they have no stock.</source>
        <translation>Barang baru dimulai sebagai barang stok: dibeli, dan dihitung dalam stok. Makanan dan minuman yang dijual adalah barang Menu / Jasa: tidak memiliki stok.</translation>
    </message>
    <message>
        <source>The item code</source>
        <translation>Kode barang</translation>
    </message>
    <message>
        <source>The item name</source>
        <translation>Nama barang</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>Harga pokok</translation>
    </message>
    <message>
        <source>The sales price</source>
        <translation>Harga jual</translation>
    </message>
</context>
<context>
    <name>DialogItemLine</name>
    <message>
        <source>Select Menu Form</source>
        <translation>Form Pilih Menu</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Harga Satuan :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah Harga :</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Catatan :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Select Stock Item Form</source>
        <translation>Form Pilih Barang Stok</translation>
    </message>
    <message>
        <source>Unit Price:</source>
        <translation>Harga Satuan:</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>Please enter a valid item code</source>
        <translation>Masukkan kode barang yang benar</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Masukkan jumlah barang</translation>
    </message>
    <message>
        <source>The quantity must be a whole number from 1 to %1</source>
        <translation>Jumlah harus bilangan bulat dari 1 sampai %1</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>Jumlah</translation>
    </message>
</context>
<context>
    <name>DialogJenisItem</name>
    <message>
        <source>Item Type Form</source>
        <translation>Formulir Jenis Barang</translation>
    </message>
    <message>
        <source>Item Type ID :</source>
        <translation>ID Jenis Barang :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Enter the name</source>
        <translation>Masukkan nama</translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>Masukkan kode</translation>
    </message>
    <message>
        <source>This code is already in use please use another code</source>
        <translation>Kode ini sudah dipakai, gunakan kode lain</translation>
    </message>
</context>
<context>
    <name>DialogKeyTable</name>
    <message>
        <source>Running Number Form</source>
        <translation>Formulir Penomoran Otomatis</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Next Id :</source>
        <translation>Nomor Berikutnya :</translation>
    </message>
    <message>
        <source>Increment By :</source>
        <translation>Kenaikan :</translation>
    </message>
    <message>
        <source>Number of Zero :</source>
        <translation>Jumlah Nol :</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Enter Next Id</source>
        <translation>Masukkan Nomor Berikutnya</translation>
    </message>
    <message>
        <source>Enter valid number for Next Id</source>
        <translation>Masukkan angka yang valid untuk Nomor Berikutnya</translation>
    </message>
    <message>
        <source>Enter Increment Value</source>
        <translation>Masukkan Nilai Kenaikan</translation>
    </message>
    <message>
        <source>Enter valid number for Increment value</source>
        <translation>Masukkan angka yang valid untuk nilai Kenaikan</translation>
    </message>
    <message>
        <source>Enter Number of zero</source>
        <translation>Masukkan Jumlah nol</translation>
    </message>
    <message>
        <source>Enter valid number for Number of zero</source>
        <translation>Masukkan angka yang valid untuk Jumlah nol</translation>
    </message>
    <message>
        <source>Enter Format</source>
        <translation>Masukkan Format</translation>
    </message>
    <message>
        <source>Enter Description</source>
        <translation>Masukkan Keterangan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Next Id must be above %1: the numbers up to it were already issued</source>
        <translation>Nomor Berikutnya harus di atas %1: nomor sampai angka itu sudah terpakai</translation>
    </message>
</context>
<context>
    <name>DialogKitchenFoodPrinter</name>
    <message>
        <source>Kitchen Printer Form</source>
        <translation>Formulir Printer Dapur</translation>
    </message>
    <message>
        <source>Kitchen :</source>
        <translation>Dapur :</translation>
    </message>
    <message>
        <source>Printer :</source>
        <translation>Printer :</translation>
    </message>
    <message>
        <source>Auto Print :</source>
        <translation>Cetak Otomatis :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Auto Cutter :</source>
        <translation>Potong Otomatis :</translation>
    </message>
    <message>
        <source>Number of Copy :</source>
        <translation>Jumlah Salinan :</translation>
    </message>
    <message>
        <source>Columns :</source>
        <translation>Kolom :</translation>
    </message>
    <message>
        <source>Empty Rows :</source>
        <translation>Baris Kosong :</translation>
    </message>
    <message>
        <source>Item Types :</source>
        <translation>Jenis Barang :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>Note: Clear this text box to print all item types</source>
        <translation>Catatan: kosongkan kotak ini untuk mencetak semua jenis item</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Kesalahan!</translation>
    </message>
    <message>
        <source>Enter the kitchen name</source>
        <translation>Masukkan nama dapur</translation>
    </message>
    <message>
        <source>The kitchen name</source>
        <translation>Nama dapur</translation>
    </message>
</context>
<context>
    <name>DialogKomisiAgen</name>
    <message>
        <source>Agent Commission Payment Form</source>
        <translation>Formulir Pembayaran Komisi Agen</translation>
    </message>
    <message>
        <source>No. :</source>
        <translation>No. :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Percent Commission :</source>
        <translation>Persen Komisi :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Total Akhir :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid :</source>
        <translation>[F9] Jumlah Dibayar :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Reference No. :</source>
        <translation>No. Referensi :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>[F3] Sales Invoices</source>
        <translation>[F3] Faktur Penjualan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Kembalian :</translation>
    </message>
    <message>
        <source>Select an agent</source>
        <translation>Pilih seorang agen</translation>
    </message>
    <message>
        <source>Add one or more sales invoices</source>
        <translation>Tambahkan satu atau lebih faktur penjualan</translation>
    </message>
    <message>
        <source>Enter the amount paid for this Invoice no: %1</source>
        <translation>Masukkan jumlah yang dibayar untuk faktur no: %1</translation>
    </message>
    <message>
        <source>The amount paid less than the total invoice</source>
        <translation>Jumlah yang dibayar kurang dari total faktur</translation>
    </message>
    <message>
        <source>Please select an Expense Account</source>
        <translation>Silakan pilih Akun Biaya</translation>
    </message>
    <message>
        <source>Please select a valid Expense Account</source>
        <translation>Silakan pilih Akun Biaya yang valid</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>No. Referensi</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
</context>
<context>
    <name>DialogLogin</name>
    <message>
        <source>Login</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nama Pengguna :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kata Sandi :</translation>
    </message>
    <message>
        <source>Please enter username and password</source>
        <translation>Masukkan nama pengguna dan kata sandi</translation>
    </message>
    <message>
        <source>Invalid login</source>
        <translation>Login tidak valid</translation>
    </message>
</context>
<context>
    <name>DialogMakanDitempat</name>
    <message>
        <source>Dine - Select Menu</source>
        <translation>Makan di Tempat - Pilih Menu</translation>
    </message>
    <message>
        <source>Table Code :</source>
        <translation>Kode Meja :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Table Name :</source>
        <translation>Nama Meja :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Silakan pilih meja</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Tambahkan satu menu atau lebih</translation>
    </message>
</context>
<context>
    <name>DialogMeja</name>
    <message>
        <source>Table Form</source>
        <translation>Formulir Meja</translation>
    </message>
    <message>
        <source>Table ID :</source>
        <translation>ID Meja :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Enter the table name</source>
        <translation>Masukkan nama meja</translation>
    </message>
    <message>
        <source>Enter the table code</source>
        <translation>Masukkan kode meja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>This table code is already in use please use another code</source>
        <translation>Kode meja ini sudah dipakai, gunakan kode lain</translation>
    </message>
</context>
<context>
    <name>DialogMember</name>
    <message>
        <source>Member Form</source>
        <translation>Formulir Anggota</translation>
    </message>
    <message>
        <source>Member ID :</source>
        <translation>ID Anggota :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Expired Date :</source>
        <translation>Tanggal Kedaluwarsa :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Enter the member name</source>
        <translation>Masukkan nama anggota</translation>
    </message>
    <message>
        <source>Enter the address</source>
        <translation>Masukkan alamat</translation>
    </message>
    <message>
        <source>enter the telp no.</source>
        <translation>masukkan no. telepon.</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Masukkan alamat email yang valid</translation>
    </message>
    <message>
        <source>Enter the member code</source>
        <translation>Masukkan kode anggota</translation>
    </message>
    <message>
        <source>This member code is already used please use another code</source>
        <translation>Kode anggota ini sudah dipakai, gunakan kode lain</translation>
    </message>
    <message>
        <source>Enter the discount between 0-100</source>
        <translation>Masukkan diskon antara 0-100</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>Persentase diskon</translation>
    </message>
</context>
<context>
    <name>DialogPayment</name>
    <message>
        <source>Payment / Pay Bill Form</source>
        <translation>Formulir Pembayaran Hutang</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Pemasok :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Jenis Pembayaran :</translation>
    </message>
    <message>
        <source>Check No. :</source>
        <translation>No. Cek :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>Ref. No :</source>
        <translation>No. Ref :</translation>
    </message>
    <message>
        <source>Payment No. :</source>
        <translation>No. Pembayaran :</translation>
    </message>
    <message>
        <source>Date             :</source>
        <translation>Tanggal          :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Total Akhir :</translation>
    </message>
    <message>
        <source>[F3] Purchase Invoices</source>
        <translation>[F3] Faktur Pembelian</translation>
    </message>
    <message>
        <source>[F4] Items</source>
        <translation>[F4] Barang</translation>
    </message>
    <message>
        <source>Please select an Accounts Payable</source>
        <translation>Silakan pilih akun Hutang Usaha</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Payable</source>
        <translation>Silakan pilih akun Hutang Usaha yang valid</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Electronic funds transfer</source>
        <translation>Transfer Dana Elektronik</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Cek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Pilih pemasok</translation>
    </message>
    <message>
        <source>Please insert a Purchase Invoices or an Item</source>
        <translation>Masukkan faktur pembelian atau barang</translation>
    </message>
    <message>
        <source>The quantity received for this item: %1 should be more than zero</source>
        <translation>Jumlah barang ini: %1 harus lebih dari nol</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter the amount paid on a purchase invoice or add an item</source>
        <translation>Pembayaran ini tidak membayar apa pun: isi jumlah yang dibayar pada faktur pembelian atau tambahkan barang</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>No. Cek</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>No. Referensi</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>DialogPaymentExpenses</name>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Masukkan harga beli barang ini</translation>
    </message>
    <message>
        <source>Enter the quantity of this item</source>
        <translation>Masukkan jumlah barang ini</translation>
    </message>
</context>
<context>
    <name>DialogPaymentInvoice</name>
    <message>
        <source>Payment Form</source>
        <translation>Formulir Pembayaran</translation>
    </message>
    <message>
        <source>Invoice No :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Amount Due :</source>
        <translation>Tagihan :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Dibayar :</translation>
    </message>
    <message>
        <source>Remain :</source>
        <translation>Sisa :</translation>
    </message>
    <message>
        <source>Enter a valid value for the amount paid</source>
        <translation>Masukkan nilai yang valid untuk jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The amount paid cannot be below 0</source>
        <translation>Jumlah yang dibayar tidak boleh di bawah 0</translation>
    </message>
    <message>
        <source>The amount paid cannot be more than the amount due</source>
        <translation>Jumlah yang dibayar tidak boleh melebihi tagihan</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
</context>
<context>
    <name>DialogPiutang</name>
    <message>
        <source>Member Payment Form</source>
        <translation>Formulir Pembayaran Anggota</translation>
    </message>
    <message>
        <source>No.  :</source>
        <translation>Nomor :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Jenis Pembayaran :</translation>
    </message>
    <message>
        <source>Check No. :</source>
        <translation>No. Cek :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Akun Kas :</translation>
    </message>
    <message>
        <source>Ref No :</source>
        <translation>No. Ref :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>[F3] Sales Invoices</source>
        <translation>[F3] Faktur Penjualan</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Transfer Dana Elektronik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Select a member</source>
        <translation>Pilih anggota</translation>
    </message>
    <message>
        <source>Enter one or more sales invoice</source>
        <translation>Masukkan satu faktur penjualan atau lebih</translation>
    </message>
    <message>
        <source>Enter the amount paid for the invoice no: %1</source>
        <translation>Masukkan jumlah yang dibayar untuk faktur no: %1</translation>
    </message>
    <message>
        <source>Please select an Accounts Receivable</source>
        <translation>Silakan pilih akun Piutang Usaha</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Receivable</source>
        <translation>Silakan pilih akun Piutang Usaha yang valid</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>No. Cek</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>No. Referensi</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseDetail</name>
    <message>
        <source>Enter the purchase price of the item</source>
        <translation>Masukkan harga beli barang</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Masukkan jumlah barang</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseDetailPO</name>
    <message>
        <source>Purchase Detail Form</source>
        <translation>Form Rincian Pembelian</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Harga Satuan :</translation>
    </message>
    <message>
        <source>Ordered :</source>
        <translation>Dipesan :</translation>
    </message>
    <message>
        <source>Received :</source>
        <translation>Diterima :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah Harga :</translation>
    </message>
    <message>
        <source>Enter the purchase price of the item</source>
        <translation>Masukkan harga beli barang</translation>
    </message>
    <message>
        <source>Enter the qty received</source>
        <translation>Masukkan jumlah yang diterima</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseLine</name>
    <message>
        <source>Select Item</source>
        <translation>Pilih Barang</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Harga Satuan :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah Harga :</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseOrder</name>
    <message>
        <source>Purchase Order Form</source>
        <translation>Form Pesanan Pembelian</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Pemasok :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Purchase Order No.  :</source>
        <translation>No. Pesanan Pembelian  :</translation>
    </message>
    <message>
        <source>Purchase Order Date :</source>
        <translation>Tanggal Pesanan Pembelian :</translation>
    </message>
    <message>
        <source>Ship Date :</source>
        <translation>Tanggal Kirim :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Description : [F4]</source>
        <translation>Keterangan : [F4]</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Diskon :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax      :</source>
        <translation>Pajak    :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Total Akhir :</translation>
    </message>
    <message>
        <source>Deposit :</source>
        <translation>Uang Muka :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Akun Hutang :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>No. Rekening :</translation>
    </message>
    <message>
        <source>[F3] Items</source>
        <translation>[F3] Barang</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>Dikirim ke Pemasok</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Order Changed</source>
        <translation>Pesanan Diubah</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Ditutup</translation>
    </message>
    <message>
        <source>Insert one or more item</source>
        <translation>Masukkan satu barang atau lebih</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseOrderDetail</name>
    <message>
        <source>Enter the unit price</source>
        <translation>Masukkan harga satuan</translation>
    </message>
    <message>
        <source>Enter the quantity of the item</source>
        <translation>Masukkan jumlah barang</translation>
    </message>
</context>
<context>
    <name>DialogPurchases</name>
    <message>
        <source>Purchase/Receive Inventory Form</source>
        <translation>Form Pembelian/Penerimaan Barang</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Pemasok :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Purchase No. :</source>
        <translation>No. Pembelian :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Jatuh Tempo :</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Subtotal :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Diskon :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Pajak       :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Total Akhir :</translation>
    </message>
    <message>
        <source>Amount Paid at Purchase :</source>
        <translation>Dibayar saat Pembelian :</translation>
    </message>
    <message>
        <source>Other Payments and Credits :</source>
        <translation>Pembayaran dan Kredit Lain :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Sisa Tagihan :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Akun Hutang :</translation>
    </message>
    <message>
        <source>[F3] Purchases</source>
        <translation>[F3] Pembelian</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Kembalian :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Kurang :</translation>
    </message>
    <message>
        <source>Please add one or more items</source>
        <translation>Silakan tambahkan satu barang atau lebih</translation>
    </message>
    <message>
        <source>[F4] from Purchase Order</source>
        <translation>[F4] dari Pesanan Pembelian</translation>
    </message>
    <message>
        <source>The lines received against purchase order %1 are not of supplier %2: they are taken off the purchase. Change the supplier?</source>
        <translation>Baris yang diterima dari pesanan pembelian %1 bukan milik pemasok %2: baris itu dihapus dari pembelian. Ganti pemasok?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
</context>
<context>
    <name>DialogSatuan</name>
    <message>
        <source>Unit Form</source>
        <translation>Formulir Satuan</translation>
    </message>
    <message>
        <source>Unit ID :</source>
        <translation>ID Satuan :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Enter the unit name</source>
        <translation>Masukkan nama satuan</translation>
    </message>
    <message>
        <source>Enter the unit code</source>
        <translation>Masukkan kode satuan</translation>
    </message>
    <message>
        <source>This unit code is already in use please use another code</source>
        <translation>Kode satuan ini sudah dipakai, gunakan kode lain</translation>
    </message>
</context>
<context>
    <name>DialogSelectMenu</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>DialogSelectPO</name>
    <message>
        <source>Select Open Purchase Order Form</source>
        <translation>Form Pilih Pesanan Pembelian Terbuka</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Pesanan Pembelian</translation>
    </message>
</context>
<context>
    <name>DialogSelectPurchases</name>
    <message>
        <source>Select Purchases</source>
        <translation>Pilih Pembelian</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Pembelian</translation>
    </message>
</context>
<context>
    <name>DialogSelectSplitInvoice</name>
    <message>
        <source>Select an Invoice</source>
        <translation>Pilih Faktur</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faktur</translation>
    </message>
</context>
<context>
    <name>DialogSetPercentage</name>
    <message>
        <source>Edit Commission Percentage Form</source>
        <translation>Formulir Ubah Persentase Komisi</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Total Faktur :</translation>
    </message>
    <message>
        <source>Percent Commission :</source>
        <translation>Persen Komisi :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Commission Amount :</source>
        <translation>Jumlah Komisi :</translation>
    </message>
    <message>
        <source>Enter a valid value between 0-100</source>
        <translation>Masukkan nilai yang valid antara 0-100</translation>
    </message>
    <message>
        <source>The commission percentage</source>
        <translation>Persentase komisi</translation>
    </message>
</context>
<context>
    <name>DialogStokAwal</name>
    <message>
        <source>Inventory Beginning Balance Form</source>
        <translation>Formulir Stok Awal Persediaan</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Cost :</source>
        <translation>Harga Pokok :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>Enter the unit cost</source>
        <translation>Masukkan harga pokok</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Masukkan jumlah barang</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>Harga pokok</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>Jumlah</translation>
    </message>
</context>
<context>
    <name>DialogSubItem</name>
    <message>
        <source>Subitem Form</source>
        <translation>Formulir Komponen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Unit Cost :</source>
        <translation>Harga Pokok :</translation>
    </message>
    <message>
        <source>Qty :</source>
        <translation>Jml :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>Enter the qty</source>
        <translation>Masukkan jumlah</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>This item is already in the list, please update it</source>
        <translation>Barang ini sudah ada di daftar, ubah saja</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>Jumlah</translation>
    </message>
</context>
<context>
    <name>DialogSupplier</name>
    <message>
        <source>Supplier Form</source>
        <translation>Formulir Pemasok</translation>
    </message>
    <message>
        <source>Supplier ID :</source>
        <translation>ID Pemasok :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Kode :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Alamat :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Telepon :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Rekening :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>No. Rekening :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Atas Nama :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Enter the supplier name</source>
        <translation>Masukkan nama pemasok</translation>
    </message>
    <message>
        <source>Enter the supplier address</source>
        <translation>Masukkan alamat pemasok</translation>
    </message>
    <message>
        <source>Enter the telp no</source>
        <translation>Masukkan no. telepon</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Masukkan alamat email yang valid</translation>
    </message>
    <message>
        <source>Enter the supplier code</source>
        <translation>Masukkan kode pemasok</translation>
    </message>
    <message>
        <source>This supplier code is already in use please use another code</source>
        <translation>Kode pemasok ini sudah dipakai, gunakan kode lain</translation>
    </message>
</context>
<context>
    <name>DialogTransaction</name>
    <message>
        <source>Transferring Funds Form</source>
        <translation>Formulir Transfer Dana</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>No. Transaksi :</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operator :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Tanggal :</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>Dari :</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Kode Akun :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Nama Akun :</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>Ke :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Jumlah :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Keterangan :</translation>
    </message>
    <message>
        <source>Enter the source account code</source>
        <translation>Masukkan kode akun sumber</translation>
    </message>
    <message>
        <source>Enter the destination account code</source>
        <translation>Masukkan kode akun tujuan</translation>
    </message>
    <message>
        <source>The source account code should not be the same as the destination account code</source>
        <translation>Kode akun sumber tidak boleh sama dengan kode akun tujuan</translation>
    </message>
    <message>
        <source>Enter amount paid</source>
        <translation>Masukkan jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The amount can not be negative</source>
        <translation>Jumlah tidak boleh negatif</translation>
    </message>
    <message>
        <source>Enter date</source>
        <translation>Masukkan tanggal</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>Nominal</translation>
    </message>
</context>
<context>
    <name>DialogUser</name>
    <message>
        <source>User Form</source>
        <translation>Formulir Pengguna</translation>
    </message>
    <message>
        <source>User ID :</source>
        <translation>ID Pengguna :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Nama Pengguna :</translation>
    </message>
    <message>
        <source>First Name :</source>
        <translation>Nama Depan :</translation>
    </message>
    <message>
        <source>Last Name :</source>
        <translation>Nama Belakang :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Kata Sandi :</translation>
    </message>
    <message>
        <source>User Group :</source>
        <translation>Grup Pengguna :</translation>
    </message>
    <message>
        <source>Enter First Name</source>
        <translation>Masukkan Nama Depan</translation>
    </message>
    <message>
        <source>Enter Last Name</source>
        <translation>Masukkan Nama Belakang</translation>
    </message>
    <message>
        <source>Enter Username</source>
        <translation>Masukkan Nama Pengguna</translation>
    </message>
    <message>
        <source>Enter alpha numeric for Username</source>
        <translation>Masukkan huruf dan angka untuk Nama Pengguna</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Nama pengguna sudah ada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Masukkan Kata Sandi</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>Nama depan</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>Nama belakang</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>Choose the User Group</source>
        <translation>Pilih Grup Pengguna</translation>
    </message>
</context>
<context>
    <name>DialogUserAccess</name>
    <message>
        <source>User Access Form</source>
        <translation>Formulir Akses Pengguna</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grup :</translation>
    </message>
    <message>
        <source>Business :</source>
        <translation>Modul :</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>Hak Akses :</translation>
    </message>
    <message>
        <source>Access Type :</source>
        <translation>Jenis Akses :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Pemilik</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>You can not raise the rights of your own user group.</source>
        <translation>Anda tidak dapat menaikkan hak grup pengguna Anda sendiri.</translation>
    </message>
</context>
<context>
    <name>DialogUserGroup</name>
    <message>
        <source>User Group Form</source>
        <translation>Formulir Grup Pengguna</translation>
    </message>
    <message>
        <source>Group ID :</source>
        <translation>ID Grup :</translation>
    </message>
    <message>
        <source>Group Name :</source>
        <translation>Nama Grup :</translation>
    </message>
    <message>
        <source>Enter Group Name</source>
        <translation>Masukkan Nama Grup</translation>
    </message>
    <message>
        <source>This group name already exists</source>
        <translation>Nama grup ini sudah ada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The group name</source>
        <translation>Nama grup</translation>
    </message>
</context>
<context>
    <name>DocumentListTab</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>DocumentTotalsFields</name>
    <message>
        <source>The discount cannot be more than the subtotal</source>
        <translation>Diskon tidak boleh lebih dari subtotal</translation>
    </message>
    <message>
        <source>The deposit must be an amount of 0 or more</source>
        <translation>Uang muka harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The deposit cannot be more than the total</source>
        <translation>Uang muka tidak boleh lebih dari total</translation>
    </message>
    <message>
        <source>The amount paid must be an amount of 0 or more</source>
        <translation>Jumlah yang dibayar harus 0 atau lebih</translation>
    </message>
    <message>
        <source>The other applied credit must be an amount of 0 or more</source>
        <translation>Kredit lain yang dipakai harus 0 atau lebih</translation>
    </message>
    <message>
        <source>The deposit</source>
        <translation>Uang muka</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The other applied credit</source>
        <translation>Kredit lain yang dipakai</translation>
    </message>
</context>
<context>
    <name>DocumentWrite</name>
    <message>
        <source>error: transaction failed</source>
        <translation>error: transaksi gagal</translation>
    </message>
    <message>
        <source>There is no running number %1.</source>
        <translation>Nomor urut %1 tidak ada.</translation>
    </message>
    <message>
        <source>No number could be drawn from the running number %1: %2</source>
        <translation>Tidak dapat mengambil nomor dari nomor urut %1: %2</translation>
    </message>
    <message>
        <source>It is still not known whether this document was stored when the connection to the database broke, so it is not stored again from here. Look for it in its list; if it is not there, enter it again.</source>
        <translation>Masih belum diketahui apakah dokumen ini tersimpan saat koneksi ke basis data terputus, sehingga dokumen ini tidak disimpan lagi dari sini. Periksa daftarnya; jika tidak ada, masukkan lagi.</translation>
    </message>
    <message>
        <source>This document was stored when the connection to the database broke; it was not stored again. It is in its list.</source>
        <translation>Dokumen ini sudah tersimpan saat koneksi ke basis data terputus; dokumen ini tidak disimpan lagi. Dokumen ini ada di daftarnya.</translation>
    </message>
    <message>
        <source>This document was stored as %1 when the connection to the database broke; it was not stored again. It is in its list.</source>
        <translation>Dokumen ini sudah tersimpan sebagai %1 saat koneksi ke basis data terputus; dokumen ini tidak disimpan lagi. Dokumen ini ada di daftarnya.</translation>
    </message>
</context>
<context>
    <name>EmployeeTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>EntityBank</name>
    <message>
        <source>Cash</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Hutang Usaha</translation>
    </message>
    <message>
        <source>Accounts Receiveable</source>
        <translation>Piutang Usaha</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Other Current Liabilities</source>
        <translation>Kewajiban Lancar Lainnya</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Harga Pokok Penjualan</translation>
    </message>
</context>
<context>
    <name>EntityListTab</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>EntityPenjualanInfo</name>
    <message>
        <source>Dine</source>
        <translation>Makan di Tempat</translation>
    </message>
    <message>
        <source>Fast Food</source>
        <translation>Makanan Cepat Saji</translation>
    </message>
    <message>
        <source>Take Away Food</source>
        <translation>Bawa Pulang</translation>
    </message>
</context>
<context>
    <name>FigureChecks</name>
    <message>
        <source>%1 must be a number from 0 to 100, not %2.</source>
        <translation>%1 harus angka dari 0 sampai 100, bukan %2.</translation>
    </message>
    <message>
        <source>%1 must be an amount of 0 or more, not %2.</source>
        <translation>%1 harus jumlah 0 atau lebih, bukan %2.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be more than the %3 it is taken off.</source>
        <translation>%1 (%2) tidak boleh lebih dari %3 yang dipotongnya.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2, not %3.</source>
        <translation>%1 harus bilangan bulat dari 1 sampai %2, bukan %3.</translation>
    </message>
    <message>
        <source>The discount of %1</source>
        <translation>Diskon %1</translation>
    </message>
    <message>
        <source>The quantity of %1</source>
        <translation>Jumlah %1</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <translation>Harga %1</translation>
    </message>
    <message>
        <source>The price of %1 x its quantity</source>
        <translation>Harga %1 x jumlahnya</translation>
    </message>
    <message>
        <source>%1 must be an amount of at most %2, not %3.</source>
        <translation>%1 harus jumlah paling banyak %2, bukan %3.</translation>
    </message>
    <message>
        <source>%1 (%2) must be %3, %4.</source>
        <translation>%1 (%2) harus %3, yaitu %4.</translation>
    </message>
    <message>
        <source>the sum of its lines</source>
        <translation>jumlah semua barisnya</translation>
    </message>
    <message>
        <source>%1 is in %2, but this restaurant counts money in %3.</source>
        <translation>%1 dalam %2, tetapi restoran ini menghitung uang dalam %3.</translation>
    </message>
    <message>
        <source>%1 must be an amount in steps of %2, not %3.</source>
        <translation>%1 harus jumlah dengan kelipatan %2, bukan %3.</translation>
    </message>
    <message>
        <source>%1 must be an amount such as %2; &quot;%3&quot; is no amount.</source>
        <translation>%1 harus berupa jumlah seperti %2; &quot;%3&quot; bukan jumlah.</translation>
    </message>
    <message>
        <source>%1 must be a number; &quot;%2&quot; is no number.</source>
        <translation>%1 harus berupa angka; &quot;%2&quot; bukan angka.</translation>
    </message>
</context>
<context>
    <name>FreshInstallPage</name>
    <message>
        <source>Fresh Installation Details</source>
        <translation>Rincian Pemasangan Baru</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nama Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama Pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata Sandi:</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nama Database:</translation>
    </message>
    <message>
        <source>Database Port:</source>
        <translation>Port Database:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not connect to the database, please update your database connection details</source>
        <translation>Tidak dapat terhubung ke database, perbarui data koneksi database Anda</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>The database already holds tables. A clean installation drops them with all their data. Continue?</source>
        <translation>Database sudah berisi tabel. Pemasangan bersih akan menghapusnya beserta seluruh datanya. Lanjutkan?</translation>
    </message>
    <message>
        <source>Below you should enter your database connection details.</source>
        <translation>Masukkan data koneksi database Anda di bawah ini.</translation>
    </message>
    <message>
        <source>The database already holds a KovarPOS installation (version %1). Use it on this computer as it is, with its users and data?

Yes uses it: log in with a user of that installation. No goes on to a clean installation.</source>
        <translation>Database sudah berisi pemasangan KovarPOS (versi %1). Gunakan di komputer ini apa adanya, dengan pengguna dan datanya?

Ya menggunakannya: masuk dengan pengguna pemasangan tersebut. Tidak melanjutkan ke pemasangan bersih.</translation>
    </message>
    <message>
        <source>Locale (currency):</source>
        <translation>Lokal (mata uang):</translation>
    </message>
    <message>
        <source>All prices and amounts are in its currency, which cannot change once they are entered.</source>
        <translation>Semua harga dan jumlah memakai mata uangnya, yang tidak dapat diubah setelah dimasukkan.</translation>
    </message>
</context>
<context>
    <name>GuestName</name>
    <message>
        <source>The guest&apos;s name</source>
        <translation>Nama tamu</translation>
    </message>
</context>
<context>
    <name>HYXColumnMap</name>
    <message>
        <source>The setting&apos;s name</source>
        <translation>Nama pengaturan</translation>
    </message>
    <message>
        <source>The setting&apos;s value</source>
        <translation>Nilai pengaturan</translation>
    </message>
    <message>
        <source>The setting&apos;s description</source>
        <translation>Keterangan pengaturan</translation>
    </message>
    <message>
        <source>The kind of record</source>
        <translation>Jenis catatan</translation>
    </message>
    <message>
        <source>The saved copy of the record</source>
        <translation>Salinan catatan yang disimpan</translation>
    </message>
    <message>
        <source>The fingerprint of the saved copy</source>
        <translation>Sidik salinan yang disimpan</translation>
    </message>
    <message>
        <source>The running number&apos;s name</source>
        <translation>Nama nomor urut</translation>
    </message>
    <message>
        <source>The running number&apos;s format</source>
        <translation>Format nomor urut</translation>
    </message>
    <message>
        <source>The running number&apos;s description</source>
        <translation>Keterangan nomor urut</translation>
    </message>
    <message>
        <source>The column %1</source>
        <translation>Kolom %1</translation>
    </message>
    <message>
        <source>The module name</source>
        <translation>Nama modul</translation>
    </message>
    <message>
        <source>The permission name</source>
        <translation>Nama hak akses</translation>
    </message>
    <message>
        <source>The group name</source>
        <translation>Nama grup</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>Nama depan</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>Nama belakang</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>Nama pengguna</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>The currency</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>The company name</source>
        <translation>Nama perusahaan</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>No. telepon</translation>
    </message>
    <message>
        <source>The fax number</source>
        <translation>No. faks</translation>
    </message>
    <message>
        <source>The tax ID number</source>
        <translation>NPWP</translation>
    </message>
    <message>
        <source>The date of establishment</source>
        <translation>Tanggal berdiri</translation>
    </message>
    <message>
        <source>The image name</source>
        <translation>Nama gambar</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>Alamat email</translation>
    </message>
    <message>
        <source>The account number</source>
        <translation>No. rekening</translation>
    </message>
    <message>
        <source>The account holder</source>
        <translation>Atas nama rekening</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>The item code</source>
        <translation>Kode barang</translation>
    </message>
    <message>
        <source>The item name</source>
        <translation>Nama barang</translation>
    </message>
    <message>
        <source>The sales account</source>
        <translation>Akun penjualan</translation>
    </message>
    <message>
        <source>The inventory account</source>
        <translation>Akun persediaan</translation>
    </message>
    <message>
        <source>The cost of sales account</source>
        <translation>Akun harga pokok penjualan</translation>
    </message>
    <message>
        <source>The document number</source>
        <translation>No. dokumen</translation>
    </message>
    <message>
        <source>The reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>The account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>The order number</source>
        <translation>No. pesanan pembelian</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>The purchase number</source>
        <translation>No. pembelian</translation>
    </message>
    <message>
        <source>The invoice number</source>
        <translation>No. faktur</translation>
    </message>
    <message>
        <source>The credit note number</source>
        <translation>No. nota kredit</translation>
    </message>
    <message>
        <source>The payment number</source>
        <translation>No. pembayaran</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>No. cek</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>No. referensi</translation>
    </message>
    <message>
        <source>The transaction number</source>
        <translation>No. transaksi</translation>
    </message>
    <message>
        <source>The kind of transaction</source>
        <translation>Jenis transaksi</translation>
    </message>
    <message>
        <source>The guest&apos;s name</source>
        <translation>Nama tamu</translation>
    </message>
    <message>
        <source>The tables moved from</source>
        <translation>Meja asal pindahan</translation>
    </message>
    <message>
        <source>The kind of invoice</source>
        <translation>Jenis faktur</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>The kitchen status</source>
        <translation>Status dapur</translation>
    </message>
    <message>
        <source>The printer type</source>
        <translation>Jenis printer</translation>
    </message>
    <message>
        <source>The cash drawer command</source>
        <translation>Perintah laci kas</translation>
    </message>
    <message>
        <source>The paper cut command</source>
        <translation>Perintah potong kertas</translation>
    </message>
</context>
<context>
    <name>HYXDataMapper</name>
    <message>
        <source>Invalid table creation mode: %1</source>
        <translation>Mode pembuatan tabel tidak valid: %1</translation>
    </message>
    <message>
        <source>Invalid sort direction: </source>
        <translation>Arah urutan tidak valid: </translation>
    </message>
    <message>
        <source>delete failed</source>
        <translation>penghapusan gagal</translation>
    </message>
    <message>
        <source>Table: %1 has been deleted</source>
        <translation>Tabel: %1 telah dihapus</translation>
    </message>
    <message>
        <source>Invalid sort column: </source>
        <translation>Kolom urutan tidak valid: </translation>
    </message>
    <message>
        <source>A statement on table %1 failed without a reason from the database.</source>
        <translation>Perintah pada tabel %1 gagal tanpa alasan dari database.</translation>
    </message>
    <message>
        <source>No criterion of the query has a value</source>
        <translation>Tidak ada kriteria kueri yang memiliki nilai</translation>
    </message>
    <message>
        <source>Table: %1 has been updated by user id: %2  at: %3</source>
        <translation>Tabel: %1 telah diubah oleh id pengguna: %2  pada: %3</translation>
    </message>
</context>
<context>
    <name>HYXDialog</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>HYXEntityModel</name>
    <message>
        <source>Row%1, Column%2</source>
        <translation>Baris%1, Kolom%2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Permission Name</source>
        <translation>Nama Hak Akses</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Akses</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>SEMUA</translation>
    </message>
    <message>
        <source>OWNER</source>
        <translation>PEMILIK</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>TIDAK ADA</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Tanggal Dibuat</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Pembelian</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Penyesuaian</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Nota Kredit</translation>
    </message>
    <message>
        <source>Begining Balance</source>
        <translation>Stok Awal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
</context>
<context>
    <name>HYXInstaller</name>
    <message>
        <source>Initializing...</source>
        <translation>Menyiapkan...</translation>
    </message>
    <message>
        <source>Creating/Updating tables...</source>
        <translation>Membuat/Memperbarui tabel...</translation>
    </message>
    <message>
        <source>Registering permissions...</source>
        <translation>Mendaftarkan hak akses...</translation>
    </message>
    <message>
        <source>Done. Please restart the app</source>
        <translation>Selesai. Silakan mulai ulang aplikasi</translation>
    </message>
    <message>
        <source> installed</source>
        <translation> terpasang</translation>
    </message>
    <message>
        <source> error: </source>
        <translation> kesalahan: </translation>
    </message>
    <message>
        <source>a migration of this table failed</source>
        <translation>migrasi tabel ini gagal</translation>
    </message>
    <message>
        <source>unknown installation mode %1</source>
        <translation>mode pemasangan tidak dikenal %1</translation>
    </message>
    <message>
        <source>Inserting initial data...</source>
        <translation>Mengisi data awal...</translation>
    </message>
    <message>
        <source>%1, update of database %2 to version %3:</source>
        <translation>%1, pembaruan database %2 ke versi %3:</translation>
    </message>
    <message>
        <source>This list is also kept in %1 and in the log.</source>
        <translation>Daftar ini juga disimpan di %1 dan di log.</translation>
    </message>
    <message>
        <source>This list could not be kept in %1: %2</source>
        <translation>Daftar ini tidak dapat disimpan di %1: %2</translation>
    </message>
</context>
<context>
    <name>HYXSimpleEncrypt</name>
    <message>
        <source>The settings key KOVAR_SETTINGS_KEY is not a usable number. Set it to a 64-bit number other than 0, decimal or hexadecimal with 0x, or remove it to use the built-in key.</source>
        <translation>Kunci pengaturan KOVAR_SETTINGS_KEY bukan angka yang dapat dipakai. Isi dengan angka 64-bit selain 0, desimal atau heksadesimal dengan 0x, atau hapus untuk memakai kunci bawaan.</translation>
    </message>
</context>
<context>
    <name>HYXTextBoxExtender</name>
    <message>
        <source>No result</source>
        <translation>Tidak ada hasil</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Pendahuluan</translation>
    </message>
    <message>
        <source>This wizard will help you install KovarPOS on your computer. Please select installation type.</source>
        <translation>Wizard ini akan membantu Anda memasang KovarPOS di komputer Anda. Pilih jenis pemasangan.</translation>
    </message>
    <message>
        <source>&amp;Fresh Installation</source>
        <translation>Pemasangan &amp;Baru</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup File</source>
        <translation>&amp;Pulihkan dari Berkas Cadangan</translation>
    </message>
</context>
<context>
    <name>InventoryTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>Invoice</name>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
</context>
<context>
    <name>ItemFilteredTab</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>ItemLineList</name>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus barang ini: %1 ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>ItemTextBox</name>
    <message>
        <source>Item Code</source>
        <translation>Kode Barang</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nama Barang</translation>
    </message>
</context>
<context>
    <name>KitchenSlipReport</name>
    <message>
        <source>1 second</source>
        <translation>1 detik</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 detik</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 menit</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 menit</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 jam</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>kemaren</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 hari</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 bulan</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 bulan</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 tahun</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 tahun</translation>
    </message>
    <message>
        <source>The order was saved.</source>
        <translation>Pesanan sudah disimpan.</translation>
    </message>
</context>
<context>
    <name>KovarApplication</name>
    <message>
        <source>Application Started</source>
        <translation>Aplikasi Dimulai</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Failed to open the database using this configuration:<byte value="xd"/>
Host: %1, DB Name: %2, DB User: %3, DB Password: %4, Port: %5  </source>
        <translation>Gagal membuka database dengan konfigurasi ini:<byte value="xd"/>
Host: %1, Nama DB: %2, Pengguna DB: %3, Kata Sandi DB: %4, Port: %5  </translation>
    </message>
    <message>
        <source>Table: Config corrupted</source>
        <translation>Tabel: Konfigurasi rusak</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Please install the initial data</source>
        <translation>.<byte value="xd"/>
Silakan pasang data awal</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Berhasil</translation>
    </message>
    <message>
        <source>Successfully connected to the database.</source>
        <translation>Berhasil terhubung ke database.</translation>
    </message>
    <message>
        <source>The installer wizard is not available in this program.</source>
        <translation>Wizard pemasangan tidak tersedia di program ini.</translation>
    </message>
</context>
<context>
    <name>KovarConverter</name>
    <message>
        <source>%1 (%2) cannot be more than %3 (%4).</source>
        <translation>%1 (%2) tidak boleh lebih dari %3 (%4).</translation>
    </message>
    <message>
        <source>The purchase %1 is not converted.</source>
        <translation>Pembelian %1 tidak dikonversi.</translation>
    </message>
    <message>
        <source>The payment %1 is not converted.</source>
        <translation>Pembayaran %1 tidak dikonversi.</translation>
    </message>
    <message>
        <source>%1 (%2) must be the sum of its lines&apos; %3 (%4).</source>
        <translation>%1 (%2) harus sama dengan total %3 pada baris-barisnya (%4).</translation>
    </message>
    <message>
        <source>nonota %1 names no converted purchase.</source>
        <translation>nonota %1 tidak menunjuk pembelian yang sudah dikonversi.</translation>
    </message>
    <message>
        <source>item code &quot;%1&quot; is no converted item.</source>
        <translation>kode barang &quot;%1&quot; bukan barang yang dikonversi.</translation>
    </message>
</context>
<context>
    <name>KovarInstaller</name>
    <message>
        <source>installing: </source>
        <translation>memasang: </translation>
    </message>
    <message>
        <source>Kovar Data</source>
        <translation>Data Kovar</translation>
    </message>
    <message>
        <source>Table 1</source>
        <translation>Meja 1</translation>
    </message>
    <message>
        <source>Table 2</source>
        <translation>Meja 2</translation>
    </message>
    <message>
        <source>%1 stays at its stored value: some tables could not be updated</source>
        <translation>%1 tetap pada nilai tersimpannya: beberapa tabel tidak dapat diperbarui</translation>
    </message>
</context>
<context>
    <name>KovarReportFactory</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The sale or order to print was not found.</source>
        <translation>Penjualan atau pesanan yang akan dicetak tidak ditemukan.</translation>
    </message>
    <message>
        <source>No cashier printer is configured.</source>
        <translation>Printer kasir belum diatur.</translation>
    </message>
    <message>
        <source>Kitchen Printers</source>
        <translation>Printer Dapur</translation>
    </message>
    <message>
        <source>No kitchen printer takes these items, so no kitchen received them: %1
The order was saved. Tell the kitchen, or give a kitchen printer their item types.</source>
        <translation>Tidak ada printer dapur yang menerima barang ini, jadi tidak ada dapur yang menerimanya: %1
Pesanan sudah disimpan. Beri tahu dapur, atau berikan jenis barangnya pada sebuah printer dapur.</translation>
    </message>
</context>
<context>
    <name>LegacyFigures</name>
    <message>
        <source>tipeitem must be %1 (stock item) or %2 (service), not %3.</source>
        <translation>tipeitem harus %1 (barang stok) atau %2 (jasa), bukan %3.</translation>
    </message>
    <message>
        <source>The row is not converted.</source>
        <translation>Baris ini tidak dikonversi.</translation>
    </message>
    <message>
        <source>%1 is empty: the price is not known.</source>
        <translation>%1 kosong: harganya tidak diketahui.</translation>
    </message>
    <message>
        <source>jenisbrg &quot;%1&quot; is no item type of the source.</source>
        <translation>jenisbrg &quot;%1&quot; bukan jenis barang di sumber.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kovar POS</source>
        <translation>Kovar POS</translation>
    </message>
    <message>
        <source>Invento&amp;ry</source>
        <translation>Pe&amp;rsediaan</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Pembelian</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Agent Commissions</source>
        <translation>Komisi Agen</translation>
    </message>
    <message>
        <source>Cash Flow</source>
        <translation>Arus Kas</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>Grup Pengguna</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>Akses Pengguna</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>Profil Perusahaan</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Jenis Barang</translation>
    </message>
    <message>
        <source>Alt+J</source>
        <translation>Alt+J</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Meja</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Anggota</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Karyawan</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Beginning Balances</source>
        <translation>Stok Awal</translation>
    </message>
    <message>
        <source>Alt+K</source>
        <translation>Alt+K</translation>
    </message>
    <message>
        <source>Inventory Adjustments</source>
        <translation>Penyesuaian Persediaan</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Item History</source>
        <translation>Kartu Stok</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Pesanan Pembelian</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Purchases / Receive Inventory</source>
        <translation>Pembelian / Penerimaan Barang</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>Nota Kredit</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Pay Bills</source>
        <translation>Pembayaran Hutang</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Dine</source>
        <translation>Makan di Tempat</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Fast Foods</source>
        <translation>Makanan Cepat Saji</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Take Away Foods</source>
        <translation>Bawa Pulang</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Incoming Orders </source>
        <translation>Pesanan Masuk </translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Customer Payments</source>
        <translation>Pembayaran Pelanggan</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Member Payments</source>
        <translation>Pembayaran Anggota</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Agent Commission Payments</source>
        <translation>Pembayaran Komisi Agen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>General Journal Entries</source>
        <translation>Jurnal Umum</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Transferring Funds</source>
        <translation>Transfer Dana</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Master Data</source>
        <translation>Data Master</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Running Numbers</source>
        <translation>Penomoran Otomatis</translation>
    </message>
    <message>
        <source>Alt+Q</source>
        <translation>Alt+Q</translation>
    </message>
    <message>
        <source>Cashier Printer</source>
        <translation>Printer Kasir</translation>
    </message>
    <message>
        <source>Alt+Z</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Kitchen Printers</source>
        <translation>Printer Dapur</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Tampilkan Panel Samping</translation>
    </message>
    <message>
        <source>Show Dashboard</source>
        <translation>Tampilkan Dasbor</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>Manajemen Database</translation>
    </message>
    <message>
        <source>Clear Transactions</source>
        <translation>Hapus Transaksi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Username: </source>
        <translation>Nama pengguna: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Could not load the plugin</source>
        <translation>Plugin tidak dapat dimuat</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Please fill the db connection fields and install the initial data</source>
        <translation>.<byte value="xd"/>
Silakan isi data koneksi database dan pasang data awal</translation>
    </message>
    <message>
        <source>Can&apos;t open settings file: %1</source>
        <translation>Berkas pengaturan tidak dapat dibuka: %1</translation>
    </message>
    <message>
        <source>Table: Config corrupted</source>
        <translation>Tabel: Konfigurasi rusak</translation>
    </message>
    <message>
        <source>Failed open db. Host: %1, dbname: %2, dbuser: %3, dbpass: %4,  port: %5. %6</source>
        <translation>Gagal membuka database. Host: %1, dbname: %2, dbuser: %3, dbpass: %4,  port: %5. %6</translation>
    </message>
    <message>
        <source>can not load tab: %1</source>
        <translation>tab tidak dapat dimuat: %1</translation>
    </message>
    <message>
        <source>Current Language changed to %1</source>
        <translation>Bahasa sekarang diganti menjadi %1</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Bahasa Inggris</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfigurasi</translation>
    </message>
</context>
<context>
    <name>MasterDataReports</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>MemberTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Amounts in %1 and in %2 are not added up: they are of two currencies. A restaurant keeps one currency; its amounts are all in that of its locale.</source>
        <translation>Jumlah dalam %1 dan dalam %2 tidak dijumlahkan: keduanya dari dua mata uang. Sebuah restoran memakai satu mata uang; semua jumlahnya dalam mata uang lokalnya.</translation>
    </message>
</context>
<context>
    <name>OrderLineList</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Tambah Menu</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Add Stock Item</source>
        <translation>Tambah Barang Stok</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>This item: %1 is already exist in the list. Do you want to update it with this data?</source>
        <translation>Barang ini: %1 sudah ada di daftar. Apakah Anda ingin memperbaruinya dengan data ini?</translation>
    </message>
</context>
<context>
    <name>OrderLineModel</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>PaidBeforeMigration</name>
    <message>
        <source>what converted purchases were paid before the conversion</source>
        <translation>apa yang sudah dibayar atas pembelian hasil konversi sebelum konversi</translation>
    </message>
    <message>
        <source>The update changed the figures of these purchases; check them against the suppliers&apos; statements:</source>
        <translation>Pembaruan mengubah angka pembelian berikut; periksa dengan laporan dari pemasoknya:</translation>
    </message>
    <message>
        <source>Purchase %1 (supplier %2): amount paid at purchase %3 -&gt; %4, other payments and credits %5 -&gt; %6, net due %7 -&gt; %8.</source>
        <translation>Pembelian %1 (pemasok %2): dibayar saat pembelian %3 -&gt; %4, pembayaran dan kredit lain %5 -&gt; %6, sisa tagihan %7 -&gt; %8.</translation>
    </message>
    <message>
        <source>No credit note or payment on file explains these amounts among the other payments and credits of purchases changed since they were stored: each may be a deposit from the conversion or a payment deleted in the earlier version. The update keeps them counted as paid, so these purchases still owe what they owed; check them against the suppliers&apos; statements:</source>
        <translation>Tidak ada nota kredit atau pembayaran tersimpan yang menjelaskan jumlah berikut di antara pembayaran dan kredit lain dari pembelian yang diubah setelah disimpan: masing-masing mungkin uang muka dari konversi atau pembayaran yang dihapus di versi sebelumnya. Pembaruan tetap menghitungnya sebagai sudah dibayar, sehingga sisa tagihan pembelian ini tetap seperti sebelumnya; periksa dengan laporan dari pemasoknya:</translation>
    </message>
    <message>
        <source>Purchase %1 (supplier %2): %3 that no credit note or payment explains.</source>
        <translation>Pembelian %1 (pemasok %2): %3 yang tidak dijelaskan oleh nota kredit atau pembayaran mana pun.</translation>
    </message>
</context>
<context>
    <name>PgClientProgram</name>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 berhenti mendadak.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 berakhir dengan kode keluar %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 tidak dapat dijalankan: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 gagal: %2</translation>
    </message>
</context>
<context>
    <name>PosInstaller</name>
    <message>
        <source>installing: </source>
        <translation>memasang: </translation>
    </message>
    <message>
        <source>POS Data</source>
        <translation>Data POS</translation>
    </message>
</context>
<context>
    <name>PrinterFields</name>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Choose a printer type</source>
        <translation>Pilih jenis printer</translation>
    </message>
    <message>
        <source>The printers of the print server cannot be listed: %1</source>
        <translation>Daftar printer dari server cetak tidak dapat diambil: %1</translation>
    </message>
</context>
<context>
    <name>PurchaseDocumentBusiness</name>
    <message>
        <source>The discount percentage</source>
        <translation>Persentase diskon</translation>
    </message>
    <message>
        <source>The tax percentage</source>
        <translation>Persentase pajak</translation>
    </message>
    <message>
        <source>The sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>The grand total</source>
        <translation>Total akhir</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The other payments</source>
        <translation>Pembayaran lain</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>The deposit</source>
        <translation>Uang muka</translation>
    </message>
    <message>
        <source>The deposit (%1) cannot be more than the grand total (%2).</source>
        <translation>Uang muka (%1) tidak boleh lebih dari total akhir (%2).</translation>
    </message>
    <message>
        <source>the sub total less the discount plus the tax</source>
        <translation>subtotal dikurangi diskon ditambah pajak</translation>
    </message>
</context>
<context>
    <name>PurchaseDocumentDialog</name>
    <message>
        <source>Please select an Accounts Payable</source>
        <translation>Silakan pilih akun Hutang Usaha</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Payable</source>
        <translation>Silakan pilih akun Hutang Usaha yang valid</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Pilih pemasok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
</context>
<context>
    <name>PurchaseLineFields</name>
    <message>
        <source>Enter the item code</source>
        <translation>Masukkan kode barang</translation>
    </message>
    <message>
        <source>The unit price</source>
        <translation>Harga satuan</translation>
    </message>
    <message>
        <source>The quantity received must be a whole number from 0 (none came) to %1, not %2.</source>
        <translation>Jumlah yang diterima harus bilangan bulat dari 0 (tidak ada yang datang) sampai %1, bukan %2.</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>%1 at the unit price %2 comes to more than an amount can hold.</source>
        <translation>%1 dengan harga satuan %2 melebihi jumlah yang dapat ditampung.</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>Diskon harus jumlah 0 atau lebih</translation>
    </message>
</context>
<context>
    <name>PurchaseLineList</name>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>This item: %1 is already in the list. Do you want to update it with this data?</source>
        <translation>Barang ini: %1 sudah ada di daftar. Apakah Anda ingin memperbaruinya dengan data ini?</translation>
    </message>
</context>
<context>
    <name>PurchaseSettlements</name>
    <message>
        <source>Purchase %1 cannot be deleted: credit note %2 returns goods of it.</source>
        <translation>Pembelian %1 tidak dapat dihapus: nota kredit %2 mengembalikan barangnya.</translation>
    </message>
    <message>
        <source>Purchase %1 cannot be deleted: payment %2 pays it.</source>
        <translation>Pembelian %1 tidak dapat dihapus: pembayaran %2 membayarnya.</translation>
    </message>
</context>
<context>
    <name>PurchaseTotalsFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>Persentase diskon harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>Diskon harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The tax percentage must be a number from 0 to 100</source>
        <translation>Persentase pajak harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The tax must be an amount of 0 or more</source>
        <translation>Pajak harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>Pajak</translation>
    </message>
</context>
<context>
    <name>RecordAccess</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Data dengan id: %1 tidak ditemukan</translation>
    </message>
</context>
<context>
    <name>ReportBillBawaPulang</name>
    <message>
        <source>Change </source>
        <translation>Kembalian </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Kurang </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Kasir  : </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Anggota: </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Tamu   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Telp : </translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total Akhir</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
</context>
<context>
    <name>ReportBillFastFood</name>
    <message>
        <source>Telp : </source>
        <translation>Telp : </translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total Akhir</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Kembalian </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Kurang </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Kasir  : </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Anggota: </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Tamu   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>ReportBillMakanDitempat</name>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Total Akhir</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Kembalian </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Kurang </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Kasir  : </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Anggota: </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Tamu   : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Meja   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Telp : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>ReportMenuOrder</name>
    <message>
        <source>Member : </source>
        <translation>Anggota: </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Tamu   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Dibuat : </translation>
    </message>
    <message>
        <source> Updated : </source>
        <translation> Diubah : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Meja   : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Take Away : </source>
        <translation>Bawa Pulang : </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ReportMenuOrderCanceled</name>
    <message>
        <source>Member : </source>
        <translation>Anggota: </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Tamu   : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Tanggal: </translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Dibuat : </translation>
    </message>
    <message>
        <source> Updated : </source>
        <translation> Diubah : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Meja   : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Gagal Membuka Printer:</translation>
    </message>
    <message>
        <source>Take Away: </source>
        <translation>Bawa Pulang: </translation>
    </message>
    <message>
        <source>Order Cancelled.
</source>
        <translation>Pesanan Dibatalkan.
</translation>
    </message>
    <message>
        <source>Items Cancelled:
</source>
        <translation>Barang Dibatalkan:
</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The order was cancelled.</source>
        <translation>Pesanan sudah dibatalkan.</translation>
    </message>
</context>
<context>
    <name>ReportPack</name>
    <message>
        <source>Master Data</source>
        <translation>Data Master</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Persediaan</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Pembelian</translation>
    </message>
    <message>
        <source>Cash Flow</source>
        <translation>Arus Kas</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>executing: %1</source>
        <translation>menjalankan: %1</translation>
    </message>
    <message>
        <source>Process started!</source>
        <translation>Proses dimulai!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Kesalahan:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Kesalahan: %1</translation>
    </message>
    <message>
        <source>Process exited with code: %1, status: %2</source>
        <translation>Proses selesai dengan kode: %1, status: %2</translation>
    </message>
    <message>
        <source>The report renderer %1 is missing, so no report can be shown. Build or install the program again: the renderer comes with it.</source>
        <translation>Program pembuat laporan %1 tidak ditemukan, sehingga laporan tidak dapat ditampilkan. Bangun ulang atau pasang ulang program ini: program pembuat laporan ikut bersamanya.</translation>
    </message>
</context>
<context>
    <name>RestaurantCurrency</name>
    <message>
        <source>Another terminal is saving right now, so the locale cannot be changed yet. Please try again in a moment.</source>
        <translation>Terminal lain sedang menyimpan, jadi lokal belum dapat diubah. Silakan coba lagi sebentar lagi.</translation>
    </message>
</context>
<context>
    <name>RestoreInstallPage</name>
    <message>
        <source>Restore from Backup File Installation Details</source>
        <translation>Rincian Pemasangan dari Berkas Cadangan</translation>
    </message>
    <message>
        <source>Below you should enter your database connection details and backup file path.</source>
        <translation>Masukkan data koneksi database dan lokasi berkas cadangan Anda di bawah ini.</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nama Host:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nama Pengguna:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kata Sandi:</translation>
    </message>
    <message>
        <source>Database Port:</source>
        <translation>Port Database:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Lokasi Berkas Cadangan:</translation>
    </message>
    <message>
        <source>Restore to Database:</source>
        <translation>Pulihkan ke Database:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Create a New Database:</source>
        <translation>Buat Database Baru:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka Berkas</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Berkas Cadangan (*.bak)</translation>
    </message>
</context>
<context>
    <name>SaleBill</name>
    <message>
        <source>The sale was saved.</source>
        <translation>Penjualan sudah disimpan.</translation>
    </message>
</context>
<context>
    <name>SaleFigures</name>
    <message>
        <source>line %1</source>
        <translation>baris %1</translation>
    </message>
    <message>
        <source>The total of %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>The subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>Persentase diskon</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>The tax percentage</source>
        <translation>Persentase pajak</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>The service percentage</source>
        <translation>Persentase layanan</translation>
    </message>
    <message>
        <source>The service</source>
        <translation>Layanan</translation>
    </message>
    <message>
        <source>The total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>Jumlah yang dibayar</translation>
    </message>
    <message>
        <source>The other payment</source>
        <translation>Pembayaran lain</translation>
    </message>
    <message>
        <source>the subtotal less the discount plus the tax and the service</source>
        <translation>subtotal dikurangi diskon ditambah pajak dan biaya layanan</translation>
    </message>
    <message>
        <source>The amount paid on invoice %1</source>
        <translation>Jumlah yang dibayar untuk faktur %1</translation>
    </message>
    <message>
        <source>The total of the payment</source>
        <translation>Total pembayaran</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter an amount paid on an invoice.</source>
        <translation>Pembayaran ini tidak membayar apa pun: isi jumlah yang dibayar untuk suatu faktur.</translation>
    </message>
    <message>
        <source>The commission on invoice %1</source>
        <translation>Komisi atas faktur %1</translation>
    </message>
</context>
<context>
    <name>SalePaymentFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>Persentase diskon harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The tax percentage must be a number from 0 to 100</source>
        <translation>Persentase pajak harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The service percentage must be a number from 0 to 100</source>
        <translation>Persentase layanan harus angka dari 0 sampai 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>Diskon harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The tax must be an amount of 0 or more</source>
        <translation>Pajak harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The service must be an amount of 0 or more</source>
        <translation>Layanan harus jumlah 0 atau lebih</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>The service</source>
        <translation>Layanan</translation>
    </message>
</context>
<context>
    <name>SalesSummaries</name>
    <message>
        <source>Invalid sort order: %1 %2</source>
        <translation>Urutan tidak valid: %1 %2</translation>
    </message>
</context>
<context>
    <name>ServiceTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
</context>
<context>
    <name>SettlingDocuments</name>
    <message>
        <source>credit note %1</source>
        <translation>nota kredit %1</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>pembayaran %1</translation>
    </message>
</context>
<context>
    <name>SqlTransaction</name>
    <message>
        <source>Could not begin a transaction: the database is not open.</source>
        <translation>Transaksi tidak dapat dimulai: database tidak terbuka.</translation>
    </message>
    <message>
        <source>The transaction was rolled back.</source>
        <translation>Transaksi dibatalkan.</translation>
    </message>
    <message>
        <source>The connection to the database broke as the save was being committed, and the database says nothing was stored. Please try again.</source>
        <translation>Koneksi ke basis data terputus saat penyimpanan sedang diselesaikan, dan basis data menyatakan tidak ada yang tersimpan. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>The connection to the database broke as the save was being committed, and it is not known whether it was stored. Look for it in its list before you enter it again.</source>
        <translation>Koneksi ke basis data terputus saat penyimpanan sedang diselesaikan, dan tidak diketahui apakah data itu tersimpan. Periksa daftarnya sebelum Anda memasukkannya lagi.</translation>
    </message>
</context>
<context>
    <name>StaleSaveText</name>
    <message>
        <source>This record was changed at %1, after it was opened here: close it and open it again to see the change.</source>
        <translation>Data ini diubah pada %1, setelah dibuka di sini: tutup dan buka lagi untuk melihat perubahannya.</translation>
    </message>
    <message>
        <source>%1 changed this record at %2, after it was opened here: close it and open it again to see the change.</source>
        <translation>%1 mengubah data ini pada %2, setelah dibuka di sini: tutup dan buka lagi untuk melihat perubahannya.</translation>
    </message>
    <message>
        <source>This record was changed after it was opened here: close it and open it again to see the change.</source>
        <translation>Data ini diubah setelah dibuka di sini: tutup dan buka lagi untuk melihat perubahannya.</translation>
    </message>
    <message>
        <source>%1 changed this record after it was opened here: close it and open it again to see the change.</source>
        <translation>%1 mengubah data ini setelah dibuka di sini: tutup dan buka lagi untuk melihat perubahannya.</translation>
    </message>
</context>
<context>
    <name>SupplierTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>TabAgent</name>
    <message>
        <source>Agents</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this agent: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus agen ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabAllKomisiAgen</name>
    <message>
        <source>Agent Commissions</source>
        <translation>Komisi Agen</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not find invoice of this agent</source>
        <translation>Faktur agen ini tidak ditemukan</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabBank</name>
    <message>
        <source>Accounts</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this account: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus akun ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabBawaPulang</name>
    <message>
        <source>Take Away Foods</source>
        <translation>Bawa Pulang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Tambah Pesanan Baru</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Ubah Pesanan</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Cancel Order</source>
        <translation>Batalkan Pesanan</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Waiting for the order</source>
        <translation>Menunggu pesanan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this order? order id: %1 </source>
        <translation>Apakah Anda yakin ingin menghapus pesanan ini? id pesanan: %1 </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabBayarBawaPulangDetail</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
</context>
<context>
    <name>TabBayarMakanDitempatDetail</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Show Split</source>
        <translation>Tampilkan Pisah</translation>
    </message>
    <message>
        <source>Edit Split</source>
        <translation>Ubah Pisah</translation>
    </message>
    <message>
        <source>Del Split</source>
        <translation>Hapus Pisah</translation>
    </message>
    <message>
        <source>Do Split</source>
        <translation>Proses Pisah</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
</context>
<context>
    <name>TabCashFlow</name>
    <message>
        <source>General Journal Entries</source>
        <translation>Jurnal Umum</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Rekening :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Total Debit :</source>
        <translation>Total Debit :</translation>
    </message>
    <message>
        <source>Total Credit :</source>
        <translation>Total Kredit :</translation>
    </message>
    <message>
        <source>Ending Balance :</source>
        <translation>Saldo Akhir :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>DEBET</source>
        <translation>DEBIT</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>KREDIT</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Please open it from Purchases menu or Sales menu</source>
        <translation>Silakan buka dari menu Pembelian atau menu Penjualan</translation>
    </message>
    <message>
        <source>Can not find entity with no: %1</source>
        <translation>Data dengan no: %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this entity with no: %1</source>
        <translation>Apakah Anda yakin ingin menghapus data dengan no: %1</translation>
    </message>
</context>
<context>
    <name>TabCreditNote</name>
    <message>
        <source>Credit Notes</source>
        <translation>Nota Kredit</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>in</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Hapus Pencarian</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Full Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>No. Pembelian</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Kode Pemasok</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Credit Note with No: %1 ?</source>
        <translation>Yakin ingin menghapus nota kredit dengan No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabCreditNoteInvoice</name>
    <message>
        <source>Select Invoice</source>
        <translation>Pilih Faktur</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Invoice No:</source>
        <translation>No. Faktur:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit Detail</source>
        <translation>Ubah Detail</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>kesalahan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please select a supplier</source>
        <translation>Silakan pilih pemasok</translation>
    </message>
</context>
<context>
    <name>TabDaftarPenjualan</name>
    <message>
        <source>Customer Payments</source>
        <translation>Pembayaran Pelanggan</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>No. Faktur :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Meja :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Jenis Pembayaran :</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Guest :</source>
        <translation>Tamu :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Pramusaji :</translation>
    </message>
    <message>
        <source>To Date :</source>
        <translation>Sampai Tanggal :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>The sales invoice %1 no longer exists.</source>
        <translation>Faktur penjualan %1 sudah tidak ada.</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this sales invoice: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus faktur penjualan ini: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabDashboard</name>
    <message>
        <source>Dashboard</source>
        <translation>Dasbor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Restaurant point of sale</source>
        <translation>Sistem kasir restoran</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Selamat datang, %1</translation>
    </message>
    <message>
        <source>Cash sales</source>
        <translation>Penjualan tunai</translation>
    </message>
    <message>
        <source>in the last 15 days</source>
        <translation>dalam 15 hari terakhir</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Hari terbaik</translation>
    </message>
    <message>
        <source>Daily sales</source>
        <translation>Penjualan harian</translation>
    </message>
    <message>
        <source>Cash received per day, change excluded</source>
        <translation>Tunai diterima per hari, tanpa kembalian</translation>
    </message>
    <message>
        <source>Best-selling items</source>
        <translation>Barang terlaris</translation>
    </message>
    <message>
        <source>Quantity sold in the same days</source>
        <translation>Jumlah terjual pada hari yang sama</translation>
    </message>
    <message>
        <source>Quantity sold from %1 to %2</source>
        <translation>Jumlah terjual dari %1 sampai %2</translation>
    </message>
    <message>
        <source>no invoices yet</source>
        <translation>belum ada faktur</translation>
    </message>
    <message>
        <source>average %1 per invoice</source>
        <translation>rata-rata %1 per faktur</translation>
    </message>
    <message>
        <source>no sales yet</source>
        <translation>belum ada penjualan</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 dari %2</translation>
    </message>
    <message>
        <source>1 invoice</source>
        <translation>1 faktur</translation>
    </message>
    <message>
        <source>%1 invoices</source>
        <translation>%1 faktur</translation>
    </message>
    <message>
        <source>1 sale</source>
        <translation>1 penjualan</translation>
    </message>
    <message>
        <source>%1 sales</source>
        <translation>%1 penjualan</translation>
    </message>
    <message>
        <source>No sales in these days yet</source>
        <translation>Belum ada penjualan pada hari-hari ini</translation>
    </message>
    <message>
        <source>No items sold in these days yet</source>
        <translation>Belum ada barang terjual pada hari-hari ini</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Persiapan</translation>
    </message>
    <message>
        <source>Menu and stock</source>
        <translation>Menu dan stok</translation>
    </message>
    <message>
        <source>Daily work</source>
        <translation>Pekerjaan harian</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil perusahaan</translation>
    </message>
    <message>
        <source>Name, address and logo</source>
        <translation>Nama, alamat dan logo</translation>
    </message>
    <message>
        <source>Cashier printer</source>
        <translation>Printer kasir</translation>
    </message>
    <message>
        <source>Where bills are printed</source>
        <translation>Tempat tagihan dicetak</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Printer dapur</translation>
    </message>
    <message>
        <source>Order tickets for the kitchen</source>
        <translation>Slip pesanan untuk dapur</translation>
    </message>
    <message>
        <source>Item types</source>
        <translation>Jenis barang</translation>
    </message>
    <message>
        <source>Food, drinks, stock items</source>
        <translation>Makanan, minuman, barang stok</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Portion, bottle, kilogram</source>
        <translation>Porsi, botol, kilogram</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Menu and stock items with prices</source>
        <translation>Menu dan barang stok beserta harganya</translation>
    </message>
    <message>
        <source>Beginning balances</source>
        <translation>Stok awal</translation>
    </message>
    <message>
        <source>Opening stock quantities</source>
        <translation>Jumlah stok awal</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Meja</translation>
    </message>
    <message>
        <source>The restaurant&apos;s tables</source>
        <translation>Meja-meja restoran</translation>
    </message>
    <message>
        <source>Dine-in orders</source>
        <translation>Pesanan makan di tempat</translation>
    </message>
    <message>
        <source>Take orders at the table</source>
        <translation>Catat pesanan di meja</translation>
    </message>
    <message>
        <source>Fast food</source>
        <translation>Makanan cepat saji</translation>
    </message>
    <message>
        <source>Sell at the counter</source>
        <translation>Jual di kasir</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Buku kas</translation>
    </message>
    <message>
        <source>Journal entries and cash flow</source>
        <translation>Jurnal dan arus kas</translation>
    </message>
</context>
<context>
    <name>TabEmployee</name>
    <message>
        <source>Employees</source>
        <translation>Karyawan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this employee: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus karyawan ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabFastFood</name>
    <message>
        <source>Fast Food</source>
        <translation>Makanan Cepat Saji</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Pramusaji</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Tambah Pesanan Baru</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Ubah Pesanan</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pertanyaan</translation>
    </message>
    <message>
        <source>Do you want to print this invoice ?</source>
        <translation>Apakah Anda ingin mencetak faktur ini ?</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this invoice: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus faktur ini: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabGLAccounts</name>
    <message>
        <source>GL Accounts</source>
        <translation>Akun GL</translation>
    </message>
    <message>
        <source>GL Sales Account :</source>
        <translation>Akun Penjualan GL :</translation>
    </message>
    <message>
        <source>GL Inventory Account :</source>
        <translation>Akun Persediaan GL :</translation>
    </message>
    <message>
        <source>GL Cost of Sales Account :</source>
        <translation>Akun Harga Pokok Penjualan GL :</translation>
    </message>
</context>
<context>
    <name>TabInventoryAdj</name>
    <message>
        <source>Inventory Adjustments</source>
        <translation>Penyesuaian Persediaan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Data dengan id: %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus barang ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabItem</name>
    <message>
        <source>Items</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Saring:</translation>
    </message>
    <message>
        <source>Item Type:</source>
        <translation>Jenis Barang:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus barang ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabJenisItem</name>
    <message>
        <source>Item Types</source>
        <translation>Jenis Barang</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus barang ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabKartuStok</name>
    <message>
        <source>Item History</source>
        <translation>Kartu Stok</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nama :</translation>
    </message>
    <message>
        <source>Initial Stock :</source>
        <translation>Stok Awal :</translation>
    </message>
    <message>
        <source>Current Stock :</source>
        <translation>Stok Saat Ini :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabKeyTable</name>
    <message>
        <source>Running Numbers</source>
        <translation>Penomoran Otomatis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>TabKitchenPrinter</name>
    <message>
        <source>Kitchen Printers</source>
        <translation>Printer Dapur</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this kitchen: %1 ?</source>
        <translation>Apakah Anda yakin akan menghapus dapur ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabKomisiAgen</name>
    <message>
        <source>Agent Commission Payments</source>
        <translation>Pembayaran Komisi Agen</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>No. Transaksi :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agen :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add Payment</source>
        <translation>Tambah Pembayaran</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Data dengan id: %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Payment with No: %1</source>
        <translation>Anda yakin ingin menghapus Pembayaran dengan No: %1</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabKomisiAgenDetail</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Set Commission Percentage</source>
        <translation>Atur Persentase Komisi</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
</context>
<context>
    <name>TabMakanDitempat</name>
    <message>
        <source>Dine</source>
        <translation>Makan di Tempat</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Tambah Pesanan Baru</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Ubah Pesanan</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Cancel Order</source>
        <translation>Batalkan Pesanan</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Data dengan id: %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Silakan pilih meja</translation>
    </message>
    <message>
        <source>Dine - Add a new order</source>
        <translation>Makan di Tempat - Tambah pesanan baru</translation>
    </message>
    <message>
        <source>This table: %1 is empty</source>
        <translation>Meja ini: %1 kosong</translation>
    </message>
    <message>
        <source>Dine - Edit Order</source>
        <translation>Makan di Tempat - Ubah Pesanan</translation>
    </message>
    <message>
        <source>Table %1 is empty</source>
        <translation>Meja %1 kosong</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order of table: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus pesanan meja: %1 ?</translation>
    </message>
    <message>
        <source>Table %1 already has an invoice. Finish its payment, or press %2 in the %3.</source>
        <translation>Meja %1 sudah memiliki faktur. Selesaikan pembayarannya, atau tekan %2 di %3.</translation>
    </message>
</context>
<context>
    <name>TabMeja</name>
    <message>
        <source>Tables</source>
        <translation>Meja</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this table: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus meja ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabMember</name>
    <message>
        <source>Members</source>
        <translation>Anggota</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this member: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus anggota ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPayment</name>
    <message>
        <source>Pay Bills / Payments</source>
        <translation>Pembayaran Hutang</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Jenis Pembayaran :</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>in</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Hapus Pencarian</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Purchase Invoice No.</source>
        <translation>No. Faktur Pembelian</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Kode Pemasok</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>No. Cek</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Electronic funds transfer</source>
        <translation>Transfer Dana Elektronik</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Cek</translation>
    </message>
    <message>
        <source>Are you sure you want to delete purchase invoice with No: %1 ?</source>
        <translation>Yakin ingin menghapus pembayaran dengan No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPaymentInvoice</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
</context>
<context>
    <name>TabPesananMasuk</name>
    <message>
        <source>Incoming Orders</source>
        <translation>Pesanan Masuk</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Antrian :</translation>
    </message>
    <message>
        <source>Orders :</source>
        <translation>Pesanan :</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Saring:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Set Status:</source>
        <translation>Atur Status:</translation>
    </message>
    <message>
        <source>Out of Stock</source>
        <translation>Stok Habis</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Auto Refresh: 10 s</source>
        <translation>Muat Ulang Otomatis: 10 dtk</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Diproses</translation>
    </message>
    <message>
        <source>Not Enough Stock</source>
        <translation>Stok Tidak Cukup</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
</context>
<context>
    <name>TabPiutang</name>
    <message>
        <source>Member Payments</source>
        <translation>Pembayaran Anggota</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Jenis Pembayaran :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Anggota :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add Payment</source>
        <translation>Tambah Pembayaran</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Transfer Dana Elektronik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cek</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>Can not find Payment with id: %1</source>
        <translation>Pembayaran dengan id: %1 tidak ditemukan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Payment with No: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus Pembayaran dengan No: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Muat baris berikutnya dari daftar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
</context>
<context>
    <name>TabPiutangInvoice</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Pay All Invoices</source>
        <translation>Bayar Semua Faktur</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
</context>
<context>
    <name>TabPurchaseDetailPO</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Select PO.</source>
        <translation>Pilih PO.</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Purchase Order:</source>
        <translation>Pesanan Pembelian:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit Detail</source>
        <translation>Ubah Rincian</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please select a supplier</source>
        <translation>Silakan pilih pemasok</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>TabPurchaseOrder</name>
    <message>
        <source>Purchase Orders</source>
        <translation>Pesanan Pembelian</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>in</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Hapus Pencarian</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>[Esc] Close</source>
        <translation>[Esc] Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>Dikirim ke Pemasok</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Diubah</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Ditutup</translation>
    </message>
    <message>
        <source>PO No.</source>
        <translation>No. PO</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Kode Pemasok</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Purchase Order with No: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus Pesanan Pembelian dengan No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPurchases</name>
    <message>
        <source>Purchases/Receive Inventory</source>
        <translation>Pembelian/Penerimaan Barang</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>in</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Hapus Pencarian</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lagi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>No. Pembelian</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Kode Pemasok</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Purchase with No: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus Pembelian dengan No: %1 ?</translation>
    </message>
    <message>
        <source>You have received all items from Purchase Order No: %1. Do you want to close this Purchase Order now?</source>
        <translation>Anda telah menerima semua barang dari Pesanan Pembelian No: %1. Apakah Anda ingin menutup Pesanan Pembelian ini sekarang?</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>TabReportByUserPrm</name>
    <message>
        <source>User :</source>
        <translation>Pengguna :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Laporan :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Harian</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
</context>
<context>
    <name>TabReportCashFlowPrm</name>
    <message>
        <source>General Journal Entries</source>
        <translation>Jurnal Umum</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Kode Rekening :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Laporan :</translation>
    </message>
    <message>
        <source>General Journal</source>
        <translation>Jurnal Umum</translation>
    </message>
</context>
<context>
    <name>TabReportItemsPrm</name>
    <message>
        <source>Items</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Urutkan Menurut :</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>Kode Barang</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nama Barang</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Jenis Barang</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Urutan :</translation>
    </message>
</context>
<context>
    <name>TabReportPrm</name>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source>To Date :</source>
        <translation>Sampai Tanggal :</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Naik</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Turun</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TabReportPurchasesPrm</name>
    <message>
        <source>Purchases</source>
        <translation>Pembelian</translation>
    </message>
</context>
<context>
    <name>TabReportSales</name>
    <message>
        <source>Customer Payments</source>
        <translation>Pembayaran Pelanggan</translation>
    </message>
</context>
<context>
    <name>TabReportStockPrm</name>
    <message>
        <source>Item History</source>
        <translation>Kartu Stok</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Kode Barang :</translation>
    </message>
</context>
<context>
    <name>TabReportSuppliersPrm</name>
    <message>
        <source>Suppliers</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Urutkan Menurut :</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Kode Pemasok</translation>
    </message>
    <message>
        <source>Supplier Name</source>
        <translation>Nama Pemasok</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Urutan :</translation>
    </message>
</context>
<context>
    <name>TabSatuan</name>
    <message>
        <source>Units</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this unit: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus satuan ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabSelectPO</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Pemasok :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>TabSelectPurchases</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>Dari Tanggal</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>in</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Hapus Pencarian</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>No. Pembelian</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>TabSoldItemPrm</name>
    <message>
        <source>Sold Items</source>
        <translation>Barang Terjual</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Jenis :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Urutkan Menurut :</translation>
    </message>
    <message>
        <source>Total Qty</source>
        <translation>Total Jml</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Urutan :</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Laporan :</translation>
    </message>
    <message>
        <source>Sales per Item</source>
        <translation>Penjualan per Barang</translation>
    </message>
</context>
<context>
    <name>TabStokAwal</name>
    <message>
        <source>Inventory Beginning Balances</source>
        <translation>Stok Awal Persediaan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>TabSubItem</name>
    <message>
        <source>Form</source>
        <translation>Formulir</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this sub item: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus komponen ini: %1 ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
<context>
    <name>TabSupplier</name>
    <message>
        <source>Suppliers</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this supplier: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus pemasok ini: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabTransfer</name>
    <message>
        <source>Transferring Funds</source>
        <translation>Transfer Dana</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>Dari Tanggal :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> sampai</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete transaction with no: %1 ?</source>
        <translation>Apakah Anda yakin ingin menghapus transfer dengan no: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabUser</name>
    <message>
        <source>Users</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete user: %1</source>
        <translation>Apakah Anda yakin ingin menghapus pengguna: %1</translation>
    </message>
</context>
<context>
    <name>TabUserAccess</name>
    <message>
        <source>User Access</source>
        <translation>Akses Pengguna</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Data</translation>
    </message>
    <message>
        <source>The change takes effect when the program is started again.</source>
        <translation>Perubahan berlaku setelah program dimulai ulang.</translation>
    </message>
</context>
<context>
    <name>TabUserGroup</name>
    <message>
        <source>User Groups</source>
        <translation>Grup Pengguna</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Saring</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete user group: %1</source>
        <translation>Apakah Anda yakin ingin menghapus grup pengguna: %1</translation>
    </message>
</context>
<context>
    <name>TableModelAccountingTransaction</name>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Trans No.</source>
        <translation>No. Transaksi</translation>
    </message>
    <message>
        <source>Source Acc. Code</source>
        <translation>Kode Akun Sumber</translation>
    </message>
    <message>
        <source>Source Acc. Name</source>
        <translation>Nama Akun Sumber</translation>
    </message>
    <message>
        <source>Destination Acc. Code</source>
        <translation>Kode Akun Tujuan</translation>
    </message>
    <message>
        <source>Destination Acc. Name</source>
        <translation>Nama Akun Tujuan</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>TableModelAgent</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>TableModelAllKomisiAgen</name>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Agent Name</source>
        <translation>Nama Agen</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>% Commission</source>
        <translation>% Komisi</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Komisi</translation>
    </message>
</context>
<context>
    <name>TableModelBank</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
</context>
<context>
    <name>TableModelBawaPulang</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Waiting for the menu</source>
        <translation>Menunggu menu</translation>
    </message>
    <message>
        <source>Served</source>
        <translation>Disajikan</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Selesai</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>TableModelBayarBawaPulangDetail</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TableModelBayarMakanDitempatDetail</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Pisah</translation>
    </message>
    <message>
        <source>Split Group</source>
        <translation>Kelompok Pisah</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelCashFlow</name>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>Kode Akun</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Nama Akun</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Trans. No.</source>
        <translation>No. Transaksi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
</context>
<context>
    <name>TableModelCreditNote</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
</context>
<context>
    <name>TableModelCreditNoteInvoice</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Diretur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelCreditNotePurchase</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelDaftarPenjualan</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Member Code</source>
        <translation>Kode Anggota</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Nama Tamu</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Pramusaji</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Sisa Tagihan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TableModelFastFood</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Pramusaji</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TableModelFastFoodDetail</name>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
</context>
<context>
    <name>TableModelGroupedItem</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
</context>
<context>
    <name>TableModelInventoryAdj</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Old Qty</source>
        <translation>Jml Lama</translation>
    </message>
    <message>
        <source>Adjust Qty by</source>
        <translation>Ubah Jml sebesar</translation>
    </message>
    <message>
        <source>New Qty</source>
        <translation>Jml Baru</translation>
    </message>
    <message>
        <source>Reason to Adjust</source>
        <translation>Alasan Penyesuaian</translation>
    </message>
</context>
<context>
    <name>TableModelItem</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Kelas</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Harga Pokok</translation>
    </message>
    <message>
        <source>Sales Price</source>
        <translation>Harga Jual</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>PSD</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>JSA</translation>
    </message>
</context>
<context>
    <name>TableModelJenisItem</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>TableModelKartuStok</name>
    <message>
        <source>Trans No.</source>
        <translation>No. Transaksi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>TableModelKeyTable</name>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Next No</source>
        <translation>Nomor Berikutnya</translation>
    </message>
    <message>
        <source>Increment By</source>
        <translation>Kenaikan</translation>
    </message>
    <message>
        <source>Number of Zero</source>
        <translation>Jumlah Nol</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
</context>
<context>
    <name>TableModelKitchenPrinter</name>
    <message>
        <source>Kitchen Name</source>
        <translation>Nama Dapur</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Item Type Code</source>
        <translation>Kode Jenis Barang</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[SEMUA]</translation>
    </message>
</context>
<context>
    <name>TableModelKomisiAgen</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Agent Name</source>
        <translation>Nama Agen</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Total Dibayar</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Sisa Tagihan</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Komisi</translation>
    </message>
</context>
<context>
    <name>TableModelKomisiAgenDetail</name>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>% Commission</source>
        <translation>% Komisi</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Komisi</translation>
    </message>
</context>
<context>
    <name>TableModelMakanDitempat</name>
    <message>
        <source>Table Code</source>
        <translation>Kode Meja</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Nama Meja</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Tamu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>From Table</source>
        <translation>Dari Meja</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Waiting for the menu</source>
        <translation>Menunggu menu</translation>
    </message>
    <message>
        <source>Served</source>
        <translation>Disajikan</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Kosong</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
</context>
<context>
    <name>TableModelMeja</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>TableModelMember</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>TableModelPayment</name>
    <message>
        <source>Payment No.</source>
        <translation>No. Pembayaran</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total Pembayaran</translation>
    </message>
</context>
<context>
    <name>TableModelPaymentExpenses</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelPaymentInvoice</name>
    <message>
        <source>Purchase Invoice No.</source>
        <translation>No. Faktur Pembelian</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Jatuh Tempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
</context>
<context>
    <name>TableModelPiutang</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Member Code</source>
        <translation>Kode Anggota</translation>
    </message>
    <message>
        <source>Member Name</source>
        <translation>Nama Anggota</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Total Dibayar</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Jenis Pembayaran</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Tunai</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Transfer Dana Elektronik</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cek</translation>
    </message>
</context>
<context>
    <name>TableModelPiutangInvoice</name>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Sisa Tagihan</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseDetail</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseDetailPO</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Dipesan</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Satuan</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseOrder</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Ship Date</source>
        <translation>Tanggal Kirim</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>Sent to supplier</source>
        <translation>Dikirim ke pemasok</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Diterima</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Diubah</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Ditutup</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseOrderDetail</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah Harga</translation>
    </message>
</context>
<context>
    <name>TableModelPurchases</name>
    <message>
        <source>No</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Jatuh Tempo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Sisa Tagihan</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum Dibayar</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Dibayar Sebagian</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak Ada</translation>
    </message>
</context>
<context>
    <name>TableModelQueue</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Waktu Berlalu</translation>
    </message>
</context>
<context>
    <name>TableModelQueueMenu</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Diubah</translation>
    </message>
</context>
<context>
    <name>TableModelSatuan</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
</context>
<context>
    <name>TableModelSelectSplitInvoice</name>
    <message>
        <source>Invoice No.</source>
        <translation>No. Faktur</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Total Faktur</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Sisa Tagihan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TableModelStokAwal</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Harga Pokok</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Total Harga Pokok</translation>
    </message>
</context>
<context>
    <name>TableModelSupplier</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telepon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
</context>
<context>
    <name>TableModelUser</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nama Pengguna</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Depan</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Belakang</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Tanggal Dibuat</translation>
    </message>
</context>
<context>
    <name>TableTextBox</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Change history</source>
        <translation>Riwayat perubahan</translation>
    </message>
    <message>
        <source>Document numbers</source>
        <translation>Nomor dokumen</translation>
    </message>
    <message>
        <source>User groups</source>
        <translation>Grup pengguna</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Hak akses</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Daftar akun</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Profil perusahaan</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Karyawan</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Anggota</translation>
    </message>
    <message>
        <source>Restaurant tables</source>
        <translation>Meja restoran</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Barang</translation>
    </message>
    <message>
        <source>Opening stock</source>
        <translation>Stok awal</translation>
    </message>
    <message>
        <source>Item types</source>
        <translation>Jenis barang</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Satuan</translation>
    </message>
    <message>
        <source>Stock takes</source>
        <translation>Penyesuaian persediaan</translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Kartu stok</translation>
    </message>
    <message>
        <source>Agent commissions</source>
        <translation>Komisi agen</translation>
    </message>
    <message>
        <source>Dine-in orders</source>
        <translation>Pesanan makan di tempat</translation>
    </message>
    <message>
        <source>Fast-food sales</source>
        <translation>Penjualan makanan cepat saji</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Penjualan</translation>
    </message>
    <message>
        <source>Member payments</source>
        <translation>Pembayaran anggota</translation>
    </message>
    <message>
        <source>Take-away orders</source>
        <translation>Pesanan bawa pulang</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>%1 may hold at most %2 characters</source>
        <translation>%1 paling banyak %2 karakter</translation>
    </message>
    <message>
        <source>%1 may not hold a NUL character</source>
        <translation>%1 tidak boleh memuat karakter NUL</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>%1 may not hold control characters</source>
        <translation>%1 tidak boleh memuat karakter kontrol</translation>
    </message>
</context>
<context>
    <name>ThreadConnection</name>
    <message>
        <source>There is no connection to the database.</source>
        <translation>Tidak ada koneksi ke database.</translation>
    </message>
    <message>
        <source>There is no connection to the database: %1</source>
        <translation>Tidak ada koneksi ke database: %1</translation>
    </message>
    <message>
        <source>The database gave no reason why the statement failed.</source>
        <translation>Database tidak memberi alasan mengapa perintah gagal.</translation>
    </message>
    <message>
        <source>The connection to the database was interrupted and has been restored; nothing was stored. Please try again.</source>
        <translation>Koneksi ke database sempat terputus dan sudah pulih; tidak ada yang disimpan. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>The connection to the database was interrupted and has been restored. Please try again.</source>
        <translation>Koneksi ke database sempat terputus dan sudah pulih. Silakan coba lagi.</translation>
    </message>
</context>
<context>
    <name>reportpack::SimpleMapper</name>
    <message>
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
</context>
</TS>
