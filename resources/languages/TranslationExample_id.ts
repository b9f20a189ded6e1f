<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID">
<context>
    <name>MainWindow</name>
    <message>
        <source>Kovar POS</source>
        <translation>Kovar POS</translation>
    </message>
    <message>
        <source>Master &amp;Data</source>
        <translation>&amp;Data Master</translation>
    </message>
    <message>
        <source>Invento&amp;ry</source>
        <translation>Perse&amp;diaan</translation>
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
        <source>C&amp;onfiguration</source>
        <translation>K&amp;onfigurasi</translation>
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
        <translation>Jenis Item</translation>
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
        <translation>Rekening</translation>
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
        <translation>Item</translation>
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
</context>
</TS>
