<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdminAccountPage</name>
    <message>
        <source>Administrator Account</source>
        <translation>Administrator Account</translation>
    </message>
    <message>
        <source>The database holds no installation yet. Below you should enter the administrator account of the new installation; you log in with it when the installation is done.</source>
        <translation>The database holds no installation yet. Below you should enter the administrator account of the new installation; you log in with it when the installation is done.</translation>
    </message>
    <message>
        <source>Admin Username:</source>
        <translation>Admin Username:</translation>
    </message>
    <message>
        <source>Admin Password:</source>
        <translation>Admin Password:</translation>
    </message>
</context>
<context>
    <name>AdminServices</name>
    <message>
        <source>This database was made by a newer version of KovarPOS (database version %1, this program %2). This program does not work on it: use the newer program or connect to another database.</source>
        <translation>This database was made by a newer version of KovarPOS (database version %1, this program %2). This program does not work on it: use the newer program or connect to another database.</translation>
    </message>
</context>
<context>
    <name>AgentTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>AppDBUpdateConclusion</name>
    <message>
        <source>Installing...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>Please wait until the installation completed.</source>
        <translation>Please wait until the installation completed.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The update has ended</source>
        <translation>The update has ended</translation>
    </message>
    <message>
        <source>Read what it reports below, then press Finish and start the program again.</source>
        <translation>Read what it reports below, then press Finish and start the program again.</translation>
    </message>
    <message>
        <source>The purchases it lists below are also kept in %1 and in the log.</source>
        <translation>The purchases it lists below are also kept in %1 and in the log.</translation>
    </message>
</context>
<context>
    <name>AppDBUpdaterWizard</name>
    <message>
        <source>KovarPOS DB Updater Wizard</source>
        <translation>KovarPOS DB Updater Wizard</translation>
    </message>
</context>
<context>
    <name>AppDbUpdateInfo</name>
    <message>
        <source>Update DB</source>
        <translation>Update DB</translation>
    </message>
    <message>
        <source>This wizard will help you update KovarPOS database on your computer. IMPORTANT: before updating, please back up your database. Please click Next to update the database or click Cancel then backup your database.</source>
        <translation>This wizard will help you update KovarPOS database on your computer. IMPORTANT: before updating, please back up your database. Please click Next to update the database or click Cancel then backup your database.</translation>
    </message>
</context>
<context>
    <name>AppEntityModel</name>
    <message>
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source> months</source>
        <translation> months</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source> years</source>
        <translation> years</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> seconds</translation>
    </message>
    <message>
        <source> days</source>
        <translation> days</translation>
    </message>
</context>
<context>
    <name>AppInstaller</name>
    <message>
        <source>installing: </source>
        <translation>installing: </translation>
    </message>
    <message>
        <source>App Data</source>
        <translation>App Data</translation>
    </message>
    <message>
        <source>checking permissions of business: </source>
        <translation>checking permissions of business: </translation>
    </message>
    <message>
        <source>Cash on Hand</source>
        <translation>Cash on Hand</translation>
    </message>
    <message>
        <source>Checking Account</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Cost of Sales</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Accounts Payable</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Account Receivable</translation>
    </message>
    <message>
        <source>Sales of Materials</source>
        <translation>Sales of Materials</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Foods</translation>
    </message>
    <message>
        <source>Drinks</source>
        <translation>Drinks</translation>
    </message>
    <message>
        <source>Kilogram</source>
        <translation>Kilogram</translation>
    </message>
    <message>
        <source>Fried Chicken</source>
        <translation>Fried Chicken</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Rice</translation>
    </message>
    <message>
        <source>Fried Rice</source>
        <translation>Fried Rice</translation>
    </message>
    <message>
        <source>Rice with fresh vegetables</source>
        <translation>Rice with fresh vegetables</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Thank You</translation>
    </message>
    <message>
        <source>Kitchen 1</source>
        <translation>Kitchen 1</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Thanks</translation>
    </message>
    <message>
        <source>Commissions and Fees Expense</source>
        <translation>Commissions and Fees Expense</translation>
    </message>
</context>
<context>
    <name>AppInstallerWizard</name>
    <message>
        <source>KovarPOS Installer Wizard</source>
        <translation>KovarPOS Installer Wizard</translation>
    </message>
</context>
<context>
    <name>AppLinePrinter</name>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Table  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Error Printing on Printer:</source>
        <translation>Error Printing on Printer:</translation>
    </message>
    <message>
        <source>Press Retry to print it again.</source>
        <translation>Press Retry to print it again.</translation>
    </message>
    <message>
        <source>The order was saved.</source>
        <translation>The order was saved.</translation>
    </message>
    <message>
        <source>It is not known whether it was printed: look at the printer before you press Retry.</source>
        <translation>It is not known whether it was printed: look at the printer before you press Retry.</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <source>The backup file %1 cannot be written: %2</source>
        <translation>The backup file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>The backup could not be saved as %1: %2</source>
        <translation>The backup could not be saved as %1: %2</translation>
    </message>
    <message>
        <source>The backup file %1 cannot be written: no new file can be made in its folder %2 (%3). A backup is written as a new file in that folder first and replaces the old file only when it is complete.</source>
        <translation>The backup file %1 cannot be written: no new file can be made in its folder %2 (%3). A backup is written as a new file in that folder first and replaces the old file only when it is complete.</translation>
    </message>
    <message>
        <source>The backup cannot be saved as %1: it is a folder. Enter the name of a file for the backup.</source>
        <translation>The backup cannot be saved as %1: it is a folder. Enter the name of a file for the backup.</translation>
    </message>
    <message>
        <source>The backup cannot be saved as %1: it is a link to the folder %2. Enter the name of a file for the backup.</source>
        <translation>The backup cannot be saved as %1: it is a link to the folder %2. Enter the name of a file for the backup.</translation>
    </message>
</context>
<context>
    <name>BankTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>BusinessAccountingTransaction</name>
    <message>
        <source>Create Accounting Trans</source>
        <translation>Create Accounting Trans</translation>
    </message>
    <message>
        <source>Update Accounting Trans</source>
        <translation>Update Accounting Trans</translation>
    </message>
    <message>
        <source>Delete Accounting Trans</source>
        <translation>Delete Accounting Trans</translation>
    </message>
    <message>
        <source>Accounting Transaction Key</source>
        <translation>Accounting Transaction Key</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>The amount</translation>
    </message>
    <message>
        <source>The amount of a transfer must be more than 0.</source>
        <translation>The amount of a transfer must be more than 0.</translation>
    </message>
</context>
<context>
    <name>BusinessAgent</name>
    <message>
        <source>Insert agent</source>
        <translation>Insert agent</translation>
    </message>
    <message>
        <source>Update agent</source>
        <translation>Update agent</translation>
    </message>
    <message>
        <source>Delete agent</source>
        <translation>Delete agent</translation>
    </message>
</context>
<context>
    <name>BusinessBank</name>
    <message>
        <source>Insert bank</source>
        <translation>Insert bank</translation>
    </message>
    <message>
        <source>Update bank</source>
        <translation>Update bank</translation>
    </message>
    <message>
        <source>Delete bank</source>
        <translation>Delete bank</translation>
    </message>
</context>
<context>
    <name>BusinessCashFlow</name>
    <message>
        <source>Insert Journal Transaction</source>
        <translation>Insert Journal Transaction</translation>
    </message>
    <message>
        <source>Update Journal Transaction</source>
        <translation>Update Journal Transaction</translation>
    </message>
    <message>
        <source>Delete Journal Transaction</source>
        <translation>Delete Journal Transaction</translation>
    </message>
    <message>
        <source>Cash Flow Key</source>
        <translation>Cash Flow Key</translation>
    </message>
    <message>
        <source>The debit</source>
        <translation>The debit</translation>
    </message>
    <message>
        <source>The credit</source>
        <translation>The credit</translation>
    </message>
    <message>
        <source>The amount of a journal entry must be more than 0.</source>
        <translation>The amount of a journal entry must be more than 0.</translation>
    </message>
    <message>
        <source>A journal entry is a debit or a credit, not both.</source>
        <translation>A journal entry is a debit or a credit, not both.</translation>
    </message>
</context>
<context>
    <name>BusinessConfiguration</name>
    <message>
        <source>The locale %1 counts money in %2, but amounts in %3 are already stored. A restaurant keeps one currency: its locale may change the number and date formats, not the currency.</source>
        <translation>The locale %1 counts money in %2, but amounts in %3 are already stored. A restaurant keeps one currency: its locale may change the number and date formats, not the currency.</translation>
    </message>
    <message>
        <source>The locale %1 is not known: name one such as en_US or id_ID.</source>
        <translation>The locale %1 is not known: name one such as en_US or id_ID.</translation>
    </message>
</context>
<context>
    <name>BusinessCreditNote</name>
    <message>
        <source>Insert Credit Note</source>
        <translation>Insert Credit Note</translation>
    </message>
    <message>
        <source>Update Credit Note</source>
        <translation>Update Credit Note</translation>
    </message>
    <message>
        <source>Delete Credit Note</source>
        <translation>Delete Credit Note</translation>
    </message>
    <message>
        <source>Insert Credit Note Detail</source>
        <translation>Insert Credit Note Detail</translation>
    </message>
    <message>
        <source>Update Credit Note Detail</source>
        <translation>Update Credit Note Detail</translation>
    </message>
    <message>
        <source>Delete Credit Note Detail</source>
        <translation>Delete Credit Note Detail</translation>
    </message>
    <message>
        <source>Choose the account of the credit note.</source>
        <translation>Choose the account of the credit note.</translation>
    </message>
    <message>
        <source>The quantity returned of %1 must be at least 1.</source>
        <translation>The quantity returned of %1 must be at least 1.</translation>
    </message>
    <message>
        <source>The quantity returned of %1 is too much: %2 can still be returned.</source>
        <translation>The quantity returned of %1 is too much: %2 can still be returned.</translation>
    </message>
    <message>
        <source>Credit Note Key</source>
        <translation>Credit Note Key</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>The discount percentage</translation>
    </message>
    <message>
        <source>The subtotal</source>
        <translation>The subtotal</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>The grand total</source>
        <translation>The grand total</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <source>The amount paid (%1) cannot be more than the grand total (%2).</source>
        <translation>The amount paid (%1) cannot be more than the grand total (%2).</translation>
    </message>
    <message>
        <source>Purchase %1 is another supplier&apos;s: a credit note returns only its own supplier&apos;s goods.</source>
        <translation>Purchase %1 is another supplier&apos;s: a credit note returns only its own supplier&apos;s goods.</translation>
    </message>
    <message>
        <source>Purchase %1 still owes %2, so this credit note cannot take %3 off it.</source>
        <translation>Purchase %1 still owes %2, so this credit note cannot take %3 off it.</translation>
    </message>
    <message>
        <source>The quantity bought of %1 (%2) must be the %3 of the purchase line it is returned from.</source>
        <translation>The quantity bought of %1 (%2) must be the %3 of the purchase line it is returned from.</translation>
    </message>
    <message>
        <source>The price of %1 (%2) must be the %3 it was bought at.</source>
        <translation>The price of %1 (%2) must be the %3 it was bought at.</translation>
    </message>
    <message>
        <source>The discount of %1 (%2) must be the %3 it was bought with.</source>
        <translation>The discount of %1 (%2) must be the %3 it was bought with.</translation>
    </message>
    <message>
        <source>The quantity of %1 (%2) must be the quantity returned (%3).</source>
        <translation>The quantity of %1 (%2) must be the quantity returned (%3).</translation>
    </message>
    <message>
        <source>the subtotal less the discount</source>
        <translation>the subtotal less the discount</translation>
    </message>
    <message>
        <source>Purchase %1 is paid in full, so this credit note cannot take %2 off it. Enter the returned goods as items without the purchase, or apply the note to a purchase of the supplier that still owes.</source>
        <translation>Purchase %1 is paid in full, so this credit note cannot take %2 off it. Enter the returned goods as items without the purchase, or apply the note to a purchase of the supplier that still owes.</translation>
    </message>
</context>
<context>
    <name>BusinessDataPerusahaan</name>
    <message>
        <source>Manage company info</source>
        <translation>Manage company info</translation>
    </message>
</context>
<context>
    <name>BusinessEmployee</name>
    <message>
        <source>Insert Employee</source>
        <translation>Insert Employee</translation>
    </message>
    <message>
        <source>Update Employee</source>
        <translation>Update Employee</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Delete Employee</translation>
    </message>
</context>
<context>
    <name>BusinessGroupedItem</name>
    <message>
        <source>Insert grouped item</source>
        <translation>Insert grouped item</translation>
    </message>
    <message>
        <source>Update grouped item</source>
        <translation>Update grouped item</translation>
    </message>
    <message>
        <source>Delete grouped item</source>
        <translation>Delete grouped item</translation>
    </message>
</context>
<context>
    <name>BusinessInventory</name>
    <message>
        <source>Insert Inventory Adjustment</source>
        <translation>Insert Inventory Adjustment</translation>
    </message>
    <message>
        <source>Delete Inventory Adjustment</source>
        <translation>Delete Inventory Adjustment</translation>
    </message>
    <message>
        <source>Choose the account the stock take is booked against.</source>
        <translation>Choose the account the stock take is booked against.</translation>
    </message>
    <message>
        <source>The unit cost of %1</source>
        <translation>The unit cost of %1</translation>
    </message>
</context>
<context>
    <name>BusinessItem</name>
    <message>
        <source>Insert item</source>
        <translation>Insert item</translation>
    </message>
    <message>
        <source>Update item</source>
        <translation>Update item</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <source>Not an item.</source>
        <translation>Not an item.</translation>
    </message>
    <message>
        <source>This item is used by: %1. Please delete it first!</source>
        <translation>This item is used by: %1. Please delete it first!</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>The unit cost</translation>
    </message>
    <message>
        <source>The sales price</source>
        <translation>The sales price</translation>
    </message>
</context>
<context>
    <name>BusinessJenisItem</name>
    <message>
        <source>Manage item type</source>
        <translation>Manage item type</translation>
    </message>
</context>
<context>
    <name>BusinessMember</name>
    <message>
        <source>Insert member</source>
        <translation>Insert member</translation>
    </message>
    <message>
        <source>Update member</source>
        <translation>Update member</translation>
    </message>
    <message>
        <source>Delete member</source>
        <translation>Delete member</translation>
    </message>
</context>
<context>
    <name>BusinessPayment</name>
    <message>
        <source>Insert Payment</source>
        <translation>Insert Payment</translation>
    </message>
    <message>
        <source>Update Payment</source>
        <translation>Update Payment</translation>
    </message>
    <message>
        <source>Delete Payment</source>
        <translation>Delete Payment</translation>
    </message>
    <message>
        <source>Choose the account the payment is paid from.</source>
        <translation>Choose the account the payment is paid from.</translation>
    </message>
    <message>
        <source>Payment Key</source>
        <translation>Payment Key</translation>
    </message>
    <message>
        <source>The payment number</source>
        <translation>The payment number</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>The check number</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>The reference number</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>The total of the payment</source>
        <translation>The total of the payment</translation>
    </message>
    <message>
        <source>The amount paid on purchase %1</source>
        <translation>The amount paid on purchase %1</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter an amount paid on a purchase or an expense item.</source>
        <translation>The payment pays nothing: enter an amount paid on a purchase or an expense item.</translation>
    </message>
    <message>
        <source>Purchase %1 is another supplier&apos;s: a payment pays only its own supplier&apos;s purchases.</source>
        <translation>Purchase %1 is another supplier&apos;s: a payment pays only its own supplier&apos;s purchases.</translation>
    </message>
    <message>
        <source>Purchase %1 still owes %2, so this payment cannot pay %3 on it.</source>
        <translation>Purchase %1 still owes %2, so this payment cannot pay %3 on it.</translation>
    </message>
    <message>
        <source>The amount of %1</source>
        <translation>The amount of %1</translation>
    </message>
    <message>
        <source>The amount paid on a line without a purchase number</source>
        <translation>The amount paid on a line without a purchase number</translation>
    </message>
</context>
<context>
    <name>BusinessPenjualan</name>
    <message>
        <source>mapper not found</source>
        <translation>mapper not found</translation>
    </message>
    <message>
        <source>The order no longer exists.</source>
        <translation>The order no longer exists.</translation>
    </message>
    <message>
        <source>Meja sudah terisi</source>
        <translation>The table is already occupied</translation>
    </message>
    <message>
        <source>Order sudah dibayar tidak bisa dihapus</source>
        <translation>A paid order cannot be deleted</translation>
    </message>
    <message>
        <source>This order is already paid</source>
        <translation>This order is already paid</translation>
    </message>
    <message>
        <source>This order already has an invoice: %1</source>
        <translation>This order already has an invoice: %1</translation>
    </message>
    <message>
        <source>create transaction failed</source>
        <translation>create transaction failed</translation>
    </message>
    <message>
        <source>The invoice no longer exists.</source>
        <translation>The invoice no longer exists.</translation>
    </message>
    <message>
        <source>The order cannot be cancelled: it has the bill %1.</source>
        <translation>The order cannot be cancelled: it has the bill %1.</translation>
    </message>
    <message>
        <source>The sale %1 cannot be deleted: the member payment %2 pays it.</source>
        <translation>The sale %1 cannot be deleted: the member payment %2 pays it.</translation>
    </message>
    <message>
        <source>The sale %1 cannot be deleted: the agent commission payment %2 holds it.</source>
        <translation>The sale %1 cannot be deleted: the agent commission payment %2 holds it.</translation>
    </message>
    <message>
        <source>Invoice %1 was already paid meanwhile: it owes %2, less than the %3 paid on it here.</source>
        <translation>Invoice %1 was already paid meanwhile: it owes %2, less than the %3 paid on it here.</translation>
    </message>
    <message>
        <source>The commission on invoice %1 is already paid with %2.</source>
        <translation>The commission on invoice %1 is already paid with %2.</translation>
    </message>
    <message>
        <source>Items of this order are on no invoice yet: save the invoice with them first.</source>
        <translation>Items of this order are on no invoice yet: save the invoice with them first.</translation>
    </message>
    <message>
        <source>The order has changed since this invoice was made from it. Close the invoice and open it again to bill the order as it is now.</source>
        <translation>The order has changed since this invoice was made from it. Close the invoice and open it again to bill the order as it is now.</translation>
    </message>
    <message>
        <source>This invoice belongs to a finished order whose items would then be on no invoice. Change the invoice instead of deleting it.</source>
        <translation>This invoice belongs to a finished order whose items would then be on no invoice. Change the invoice instead of deleting it.</translation>
    </message>
    <message>
        <source>Agent Commission Key</source>
        <translation>Agent Commission Key</translation>
    </message>
    <message>
        <source>Dine Invoice Key</source>
        <translation>Dine Invoice Key</translation>
    </message>
    <message>
        <source>Fast Food Invoice Key</source>
        <translation>Fast Food Invoice Key</translation>
    </message>
    <message>
        <source>Credit Key</source>
        <translation>Credit Key</translation>
    </message>
    <message>
        <source>Take Away Food Invoice Key</source>
        <translation>Take Away Food Invoice Key</translation>
    </message>
</context>
<context>
    <name>BusinessPrinterConfig</name>
    <message>
        <source>Manage Printer Configurations</source>
        <translation>Manage Printer Configurations</translation>
    </message>
</context>
<context>
    <name>BusinessPrinterType</name>
    <message>
        <source>Add Printer Type</source>
        <translation>Add Printer Type</translation>
    </message>
    <message>
        <source>Update Printer Type</source>
        <translation>Update Printer Type</translation>
    </message>
    <message>
        <source>Delete Printer Type</source>
        <translation>Delete Printer Type</translation>
    </message>
</context>
<context>
    <name>BusinessPurchaseOrder</name>
    <message>
        <source>Insert PO</source>
        <translation>Insert PO</translation>
    </message>
    <message>
        <source>Update PO</source>
        <translation>Update PO</translation>
    </message>
    <message>
        <source>Delete PO</source>
        <translation>Delete PO</translation>
    </message>
    <message>
        <source>Insert PO Detail</source>
        <translation>Insert PO Detail</translation>
    </message>
    <message>
        <source>Update PO Detail</source>
        <translation>Update PO Detail</translation>
    </message>
    <message>
        <source>Delete PO Detail</source>
        <translation>Delete PO Detail</translation>
    </message>
    <message>
        <source>There is already purchase transaction using this PO, please delete it first: Purchase No: %1</source>
        <translation>There is already purchase transaction using this PO, please delete it first: Purchase No: %1</translation>
    </message>
    <message>
        <source>Purchase Order Key</source>
        <translation>Purchase Order Key</translation>
    </message>
    <message>
        <source>The line of %1 cannot be deleted: purchase %2 received goods against it. Take the line off that purchase first.</source>
        <translation>The line of %1 cannot be deleted: purchase %2 received goods against it. Take the line off that purchase first.</translation>
    </message>
    <message>
        <source>The supplier of purchase order %1 cannot be changed, as these purchases of its supplier were received against it: %2.</source>
        <translation>The supplier of purchase order %1 cannot be changed, as these purchases of its supplier were received against it: %2.</translation>
    </message>
</context>
<context>
    <name>BusinessPurchases</name>
    <message>
        <source>Insert Purchases</source>
        <translation>Insert Purchases</translation>
    </message>
    <message>
        <source>Update Purchases</source>
        <translation>Update Purchases</translation>
    </message>
    <message>
        <source>Delete Purchases</source>
        <translation>Delete Purchases</translation>
    </message>
    <message>
        <source>Insert Purchases Detail</source>
        <translation>Insert Purchases Detail</translation>
    </message>
    <message>
        <source>Update Purchases Detail</source>
        <translation>Update Purchases Detail</translation>
    </message>
    <message>
        <source>Delete Purchases Detail</source>
        <translation>Delete Purchases Detail</translation>
    </message>
    <message>
        <source>There is no purchase with id %1.</source>
        <translation>There is no purchase with id %1.</translation>
    </message>
    <message>
        <source>Purchases Key</source>
        <translation>Purchases Key</translation>
    </message>
    <message>
        <source>Purchase order %1 is of another supplier than %2.</source>
        <translation>Purchase order %1 is of another supplier than %2.</translation>
    </message>
    <message>
        <source>The quantity received of %1 (%2) cannot be below the %3 returned on %4.</source>
        <translation>The quantity received of %1 (%2) cannot be below the %3 returned on %4.</translation>
    </message>
    <message>
        <source>Purchase %1 would owe %2 (its grand total less the amount paid at purchase), less than the %3 already taken off it by %4.</source>
        <translation>Purchase %1 would owe %2 (its grand total less the amount paid at purchase), less than the %3 already taken off it by %4.</translation>
    </message>
    <message>
        <source>The supplier of purchase %1 cannot be changed, as these documents of its supplier refer to it: %2.</source>
        <translation>The supplier of purchase %1 cannot be changed, as these documents of its supplier refer to it: %2.</translation>
    </message>
</context>
<context>
    <name>BusinessSatuan</name>
    <message>
        <source>Manage unit</source>
        <translation>Manage unit</translation>
    </message>
</context>
<context>
    <name>BusinessStokAwal</name>
    <message>
        <source>Update Beginning Balance</source>
        <translation>Update Beginning Balance</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>The unit cost</translation>
    </message>
</context>
<context>
    <name>BusinessSupplier</name>
    <message>
        <source>Insert supplier</source>
        <translation>Insert supplier</translation>
    </message>
    <message>
        <source>Update supplier</source>
        <translation>Update supplier</translation>
    </message>
    <message>
        <source>Delete supplier</source>
        <translation>Delete supplier</translation>
    </message>
</context>
<context>
    <name>BusinessUser</name>
    <message>
        <source>Invalid login</source>
        <translation>Invalid login</translation>
    </message>
</context>
<context>
    <name>BusinessUserAccess</name>
    <message>
        <source>A grant needs a user group and a permission.</source>
        <translation>A grant needs a user group and a permission.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You don&apos;t have access.<byte value="xd"/>
Required permission: %1</source>
        <translation>You don&apos;t have access.<byte value="xd"/>
Required permission: %1</translation>
    </message>
</context>
<context>
    <name>CashAccountChoice</name>
    <message>
        <source>Please select a Cash Accounts</source>
        <translation>Please select a Cash Accounts</translation>
    </message>
    <message>
        <source>Please select a valid Cash Accounts</source>
        <translation>Please select a valid Cash Accounts</translation>
    </message>
</context>
<context>
    <name>CashBookRows</name>
    <message>
        <source>The cash book&apos;s totals are too large to show.</source>
        <translation>The cash book&apos;s totals are too large to show.</translation>
    </message>
</context>
<context>
    <name>ClientProgramRun</name>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The program failed.</source>
        <translation>The program failed.</translation>
    </message>
</context>
<context>
    <name>CodeNameForm</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
</context>
<context>
    <name>CommissionListTab</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Installing...</source>
        <translation>Installing...</translation>
    </message>
    <message>
        <source>Please wait until the installation completed.</source>
        <translation>Please wait until the installation completed.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>creating your db...</source>
        <translation>creating your db...</translation>
    </message>
    <message>
        <source>restoring your db...</source>
        <translation>restoring your db...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not connect to the database, please update your database connection details</source>
        <translation>Can not connect to the database, please update your database connection details</translation>
    </message>
    <message>
        <source>createdb started...</source>
        <translation>createdb started...</translation>
    </message>
    <message>
        <source>Creating the database failed; nothing was restored.</source>
        <translation>Creating the database failed; nothing was restored.</translation>
    </message>
    <message>
        <source>pg_restore started...</source>
        <translation>pg_restore started...</translation>
    </message>
    <message>
        <source>Restoring the database failed; the connection settings were not saved.</source>
        <translation>Restoring the database failed; the connection settings were not saved.</translation>
    </message>
    <message>
        <source>The database could not be restored. The status box shows the reason.</source>
        <translation>The database could not be restored. The status box shows the reason.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Your database has been successfully restored</source>
        <translation>Your database has been successfully restored</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>process exited with code: %1, status: %2</source>
        <translation>process exited with code: %1, status: %2</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Done.</translation>
    </message>
    <message>
        <source>%1 could not be installed: %2</source>
        <translation>%1 could not be installed: %2</translation>
    </message>
    <message>
        <source>%1 installed</source>
        <translation>%1 installed</translation>
    </message>
    <message>
        <source>Installation failed</source>
        <translation>Installation failed</translation>
    </message>
    <message>
        <source>Press Back to correct the details and try again.</source>
        <translation>Press Back to correct the details and try again.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installation finished</translation>
    </message>
    <message>
        <source>Press Finish to log in as %1.</source>
        <translation>Press Finish to log in as %1.</translation>
    </message>
    <message>
        <source>Press Finish to log in.</source>
        <translation>Press Finish to log in.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>DB Host :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>DB Name :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>DB User :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>DB Password :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>DB Port :</translation>
    </message>
    <message>
        <source>Save and Connect</source>
        <translation>Save and Connect</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Installation Type :</source>
        <translation>Installation Type :</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Clean</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Log File :</source>
        <translation>Log File :</translation>
    </message>
    <message>
        <source>Date Time Format :</source>
        <translation>Date Time Format :</translation>
    </message>
    <message>
        <source>Locale (ISO 639) :</source>
        <translation>Locale (ISO 639) :</translation>
    </message>
    <message>
        <source>Show Sidebar on startup</source>
        <translation>Show Sidebar on startup</translation>
    </message>
    <message>
        <source>Show Dashboard on startup</source>
        <translation>Show Dashboard on startup</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Cleaner</translation>
    </message>
    <message>
        <source>Kill Live Entities</source>
        <translation>Kill Live Entities</translation>
    </message>
    <message>
        <source>Show Live Entities</source>
        <translation>Show Live Entities</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The database already holds tables. A clean installation drops them with all their data. Continue?</source>
        <translation>The database already holds tables. A clean installation drops them with all their data. Continue?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The installer is not available in this program.</source>
        <translation>The installer is not available in this program.</translation>
    </message>
    <message>
        <source>child #</source>
        <translation>child #</translation>
    </message>
    <message>
        <source> id:</source>
        <translation> id:</translation>
    </message>
    <message>
        <source>Are you sure all the windows has been closed?</source>
        <translation>Are you sure all the windows has been closed?</translation>
    </message>
    <message>
        <source>The localization settings could not be saved.</source>
        <translation>The localization settings could not be saved.</translation>
    </message>
</context>
<context>
    <name>ContactFields</name>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>The address</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>The phone number</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>The e-mail address</translation>
    </message>
    <message>
        <source>The account number</source>
        <translation>The account number</translation>
    </message>
    <message>
        <source>The account holder</source>
        <translation>The account holder</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>The notes</translation>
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
        <translation>Change :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Add one or more menu</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
</context>
<context>
    <name>CreatedDatabase</name>
    <message>
        <source>The database %1 that the restore created could not be dropped: %2</source>
        <translation>The database %1 that the restore created could not be dropped: %2</translation>
    </message>
    <message>
        <source>The database %1 that the restore created was dropped again.</source>
        <translation>The database %1 that the restore created was dropped again.</translation>
    </message>
    <message>
        <source>dropping the database %1 that the restore created...</source>
        <translation>dropping the database %1 that the restore created...</translation>
    </message>
</context>
<context>
    <name>CreditNoteTotalsFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>The discount percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>The discount must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The amount paid cannot be more than the grand total</source>
        <translation>The amount paid cannot be more than the grand total</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
</context>
<context>
    <name>CupsPrintBackend</name>
    <message>
        <source>The print job was already ended.</source>
        <translation>The print job was already ended.</translation>
    </message>
    <message>
        <source>No printer has this name.</source>
        <translation>No printer has this name.</translation>
    </message>
    <message>
        <source>%1 Reason: %2</source>
        <translation>%1 Reason: %2</translation>
    </message>
    <message>
        <source>The print queue is stopped and keeps the document back.</source>
        <translation>The print queue is stopped and keeps the document back.</translation>
    </message>
    <message>
        <source>The print queue holds the document back.</source>
        <translation>The print queue holds the document back.</translation>
    </message>
    <message>
        <source>The printer did not take the document within %1 seconds.</source>
        <translation>The printer did not take the document within %1 seconds.</translation>
    </message>
    <message>
        <source>The print server %1 could not be reached (%2).</source>
        <translation>The print server %1 could not be reached (%2).</translation>
    </message>
    <message>
        <source>The print server %1 did not answer within %2 seconds.</source>
        <translation>The print server %1 did not answer within %2 seconds.</translation>
    </message>
    <message>
        <source>The print server did not confirm the withdrawal.</source>
        <translation>The print server did not confirm the withdrawal.</translation>
    </message>
    <message>
        <source>The print server answered: %1</source>
        <translation>The print server answered: %1</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisition</name>
    <message>
        <source>error: insert Purchase failed</source>
        <translation>error: insert Purchase failed</translation>
    </message>
    <message>
        <source>error: insert Purchase detail failed.</source>
        <translation>error: insert Purchase detail failed.</translation>
    </message>
    <message>
        <source>error: update acquisition failed</source>
        <translation>error: update acquisition failed</translation>
    </message>
    <message>
        <source>error: update acquisition detail failed</source>
        <translation>error: update acquisition detail failed</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisitionDetailMigration11</name>
    <message>
        <source>add constraint foreign key po_detail_id with table purchase_order_detail</source>
        <translation>add constraint foreign key po_detail_id with table purchase_order_detail</translation>
    </message>
</context>
<context>
    <name>DataMapperAcquisitionMigration11</name>
    <message>
        <source>add constraint foreign key po_id with table purchase_order</source>
        <translation>add constraint foreign key po_id with table purchase_order</translation>
    </message>
</context>
<context>
    <name>DataMapperAgentMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperBankMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperBawaPulang</name>
    <message>
        <source>error: insert take away food detail failed</source>
        <translation>error: insert take away food detail failed</translation>
    </message>
    <message>
        <source>error: insert take away food detail failed.</source>
        <translation>error: insert take away food detail failed.</translation>
    </message>
    <message>
        <source>error: update take away food detail failed</source>
        <translation>error: update take away food detail failed</translation>
    </message>
    <message>
        <source>error: delete take away food detail failed</source>
        <translation>error: delete take away food detail failed</translation>
    </message>
    <message>
        <source>error update status</source>
        <translation>error update status</translation>
    </message>
</context>
<context>
    <name>DataMapperBusinessMigration11</name>
    <message>
        <source>Add unique constraint to column name</source>
        <translation>Add unique constraint to column name</translation>
    </message>
</context>
<context>
    <name>DataMapperCashFlow</name>
    <message>
        <source>Deposit Purchase Order</source>
        <translation>Deposit Purchase Order</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Credit Note</translation>
    </message>
    <message>
        <source>Payment / Pay Bill</source>
        <translation>Payment / Pay Bill</translation>
    </message>
    <message>
        <source>Member Payment</source>
        <translation>Member Payment</translation>
    </message>
    <message>
        <source>Agent Commission</source>
        <translation>Agent Commission</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Transferring Funds</source>
        <translation>Transferring Funds</translation>
    </message>
</context>
<context>
    <name>DataMapperCreditNote</name>
    <message>
        <source>error: insert credit note failed</source>
        <translation>error: insert credit note failed</translation>
    </message>
    <message>
        <source>error: insert credit note detail failed.</source>
        <translation>error: insert credit note detail failed.</translation>
    </message>
    <message>
        <source>error: update credit note failed</source>
        <translation>error: update credit note failed</translation>
    </message>
    <message>
        <source>error: update credit note detail failed</source>
        <translation>error: update credit note detail failed</translation>
    </message>
</context>
<context>
    <name>DataMapperCreditNoteDetail</name>
    <message>
        <source>The purchase line %1 is not there.</source>
        <translation>The purchase line %1 is not there.</translation>
    </message>
</context>
<context>
    <name>DataMapperEmployeeMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoice</name>
    <message>
        <source>indexes of the sales lists by date and by member</source>
        <translation>indexes of the sales lists by date and by member</translation>
    </message>
    <message>
        <source>stock-card rows of the stored sales</source>
        <translation>stock-card rows of the stored sales</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceBawaPulang</name>
    <message>
        <source>error: insert take away invoice detail failed</source>
        <translation>error: insert take away invoice detail failed</translation>
    </message>
    <message>
        <source>error: insert take away invoice detail failed.</source>
        <translation>error: insert take away invoice detail failed.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceFastFood</name>
    <message>
        <source>error: insert fast food invoice failed</source>
        <translation>error: insert fast food invoice failed</translation>
    </message>
    <message>
        <source>error: insert fast food invoice  detail failed.</source>
        <translation>error: insert fast food invoice  detail failed.</translation>
    </message>
    <message>
        <source>error: insert fast food detail invoice  failed.</source>
        <translation>error: insert fast food detail invoice  failed.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceMakanDitempat</name>
    <message>
        <source>error: insert dine invoice failed </source>
        <translation>error: insert dine invoice failed </translation>
    </message>
    <message>
        <source>error: insert dine invoice detail failed.</source>
        <translation>error: insert dine invoice detail failed.</translation>
    </message>
</context>
<context>
    <name>DataMapperInvoiceMigration11</name>
    <message>
        <source>update pemesan column to varchar(%1)</source>
        <translation>update pemesan column to varchar(%1)</translation>
    </message>
</context>
<context>
    <name>DataMapperItemHistory</name>
    <message>
        <source>index of the stock card on item and date</source>
        <translation>index of the stock card on item and date</translation>
    </message>
</context>
<context>
    <name>DataMapperJenisItemMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperKey</name>
    <message>
        <source>The running number %1 has reached its largest value.</source>
        <translation>The running number %1 has reached its largest value.</translation>
    </message>
</context>
<context>
    <name>DataMapperKomisiAgen</name>
    <message>
        <source>index of the commission payments by date</source>
        <translation>index of the commission payments by date</translation>
    </message>
    <message>
        <source>error: insert agent commission failed</source>
        <translation>error: insert agent commission failed</translation>
    </message>
    <message>
        <source>error: insert agent commission detail failed.</source>
        <translation>error: insert agent commission detail failed.</translation>
    </message>
    <message>
        <source>error: update agent commission detail failed</source>
        <translation>error: update agent commission detail failed</translation>
    </message>
</context>
<context>
    <name>DataMapperMakanDitempat</name>
    <message>
        <source>error: insert dine failed</source>
        <translation>error: insert dine failed</translation>
    </message>
    <message>
        <source>error: insert dine detail failed.</source>
        <translation>error: insert dine detail failed.</translation>
    </message>
    <message>
        <source>error: update dine failed</source>
        <translation>error: update dine failed</translation>
    </message>
    <message>
        <source>error: update dine detail failed</source>
        <translation>error: update dine detail failed</translation>
    </message>
    <message>
        <source>error: delete dine failed</source>
        <translation>error: delete dine failed</translation>
    </message>
    <message>
        <source>error: delete dine detail failed</source>
        <translation>error: delete dine detail failed</translation>
    </message>
    <message>
        <source>error update status failed</source>
        <translation>error update status failed</translation>
    </message>
</context>
<context>
    <name>DataMapperMejaMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperMemberMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperOrderLine</name>
    <message>
        <source>The order line no longer exists.</source>
        <translation>The order line no longer exists.</translation>
    </message>
</context>
<context>
    <name>DataMapperPayment</name>
    <message>
        <source>error: insert payment failed</source>
        <translation>error: insert payment failed</translation>
    </message>
    <message>
        <source>error: update payment invoice failed</source>
        <translation>error: update payment invoice failed</translation>
    </message>
    <message>
        <source>error: insert payment detail:invoice failed.</source>
        <translation>error: insert payment detail:invoice failed.</translation>
    </message>
</context>
<context>
    <name>DataMapperPermissionMigration11</name>
    <message>
        <source>add unique constraint to column permission_name</source>
        <translation>add unique constraint to column permission_name</translation>
    </message>
</context>
<context>
    <name>DataMapperPiutang</name>
    <message>
        <source>error: insert credit invoice failed</source>
        <translation>error: insert credit invoice failed</translation>
    </message>
    <message>
        <source>error: insert credit detail invoice failed.</source>
        <translation>error: insert credit detail invoice failed.</translation>
    </message>
    <message>
        <source>error: update credit invoice failed</source>
        <translation>error: update credit invoice failed</translation>
    </message>
    <message>
        <source>index of the member payments by date</source>
        <translation>index of the member payments by date</translation>
    </message>
</context>
<context>
    <name>DataMapperPurchaseOrder</name>
    <message>
        <source>error: insert PO failed</source>
        <translation>error: insert PO failed</translation>
    </message>
    <message>
        <source>error: insert PO detail failed</source>
        <translation>error: insert PO detail failed</translation>
    </message>
    <message>
        <source>error: update PO failed</source>
        <translation>error: update PO failed</translation>
    </message>
    <message>
        <source>error: update PO detail failed </source>
        <translation>error: update PO detail failed </translation>
    </message>
    <message>
        <source>index of the purchase orders by date</source>
        <translation>index of the purchase orders by date</translation>
    </message>
</context>
<context>
    <name>DataMapperSalesOrder</name>
    <message>
        <source>The order no longer exists.</source>
        <translation>The order no longer exists.</translation>
    </message>
    <message>
        <source>indexes of the orders by date and of the open orders</source>
        <translation>indexes of the orders by date and of the open orders</translation>
    </message>
</context>
<context>
    <name>DataMapperSatuanMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperStockTake</name>
    <message>
        <source>index of the stock takes on item and date</source>
        <translation>index of the stock takes on item and date</translation>
    </message>
</context>
<context>
    <name>DataMapperStockTakeMigration11</name>
    <message>
        <source>update source_acct_code column to varchar(20)</source>
        <translation>update source_acct_code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperSupplierMigration11</name>
    <message>
        <source>update kode column to varchar(20)</source>
        <translation>update the code column to varchar(20)</translation>
    </message>
</context>
<context>
    <name>DataMapperUser</name>
    <message>
        <source>A user must belong to a user group.</source>
        <translation>A user must belong to a user group.</translation>
    </message>
    <message>
        <source>A user needs a password.</source>
        <translation>A user needs a password.</translation>
    </message>
</context>
<context>
    <name>DataMapperUserMigration11</name>
    <message>
        <source>add unique constraint to column username</source>
        <translation>add unique constraint to column username</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About KovarPOS</source>
        <translation>About KovarPOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kovar POS beta 10</source>
        <translation>Kovar POS beta 10</translation>
    </message>
    <message>
        <source>Made by the Kovar developers, 2024</source>
        <translation>Made by the Kovar developers, 2024</translation>
    </message>
    <message>
        <source>We would like to hear from you: feedback@kovarpos.example.org</source>
        <translation>We would like to hear from you: feedback@kovarpos.example.org</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>Build date: </source>
        <translation>Build date: </translation>
    </message>
    <message>
        <source> version: </source>
        <translation> version: </translation>
    </message>
    <message>
        <source>0. Qt 5.15 (GUI toolkit) - GNU Lesser General Public License v3
   including QtWebKit 5.212 (web view) - GNU Lesser General Public License v2.1 and BSD License
1. libpq (PostgreSQL client library, used through Qt&apos;s QPSQL driver) - PostgreSQL License
2. CUPS / libcups (printing) - Apache License 2.0</source>
        <translation>0. Qt 5.15 (GUI toolkit) - GNU Lesser General Public License v3
   including QtWebKit 5.212 (web view) - GNU Lesser General Public License v2.1 and BSD License
1. libpq (PostgreSQL client library, used through Qt&apos;s QPSQL driver) - PostgreSQL License
2. CUPS / libcups (printing) - Apache License 2.0</translation>
    </message>
</context>
<context>
    <name>DialogAgent</name>
    <message>
        <source>Agent Form</source>
        <translation>Agent Form</translation>
    </message>
    <message>
        <source>Agent ID :</source>
        <translation>Agent ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Account :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>Account No. :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Account Name :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Commission :</source>
        <translation>Commission :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Enter the agent name</source>
        <translation>Enter the agent name</translation>
    </message>
    <message>
        <source>Enter the address</source>
        <translation>Enter the address</translation>
    </message>
    <message>
        <source>Enter the telp no</source>
        <translation>Enter the phone number</translation>
    </message>
    <message>
        <source>Enter the correct email address</source>
        <translation>Enter the correct email address</translation>
    </message>
    <message>
        <source>Enter the number between 0-100</source>
        <translation>Enter the number between 0-100</translation>
    </message>
    <message>
        <source>Enter the agent code</source>
        <translation>Enter the agent code</translation>
    </message>
    <message>
        <source>This agent code already used, please choose another code</source>
        <translation>This agent code already used, please choose another code</translation>
    </message>
    <message>
        <source>The commission percentage</source>
        <translation>The commission percentage</translation>
    </message>
</context>
<context>
    <name>DialogBackupDB</name>
    <message>
        <source>Database Management</source>
        <translation>Database Management</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>DB Host :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>DB Name :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>DB User :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>DB Password :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>DB Port :</translation>
    </message>
    <message>
        <source>Output File :</source>
        <translation>Output File :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>&amp;Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Input File :</source>
        <translation>Input File :</translation>
    </message>
    <message>
        <source>Create New DB :</source>
        <translation>Create New DB :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Set as active DB </source>
        <translation>&amp;Set as active DB </translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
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
        <translation>Save File</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Backup File (*.bak)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Enter the ouput file</source>
        <translation>Enter the ouput file</translation>
    </message>
    <message>
        <source>dumping your db...</source>
        <translation>dumping your db...</translation>
    </message>
    <message>
        <source>pg_dump started...</source>
        <translation>pg_dump started...</translation>
    </message>
    <message>
        <source>process exited with code: %1, status: %2</source>
        <translation>process exited with code: %1, status: %2</translation>
    </message>
    <message>
        <source>DB Backup Selesai</source>
        <translation>DB Backup Finished</translation>
    </message>
    <message>
        <source>Please enter the input file</source>
        <translation>Please enter the input file</translation>
    </message>
    <message>
        <source>Please enter the database name</source>
        <translation>Please enter the database name</translation>
    </message>
    <message>
        <source>creating your db...</source>
        <translation>creating your db...</translation>
    </message>
    <message>
        <source>restoring your db...</source>
        <translation>restoring your db...</translation>
    </message>
    <message>
        <source>createdb started...</source>
        <translation>createdb started...</translation>
    </message>
    <message>
        <source>process exited with code: %1 , status: %2</source>
        <translation>process exited with code: %1 , status: %2</translation>
    </message>
    <message>
        <source>pg_restore started...</source>
        <translation>pg_restore started...</translation>
    </message>
    <message>
        <source>Your database has been successfully restored</source>
        <translation>Your database has been successfully restored</translation>
    </message>
    <message>
        <source>vacuuming your db...</source>
        <translation>vacuuming your db...</translation>
    </message>
    <message>
        <source>reindexing your db...</source>
        <translation>reindexing your db...</translation>
    </message>
    <message>
        <source>started...</source>
        <translation>started...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Update DB Config</source>
        <translation>Update DB Config</translation>
    </message>
    <message>
        <source>Are you sure, you want to use this database: %1 for this application?</source>
        <translation>Are you sure, you want to use this database: %1 for this application?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written; the program keeps its database.</source>
        <translation>The settings file %1 could not be written; the program keeps its database.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>The database %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>The database %1 holds no KovarPOS installation, so the program cannot work on it. Restore a backup into it, or choose the database of an installation.</source>
        <translation>The database %1 holds no KovarPOS installation, so the program cannot work on it. Restore a backup into it, or choose the database of an installation.</translation>
    </message>
    <message>
        <source>The database %1 is now the active one: the program works on it from its next start.</source>
        <translation>The database %1 is now the active one: the program works on it from its next start.</translation>
    </message>
    <message>
        <source>The program works on the database %1.</source>
        <translation>The program works on the database %1.</translation>
    </message>
    <message>
        <source>The program now works on the database %1. The screens that were open were closed, as they showed the database used before.</source>
        <translation>The program now works on the database %1. The screens that were open were closed, as they showed the database used before.</translation>
    </message>
</context>
<context>
    <name>DialogBank</name>
    <message>
        <source>Account Form</source>
        <translation>Account Form</translation>
    </message>
    <message>
        <source>Account ID :</source>
        <translation>Account ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Cost of Sales</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Accounts Payable</translation>
    </message>
    <message>
        <source>Account Receivable</source>
        <translation>Account Receivable</translation>
    </message>
    <message>
        <source>Enter the account name</source>
        <translation>Enter the account name</translation>
    </message>
    <message>
        <source>Enter the account code</source>
        <translation>Enter the account code</translation>
    </message>
    <message>
        <source>The code you entered is already in use please use another code</source>
        <translation>The code you entered is already in use please use another code</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>Commissions and Fees Expense</source>
        <translation>Commissions and Fees Expense</translation>
    </message>
</context>
<context>
    <name>DialogBawaPulang</name>
    <message>
        <source>Take Away Foods - Add a New Order</source>
        <translation>Take Away Foods - Add a New Order</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Add one or more menu</translation>
    </message>
</context>
<context>
    <name>DialogBayarBawaPulang</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Customer Payment Form</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Tax         :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Services :</translation>
    </message>
    <message>
        <source>Total Invoice :</source>
        <translation>Total Invoice :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Amount Paid at Sale :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Other Applied Credit :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to print the invoice ?</source>
        <translation>Do you want to print the invoice ?</translation>
    </message>
    <message>
        <source>Do you want to close this order: %1 ?</source>
        <translation>Do you want to close this order: %1 ?</translation>
    </message>
    <message>
        <source>This order has not been paid yet. Please press the Cancel button to cancel this order</source>
        <translation>This order has not been paid yet. Please press the Cancel button to cancel this order</translation>
    </message>
    <message>
        <source>The order of the sales invoice %1 no longer exists.</source>
        <translation>The order of the sales invoice %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>DialogBayarMakanDitempat</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Customer Payment Form</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Table :</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Due Date :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Waitress :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Tax         :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Services :</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Invoice Total :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Amount Paid at Sale :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Other Applied Credit :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Net Due :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>[F3] Menu</source>
        <translation>[F3] Menu</translation>
    </message>
    <message>
        <source> Split: </source>
        <translation> Split: </translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Change :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Every item of this order is already on an invoice</source>
        <translation>Every item of this order is already on an invoice</translation>
    </message>
    <message>
        <source>Select a table</source>
        <translation>Select a table</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Add one or more menu</translation>
    </message>
    <message>
        <source>Please split the invoice first</source>
        <translation>Please split the invoice first</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to print this invoice?</source>
        <translation>Do you want to print this invoice?</translation>
    </message>
    <message>
        <source>Are you done with this table: %1 ?</source>
        <translation>Are you done with this table: %1 ?</translation>
    </message>
    <message>
        <source>Please save this invoice first</source>
        <translation>Please save this invoice first</translation>
    </message>
    <message>
        <source>This invoice is already paid</source>
        <translation>This invoice is already paid</translation>
    </message>
    <message>
        <source>There is no invoice to split</source>
        <translation>There is no invoice to split</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Are you sure you want to split this invoice? Please make sure everything is correct.</source>
        <translation>Are you sure you want to split this invoice? Please make sure everything is correct.</translation>
    </message>
    <message>
        <source>The invoice could not be read again</source>
        <translation>The invoice could not be read again</translation>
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
        <translation>The description</translation>
    </message>
</context>
<context>
    <name>DialogBayarMakanDitempatDetailSplit</name>
    <message>
        <source>Split the Payment</source>
        <translation>Split the Payment</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Quantity :</translation>
    </message>
    <message>
        <source>Number of Split :</source>
        <translation>Number of Split :</translation>
    </message>
    <message>
        <source>Group Split :</source>
        <translation>Group Split :</translation>
    </message>
    <message>
        <source>Split number cannot be negative</source>
        <translation>Split number cannot be negative</translation>
    </message>
    <message>
        <source>Split number should be less than equal to the number of orders</source>
        <translation>Split number should be less than equal to the number of orders</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Split number must be a number</source>
        <translation>Split number must be a number</translation>
    </message>
    <message>
        <source>Split number</source>
        <translation>Split number</translation>
    </message>
</context>
<context>
    <name>DialogBayarPiutang</name>
    <message>
        <source>Customer Payment Form</source>
        <translation>Customer Payment Form</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Invoice Total :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Amount Paid :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Net Due :</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Enter the amount paid</translation>
    </message>
    <message>
        <source>The amount paid cannot be negative</source>
        <translation>The amount paid cannot be negative</translation>
    </message>
    <message>
        <source>Enter at most the amount owed: %1</source>
        <translation>Enter at most the amount owed: %1</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
</context>
<context>
    <name>DialogCashFlow</name>
    <message>
        <source>Entry Form</source>
        <translation>Entry Form</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>Trans. No. :</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operator :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Account Code :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Account Name :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Select account code</source>
        <translation>Select account code</translation>
    </message>
    <message>
        <source>Select an account code from the list</source>
        <translation>Select an account code from the list</translation>
    </message>
    <message>
        <source>DEBET</source>
        <translation>DEBIT</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CREDIT</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Enter the amount paid</translation>
    </message>
    <message>
        <source>The amount can not be negative</source>
        <translation>The amount can not be negative</translation>
    </message>
    <message>
        <source>Enter valid date</source>
        <translation>Enter valid date</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>The amount</translation>
    </message>
</context>
<context>
    <name>DialogCashierAndKitchenPrinter</name>
    <message>
        <source>Cashier Printer Form</source>
        <translation>Cashier Printer Form</translation>
    </message>
    <message>
        <source>Printer :</source>
        <translation>Printer :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Auto Cutter :</source>
        <translation>Auto Cutter :</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Number of Copy :</source>
        <translation>Number of Copy :</translation>
    </message>
    <message>
        <source>Column :</source>
        <translation>Column :</translation>
    </message>
    <message>
        <source>Empty Rows :</source>
        <translation>Empty Rows :</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>The notes</translation>
    </message>
</context>
<context>
    <name>DialogClearTransactions</name>
    <message>
        <source>Clear Transactions Dialog</source>
        <translation>Clear Transactions Dialog</translation>
    </message>
    <message>
        <source>DB Host :</source>
        <translation>DB Host :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>DB Name :</translation>
    </message>
    <message>
        <source>DB User :</source>
        <translation>DB User :</translation>
    </message>
    <message>
        <source>DB Password :</source>
        <translation>DB Password :</translation>
    </message>
    <message>
        <source>DB Port :</source>
        <translation>DB Port :</translation>
    </message>
    <message>
        <source>Backup File :</source>
        <translation>Backup File :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>&amp;Backup DB then Clear Transactions</source>
        <translation>&amp;Backup DB then Clear Transactions</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Backup File (*.bak)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Enter a valid backup file path</source>
        <translation>Enter a valid backup file path</translation>
    </message>
    <message>
        <source>dumping your db...</source>
        <translation>dumping your db...</translation>
    </message>
    <message>
        <source>process exited with code: %1 , status: %2</source>
        <translation>process exited with code: %1 , status: %2</translation>
    </message>
    <message>
        <source>The backup failed; nothing was cleared.</source>
        <translation>The backup failed; nothing was cleared.</translation>
    </message>
    <message>
        <source>Done. </source>
        <translation>Done. </translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>resetting transactions: %1</source>
        <translation>resetting transactions: %1</translation>
    </message>
    <message>
        <source> [ok]</source>
        <translation> [ok]</translation>
    </message>
    <message>
        <source> [error]</source>
        <translation> [error]</translation>
    </message>
</context>
<context>
    <name>DialogConverter</name>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Host :</source>
        <translation>Host :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Username :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>DB Name :</source>
        <translation>DB Name :</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Enter the source host</source>
        <translation>Enter the source host</translation>
    </message>
    <message>
        <source>Enter the source database username</source>
        <translation>Enter the source database username</translation>
    </message>
    <message>
        <source>Enter the source database password</source>
        <translation>Enter the source database password</translation>
    </message>
    <message>
        <source>Enter the source database port</source>
        <translation>Enter the source database port</translation>
    </message>
    <message>
        <source>Enter the source database name</source>
        <translation>Enter the source database name</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The conversion has ended.</source>
        <translation>The conversion has ended.</translation>
    </message>
</context>
<context>
    <name>DialogCreditNote</name>
    <message>
        <source>Credit Note Form</source>
        <translation>Credit Note Form</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Supplier :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Credit No. :</source>
        <translation>Credit No. :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Grand Total :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Amount Paid :</translation>
    </message>
    <message>
        <source>Net Credit Due :</source>
        <translation>Net Credit Due :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Account Payable :</translation>
    </message>
    <message>
        <source>[F3] From Invoice</source>
        <translation>[F3] From Invoice</translation>
    </message>
    <message>
        <source>[F4] Item</source>
        <translation>[F4] Item</translation>
    </message>
    <message>
        <source>Enter the Accounts Payable</source>
        <translation>Enter the Accounts Payable</translation>
    </message>
    <message>
        <source>Enter the valid Accounts Payable</source>
        <translation>Enter the valid Accounts Payable</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Change :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Full Paid</source>
        <translation>Full Paid</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Select a supplier</translation>
    </message>
    <message>
        <source>There should be minimal one item returned</source>
        <translation>There should be minimal one item returned</translation>
    </message>
    <message>
        <source>Add one or more items</source>
        <translation>Add one or more items</translation>
    </message>
    <message>
        <source>Enter the amount paid</source>
        <translation>Enter the amount paid</translation>
    </message>
    <message>
        <source>The lines from purchase %1 are another supplier&apos;s and will be taken off. Change the supplier?</source>
        <translation>The lines from purchase %1 are another supplier&apos;s and will be taken off. Change the supplier?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>Purchase %1 is paid in full, so a credit note cannot take anything off it. Take its lines off (Reset) and enter the returned goods on the [F4] Item page, or select a purchase that still owes.</source>
        <translation>Purchase %1 is paid in full, so a credit note cannot take anything off it. Take its lines off (Reset) and enter the returned goods on the [F4] Item page, or select a purchase that still owes.</translation>
    </message>
</context>
<context>
    <name>DialogCreditNoteInvoice</name>
    <message>
        <source>Edit Jumlah Form</source>
        <translation>Edit Quantity Form</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Unit Price :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Quantity :</translation>
    </message>
    <message>
        <source>Returned :</source>
        <translation>Returned :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Enter the purchase price of this item</translation>
    </message>
    <message>
        <source>Enter the qty returned</source>
        <translation>Enter the qty returned</translation>
    </message>
    <message>
        <source>The qty returned must be 1 or more</source>
        <translation>The qty returned must be 1 or more</translation>
    </message>
    <message>
        <source>The qty returned is too much</source>
        <translation>The qty returned is too much</translation>
    </message>
    <message>
        <source>The qty returned</source>
        <translation>The qty returned</translation>
    </message>
</context>
<context>
    <name>DialogCreditNotePurchases</name>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Enter the purchase price of this item</translation>
    </message>
    <message>
        <source>Enter the qty</source>
        <translation>Enter the qty</translation>
    </message>
</context>
<context>
    <name>DialogDataPerusahaan</name>
    <message>
        <source>Company Profile</source>
        <translation>Company Profile</translation>
    </message>
    <message>
        <source>Company Name :</source>
        <translation>Company Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Fax :</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>Tax ID Numbers :</source>
        <translation>Tax ID Numbers :</translation>
    </message>
    <message>
        <source>Date of Establishment :</source>
        <translation>Date of Establishment :</translation>
    </message>
    <message>
        <source>Logo :</source>
        <translation>Logo :</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>Enter company name</source>
        <translation>Enter company name</translation>
    </message>
    <message>
        <source>Enter company address</source>
        <translation>Enter company address</translation>
    </message>
    <message>
        <source>Enter phone no</source>
        <translation>Enter phone no</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png)</source>
        <translation>Image Files (*.png)</translation>
    </message>
    <message>
        <source>The company name</source>
        <translation>The company name</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>The address</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>The phone number</translation>
    </message>
    <message>
        <source>The fax number</source>
        <translation>The fax number</translation>
    </message>
    <message>
        <source>The tax ID number</source>
        <translation>The tax ID number</translation>
    </message>
    <message>
        <source>The date of establishment</source>
        <translation>The date of establishment</translation>
    </message>
</context>
<context>
    <name>DialogEmployee</name>
    <message>
        <source>Employee Form</source>
        <translation>Employee Form</translation>
    </message>
    <message>
        <source>Employee ID :</source>
        <translation>Employee ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Enter the employee name</source>
        <translation>Enter the employee name</translation>
    </message>
    <message>
        <source>Enter the employee address</source>
        <translation>Enter the employee address</translation>
    </message>
    <message>
        <source>Enter the phone no</source>
        <translation>Enter the phone no</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Enter the valid email address</translation>
    </message>
    <message>
        <source>Enter the employee code</source>
        <translation>Enter the employee code</translation>
    </message>
    <message>
        <source>This employee code is already in use, please enter another code</source>
        <translation>This employee code is already in use, please enter another code</translation>
    </message>
</context>
<context>
    <name>DialogErrorMsg</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An Error Has Occured :</source>
        <translation>An Error Has Occured :</translation>
    </message>
</context>
<context>
    <name>DialogFastFood</name>
    <message>
        <source>Fast Food Form</source>
        <translation>Fast Food Form</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Waitress :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Tax         :</translation>
    </message>
    <message>
        <source>Services :</source>
        <translation>Services :</translation>
    </message>
    <message>
        <source>Total Invoice :</source>
        <translation>Total Invoice :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid at Sale :</source>
        <translation>[F9] Amount Paid at Sale :</translation>
    </message>
    <message>
        <source>[F10] Other Applied Credit :</source>
        <translation>[F10] Other Applied Credit :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DialogFilterJenisItem</name>
    <message>
        <source>Select Item Types</source>
        <translation>Select Item Types</translation>
    </message>
</context>
<context>
    <name>DialogInventoryAdj</name>
    <message>
        <source>Inventory Adjustments Form</source>
        <translation>Inventory Adjustments Form</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Item Name :</source>
        <translation>Item Name :</translation>
    </message>
    <message>
        <source>Qty  on Hand:</source>
        <translation>Qty  on Hand:</translation>
    </message>
    <message>
        <source>Adjust Qty by :</source>
        <translation>Adjust Qty by :</translation>
    </message>
    <message>
        <source>New Qty :</source>
        <translation>New Qty :</translation>
    </message>
    <message>
        <source>Reason to Adjust :</source>
        <translation>Reason to Adjust :</translation>
    </message>
    <message>
        <source>GL Source Account :</source>
        <translation>GL Source Account :</translation>
    </message>
    <message>
        <source>Broken</source>
        <translation>Broken</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>Enter the qty adjustment of the item</source>
        <translation>Enter the qty adjustment of the item</translation>
    </message>
    <message>
        <source>Select GL Source Account</source>
        <translation>Select GL Source Account</translation>
    </message>
    <message>
        <source>Select a valid GL Source Account</source>
        <translation>Select a valid GL Source Account</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Choose the item from the list</source>
        <translation>Choose the item from the list</translation>
    </message>
    <message>
        <source>The new qty is out of range</source>
        <translation>The new qty is out of range</translation>
    </message>
    <message>
        <source>The reason</source>
        <translation>The reason</translation>
    </message>
    <message>
        <source>The qty adjustment</source>
        <translation>The qty adjustment</translation>
    </message>
</context>
<context>
    <name>DialogItem</name>
    <message>
        <source>Item Form</source>
        <translation>Item Form</translation>
    </message>
    <message>
        <source>&amp;Item detail</source>
        <translation>&amp;Item detail</translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation>Item ID:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Stock Item (INV)</source>
        <translation>Stock Item (INV)</translation>
    </message>
    <message>
        <source>Menu / Service (SRV)</source>
        <translation>Menu / Service (SRV)</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Item Type:</source>
        <translation>Item Type:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>Unit Cost:</source>
        <translation>Unit Cost:</translation>
    </message>
    <message>
        <source>Sales Price :</source>
        <translation>Sales Price :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>Grouped:</source>
        <translation>Grouped:</translation>
    </message>
    <message>
        <source>Yes [Please click Save then enter the Components]</source>
        <translation>Yes [Please click Save then enter the Components]</translation>
    </message>
    <message>
        <source>&amp;Components</source>
        <translation>&amp;Components</translation>
    </message>
    <message>
        <source>&amp;GL Accounts</source>
        <translation>&amp;GL Accounts</translation>
    </message>
    <message>
        <source>Enter the item name</source>
        <translation>Enter the item name</translation>
    </message>
    <message>
        <source>Select the item type</source>
        <translation>Select the item type</translation>
    </message>
    <message>
        <source>Select the item unit</source>
        <translation>Select the item unit</translation>
    </message>
    <message>
        <source>Enter the unit cost</source>
        <translation>Enter the unit cost</translation>
    </message>
    <message>
        <source>Enter sales price</source>
        <translation>Enter sales price</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>This item code is already in use please use another code</source>
        <translation>This item code is already in use please use another code</translation>
    </message>
    <message>
        <source>Enter the Sales Account</source>
        <translation>Enter the Sales Account</translation>
    </message>
    <message>
        <source>Enter the Inventory Account</source>
        <translation>Enter the Inventory Account</translation>
    </message>
    <message>
        <source>Enter the Cost of Sales Account</source>
        <translation>Enter the Cost of Sales Account</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The unit cost cannot be negative</source>
        <translation>The unit cost cannot be negative</translation>
    </message>
    <message>
        <source>The sales price cannot be negative</source>
        <translation>The sales price cannot be negative</translation>
    </message>
    <message>
        <source>A new item starts as a stock item: bought, and counted in stock. Dishes and drinks that are sold are Menu / Service items: they have no stock.</source>
        <translation>A new item starts as a stock item: bought, and counted in stock. Dishes and drinks that are sold are Menu / Service items: they have no stock.</translation>
    </message>
    <message>
        <source>The item code</source>
        <translation>The item code</translation>
    </message>
    <message>
        <source>The item name</source>
        <translation>The item name</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>The notes</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>The unit cost</translation>
    </message>
    <message>
        <source>The sales price</source>
        <translation>The sales price</translation>
    </message>
</context>
<context>
    <name>DialogItemLine</name>
    <message>
        <source>Select Menu Form</source>
        <translation>Select Menu Form</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Unit Price :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Quantity :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
    <message>
        <source>Note :</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select Stock Item Form</source>
        <translation>Select Stock Item Form</translation>
    </message>
    <message>
        <source>Unit Price:</source>
        <translation>Unit Price:</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>Please enter a valid item code</source>
        <translation>Please enter a valid item code</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Enter the qty of the item</translation>
    </message>
    <message>
        <source>The quantity must be a whole number from 1 to %1</source>
        <translation>The quantity must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>The note</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>The quantity</translation>
    </message>
</context>
<context>
    <name>DialogJenisItem</name>
    <message>
        <source>Item Type Form</source>
        <translation>Item Type Form</translation>
    </message>
    <message>
        <source>Item Type ID :</source>
        <translation>Item Type ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Enter the name</source>
        <translation>Enter the name</translation>
    </message>
    <message>
        <source>Enter the code</source>
        <translation>Enter the code</translation>
    </message>
    <message>
        <source>This code is already in use please use another code</source>
        <translation>This code is already in use please use another code</translation>
    </message>
</context>
<context>
    <name>DialogKeyTable</name>
    <message>
        <source>Running Number Form</source>
        <translation>Running Number Form</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Next Id :</source>
        <translation>Next Id :</translation>
    </message>
    <message>
        <source>Increment By :</source>
        <translation>Increment By :</translation>
    </message>
    <message>
        <source>Number of Zero :</source>
        <translation>Number of Zero :</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Enter Next Id</source>
        <translation>Enter Next Id</translation>
    </message>
    <message>
        <source>Enter valid number for Next Id</source>
        <translation>Enter valid number for Next Id</translation>
    </message>
    <message>
        <source>Enter Increment Value</source>
        <translation>Enter Increment Value</translation>
    </message>
    <message>
        <source>Enter valid number for Increment value</source>
        <translation>Enter valid number for Increment value</translation>
    </message>
    <message>
        <source>Enter Number of zero</source>
        <translation>Enter Number of zero</translation>
    </message>
    <message>
        <source>Enter valid number for Number of zero</source>
        <translation>Enter valid number for Number of zero</translation>
    </message>
    <message>
        <source>Enter Format</source>
        <translation>Enter Format</translation>
    </message>
    <message>
        <source>Enter Description</source>
        <translation>Enter Description</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Next Id must be above %1: the numbers up to it were already issued</source>
        <translation>Next Id must be above %1: the numbers up to it were already issued</translation>
    </message>
</context>
<context>
    <name>DialogKitchenFoodPrinter</name>
    <message>
        <source>Kitchen Printer Form</source>
        <translation>Kitchen Printer Form</translation>
    </message>
    <message>
        <source>Kitchen :</source>
        <translation>Kitchen :</translation>
    </message>
    <message>
        <source>Printer :</source>
        <translation>Printer :</translation>
    </message>
    <message>
        <source>Auto Print :</source>
        <translation>Auto Print :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Auto Cutter :</source>
        <translation>Auto Cutter :</translation>
    </message>
    <message>
        <source>Number of Copy :</source>
        <translation>Number of Copy :</translation>
    </message>
    <message>
        <source>Columns :</source>
        <translation>Columns :</translation>
    </message>
    <message>
        <source>Empty Rows :</source>
        <translation>Empty Rows :</translation>
    </message>
    <message>
        <source>Item Types :</source>
        <translation>Item Types :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Note: Clear this text box to print all item types</source>
        <translation>Note: Clear this text box to print all item types</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Enter the kitchen name</source>
        <translation>Enter the kitchen name</translation>
    </message>
    <message>
        <source>The kitchen name</source>
        <translation>The kitchen name</translation>
    </message>
</context>
<context>
    <name>DialogKomisiAgen</name>
    <message>
        <source>Agent Commission Payment Form</source>
        <translation>Agent Commission Payment Form</translation>
    </message>
    <message>
        <source>No. :</source>
        <translation>No. :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Percent Commission :</source>
        <translation>Percent Commission :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Grand Total :</translation>
    </message>
    <message>
        <source>[F9] Amount Paid :</source>
        <translation>[F9] Amount Paid :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Reference No. :</source>
        <translation>Reference No. :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>[F3] Sales Invoices</source>
        <translation>[F3] Sales Invoices</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Change :</translation>
    </message>
    <message>
        <source>Select an agent</source>
        <translation>Select an agent</translation>
    </message>
    <message>
        <source>Add one or more sales invoices</source>
        <translation>Add one or more sales invoices</translation>
    </message>
    <message>
        <source>Enter the amount paid for this Invoice no: %1</source>
        <translation>Enter the amount paid for this Invoice no: %1</translation>
    </message>
    <message>
        <source>The amount paid less than the total invoice</source>
        <translation>The amount paid less than the total invoice</translation>
    </message>
    <message>
        <source>Please select an Expense Account</source>
        <translation>Please select an Expense Account</translation>
    </message>
    <message>
        <source>Please select a valid Expense Account</source>
        <translation>Please select a valid Expense Account</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>The reference number</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
</context>
<context>
    <name>DialogLogin</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Username :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Please enter username and password</source>
        <translation>Please enter username and password</translation>
    </message>
    <message>
        <source>Invalid login</source>
        <translation>Invalid login</translation>
    </message>
</context>
<context>
    <name>DialogMakanDitempat</name>
    <message>
        <source>Dine - Select Menu</source>
        <translation>Dine - Select Menu</translation>
    </message>
    <message>
        <source>Table Code :</source>
        <translation>Table Code :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Table Name :</source>
        <translation>Table Name :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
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
        <translation>Please select a table</translation>
    </message>
    <message>
        <source>Add one or more menu</source>
        <translation>Add one or more menu</translation>
    </message>
</context>
<context>
    <name>DialogMeja</name>
    <message>
        <source>Table Form</source>
        <translation>Table Form</translation>
    </message>
    <message>
        <source>Table ID :</source>
        <translation>Table ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Enter the table name</source>
        <translation>Enter the table name</translation>
    </message>
    <message>
        <source>Enter the table code</source>
        <translation>Enter the table code</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This table code is already in use please use another code</source>
        <translation>This table code is already in use please use another code</translation>
    </message>
</context>
<context>
    <name>DialogMember</name>
    <message>
        <source>Member Form</source>
        <translation>Member Form</translation>
    </message>
    <message>
        <source>Member ID :</source>
        <translation>Member ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Expired Date :</source>
        <translation>Expired Date :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Enter the member name</source>
        <translation>Enter the member name</translation>
    </message>
    <message>
        <source>Enter the address</source>
        <translation>Enter the address</translation>
    </message>
    <message>
        <source>enter the telp no.</source>
        <translation>enter the phone number.</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Enter the valid email address</translation>
    </message>
    <message>
        <source>Enter the member code</source>
        <translation>Enter the member code</translation>
    </message>
    <message>
        <source>This member code is already used please use another code</source>
        <translation>This member code is already used please use another code</translation>
    </message>
    <message>
        <source>Enter the discount between 0-100</source>
        <translation>Enter the discount between 0-100</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>The discount percentage</translation>
    </message>
</context>
<context>
    <name>DialogPayment</name>
    <message>
        <source>Payment / Pay Bill Form</source>
        <translation>Payment / Pay Bill Form</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Supplier :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Payment Type :</translation>
    </message>
    <message>
        <source>Check No. :</source>
        <translation>Check No. :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>Ref. No :</source>
        <translation>Ref. No :</translation>
    </message>
    <message>
        <source>Payment No. :</source>
        <translation>Payment No. :</translation>
    </message>
    <message>
        <source>Date             :</source>
        <translation>Date             :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Grand Total :</translation>
    </message>
    <message>
        <source>[F3] Purchase Invoices</source>
        <translation>[F3] Purchase Invoices</translation>
    </message>
    <message>
        <source>[F4] Items</source>
        <translation>[F4] Items</translation>
    </message>
    <message>
        <source>Please select an Accounts Payable</source>
        <translation>Please select an Accounts Payable</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Payable</source>
        <translation>Please select a valid Accounts Payable</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Electronic funds transfer</source>
        <translation>Electronic funds transfer</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Select a supplier</translation>
    </message>
    <message>
        <source>Please insert a Purchase Invoices or an Item</source>
        <translation>Please insert a Purchase Invoices or an Item</translation>
    </message>
    <message>
        <source>The quantity received for this item: %1 should be more than zero</source>
        <translation>The quantity received for this item: %1 should be more than zero</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter the amount paid on a purchase invoice or add an item</source>
        <translation>The payment pays nothing: enter the amount paid on a purchase invoice or add an item</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>The check number</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>The reference number</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
</context>
<context>
    <name>DialogPaymentExpenses</name>
    <message>
        <source>Enter the purchase price of this item</source>
        <translation>Enter the purchase price of this item</translation>
    </message>
    <message>
        <source>Enter the quantity of this item</source>
        <translation>Enter the quantity of this item</translation>
    </message>
</context>
<context>
    <name>DialogPaymentInvoice</name>
    <message>
        <source>Payment Form</source>
        <translation>Payment Form</translation>
    </message>
    <message>
        <source>Invoice No :</source>
        <translation>Invoice No :</translation>
    </message>
    <message>
        <source>Amount Due :</source>
        <translation>Amount Due :</translation>
    </message>
    <message>
        <source>Amount Paid :</source>
        <translation>Amount Paid :</translation>
    </message>
    <message>
        <source>Remain :</source>
        <translation>Remain :</translation>
    </message>
    <message>
        <source>Enter a valid value for the amount paid</source>
        <translation>Enter a valid value for the amount paid</translation>
    </message>
    <message>
        <source>The amount paid cannot be below 0</source>
        <translation>The amount paid cannot be below 0</translation>
    </message>
    <message>
        <source>The amount paid cannot be more than the amount due</source>
        <translation>The amount paid cannot be more than the amount due</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
</context>
<context>
    <name>DialogPiutang</name>
    <message>
        <source>Member Payment Form</source>
        <translation>Member Payment Form</translation>
    </message>
    <message>
        <source>No.  :</source>
        <translation>No.  :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Payment Type :</translation>
    </message>
    <message>
        <source>Check No. :</source>
        <translation>Check No. :</translation>
    </message>
    <message>
        <source>Cash Account :</source>
        <translation>Cash Account :</translation>
    </message>
    <message>
        <source>Ref No :</source>
        <translation>Ref No :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Total :</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>[F3] Sales Invoices</source>
        <translation>[F3] Sales Invoices</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Electronic Funds Transfer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Select a member</source>
        <translation>Select a member</translation>
    </message>
    <message>
        <source>Enter one or more sales invoice</source>
        <translation>Enter one or more sales invoice</translation>
    </message>
    <message>
        <source>Enter the amount paid for the invoice no: %1</source>
        <translation>Enter the amount paid for the invoice no: %1</translation>
    </message>
    <message>
        <source>Please select an Accounts Receivable</source>
        <translation>Please select an Accounts Receivable</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Receivable</source>
        <translation>Please select a valid Accounts Receivable</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>The check number</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>The reference number</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseDetail</name>
    <message>
        <source>Enter the purchase price of the item</source>
        <translation>Enter the purchase price of the item</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Enter the qty of the item</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseDetailPO</name>
    <message>
        <source>Purchase Detail Form</source>
        <translation>Purchase Detail Form</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Unit Price :</translation>
    </message>
    <message>
        <source>Ordered :</source>
        <translation>Ordered :</translation>
    </message>
    <message>
        <source>Received :</source>
        <translation>Received :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
    <message>
        <source>Enter the purchase price of the item</source>
        <translation>Enter the purchase price of the item</translation>
    </message>
    <message>
        <source>Enter the qty received</source>
        <translation>Enter the qty received</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseLine</name>
    <message>
        <source>Select Item</source>
        <translation>Select Item</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Price :</source>
        <translation>Unit Price :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Quantity :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseOrder</name>
    <message>
        <source>Purchase Order Form</source>
        <translation>Purchase Order Form</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Supplier :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Purchase Order No.  :</source>
        <translation>Purchase Order No.  :</translation>
    </message>
    <message>
        <source>Purchase Order Date :</source>
        <translation>Purchase Order Date :</translation>
    </message>
    <message>
        <source>Ship Date :</source>
        <translation>Ship Date :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Description : [F4]</source>
        <translation>Description : [F4]</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Diskon :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax      :</source>
        <translation>Tax      :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Grand Total :</translation>
    </message>
    <message>
        <source>Deposit :</source>
        <translation>Deposit :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Account Payable :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>Account No. :</translation>
    </message>
    <message>
        <source>[F3] Items</source>
        <translation>[F3] Items</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>Sent to Supplier</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Order Changed</source>
        <translation>Order Changed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Insert one or more item</source>
        <translation>Insert one or more item</translation>
    </message>
</context>
<context>
    <name>DialogPurchaseOrderDetail</name>
    <message>
        <source>Enter the unit price</source>
        <translation>Enter the unit price</translation>
    </message>
    <message>
        <source>Enter the quantity of the item</source>
        <translation>Enter the quantity of the item</translation>
    </message>
</context>
<context>
    <name>DialogPurchases</name>
    <message>
        <source>Purchase/Receive Inventory Form</source>
        <translation>Purchase/Receive Inventory Form</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Supplier :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Purchase No. :</source>
        <translation>Purchase No. :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Due Date :</source>
        <translation>Due Date :</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Sub Total :</source>
        <translation>Sub Total :</translation>
    </message>
    <message>
        <source>Discount :</source>
        <translation>Discount :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Tax         :</source>
        <translation>Tax         :</translation>
    </message>
    <message>
        <source>Grand Total :</source>
        <translation>Grand Total :</translation>
    </message>
    <message>
        <source>Amount Paid at Purchase :</source>
        <translation>Amount Paid at Purchase :</translation>
    </message>
    <message>
        <source>Other Payments and Credits :</source>
        <translation>Other Payments and Credits :</translation>
    </message>
    <message>
        <source>Net Due :</source>
        <translation>Net Due :</translation>
    </message>
    <message>
        <source>Account Payable :</source>
        <translation>Account Payable :</translation>
    </message>
    <message>
        <source>[F3] Purchases</source>
        <translation>[F3] Purchases</translation>
    </message>
    <message>
        <source>Change :</source>
        <translation>Change :</translation>
    </message>
    <message>
        <source>Less :</source>
        <translation>Less :</translation>
    </message>
    <message>
        <source>Please add one or more items</source>
        <translation>Please add one or more items</translation>
    </message>
    <message>
        <source>[F4] from Purchase Order</source>
        <translation>[F4] from Purchase Order</translation>
    </message>
    <message>
        <source>The lines received against purchase order %1 are not of supplier %2: they are taken off the purchase. Change the supplier?</source>
        <translation>The lines received against purchase order %1 are not of supplier %2: they are taken off the purchase. Change the supplier?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>DialogSatuan</name>
    <message>
        <source>Unit Form</source>
        <translation>Unit Form</translation>
    </message>
    <message>
        <source>Unit ID :</source>
        <translation>Unit ID :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Enter the unit name</source>
        <translation>Enter the unit name</translation>
    </message>
    <message>
        <source>Enter the unit code</source>
        <translation>Enter the unit code</translation>
    </message>
    <message>
        <source>This unit code is already in use please use another code</source>
        <translation>This unit code is already in use please use another code</translation>
    </message>
</context>
<context>
    <name>DialogSelectMenu</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DialogSelectPO</name>
    <message>
        <source>Select Open Purchase Order Form</source>
        <translation>Select Open Purchase Order Form</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Purchase Orders</translation>
    </message>
</context>
<context>
    <name>DialogSelectPurchases</name>
    <message>
        <source>Select Purchases</source>
        <translation>Select Purchases</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
</context>
<context>
    <name>DialogSelectSplitInvoice</name>
    <message>
        <source>Select an Invoice</source>
        <translation>Select an Invoice</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Invoices</translation>
    </message>
</context>
<context>
    <name>DialogSetPercentage</name>
    <message>
        <source>Edit Commission Percentage Form</source>
        <translation>Edit Commission Percentage Form</translation>
    </message>
    <message>
        <source>Invoice Total :</source>
        <translation>Invoice Total :</translation>
    </message>
    <message>
        <source>Percent Commission :</source>
        <translation>Percent Commission :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Commission Amount :</source>
        <translation>Commission Amount :</translation>
    </message>
    <message>
        <source>Enter a valid value between 0-100</source>
        <translation>Enter a valid value between 0-100</translation>
    </message>
    <message>
        <source>The commission percentage</source>
        <translation>The commission percentage</translation>
    </message>
</context>
<context>
    <name>DialogStokAwal</name>
    <message>
        <source>Inventory Beginning Balance Form</source>
        <translation>Inventory Beginning Balance Form</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Cost :</source>
        <translation>Unit Cost :</translation>
    </message>
    <message>
        <source>Quantity :</source>
        <translation>Quantity :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>Enter the unit cost</source>
        <translation>Enter the unit cost</translation>
    </message>
    <message>
        <source>Enter the qty of the item</source>
        <translation>Enter the qty of the item</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The unit cost</source>
        <translation>The unit cost</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>The quantity</translation>
    </message>
</context>
<context>
    <name>DialogSubItem</name>
    <message>
        <source>Subitem Form</source>
        <translation>Subitem Form</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Unit Cost :</source>
        <translation>Unit Cost :</translation>
    </message>
    <message>
        <source>Qty :</source>
        <translation>Qty :</translation>
    </message>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>Enter the qty</source>
        <translation>Enter the qty</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This item is already in the list, please update it</source>
        <translation>This item is already in the list, please update it</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>The quantity</translation>
    </message>
</context>
<context>
    <name>DialogSupplier</name>
    <message>
        <source>Supplier Form</source>
        <translation>Supplier Form</translation>
    </message>
    <message>
        <source>Supplier ID :</source>
        <translation>Supplier ID :</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Phone :</source>
        <translation>Phone :</translation>
    </message>
    <message>
        <source>Email :</source>
        <translation>Email :</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Account :</translation>
    </message>
    <message>
        <source>Account No. :</source>
        <translation>Account No. :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Account Name :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Enter the supplier name</source>
        <translation>Enter the supplier name</translation>
    </message>
    <message>
        <source>Enter the supplier address</source>
        <translation>Enter the supplier address</translation>
    </message>
    <message>
        <source>Enter the telp no</source>
        <translation>Enter the phone number</translation>
    </message>
    <message>
        <source>Enter the valid email address</source>
        <translation>Enter the valid email address</translation>
    </message>
    <message>
        <source>Enter the supplier code</source>
        <translation>Enter the supplier code</translation>
    </message>
    <message>
        <source>This supplier code is already in use please use another code</source>
        <translation>This supplier code is already in use please use another code</translation>
    </message>
</context>
<context>
    <name>DialogTransaction</name>
    <message>
        <source>Transferring Funds Form</source>
        <translation>Transferring Funds Form</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>Trans. No. :</translation>
    </message>
    <message>
        <source>Operator :</source>
        <translation>Operator :</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>From :</source>
        <translation>From :</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Account Code :</translation>
    </message>
    <message>
        <source>Account Name :</source>
        <translation>Account Name :</translation>
    </message>
    <message>
        <source>To :</source>
        <translation>To :</translation>
    </message>
    <message>
        <source>Amount :</source>
        <translation>Amount :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Enter the source account code</source>
        <translation>Enter the source account code</translation>
    </message>
    <message>
        <source>Enter the destination account code</source>
        <translation>Enter the destination account code</translation>
    </message>
    <message>
        <source>The source account code should not be the same as the destination account code</source>
        <translation>The source account code should not be the same as the destination account code</translation>
    </message>
    <message>
        <source>Enter amount paid</source>
        <translation>Enter amount paid</translation>
    </message>
    <message>
        <source>The amount can not be negative</source>
        <translation>The amount can not be negative</translation>
    </message>
    <message>
        <source>Enter date</source>
        <translation>Enter date</translation>
    </message>
    <message>
        <source>The amount</source>
        <translation>The amount</translation>
    </message>
</context>
<context>
    <name>DialogUser</name>
    <message>
        <source>User Form</source>
        <translation>User Form</translation>
    </message>
    <message>
        <source>User ID :</source>
        <translation>User ID :</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Username :</translation>
    </message>
    <message>
        <source>First Name :</source>
        <translation>First Name :</translation>
    </message>
    <message>
        <source>Last Name :</source>
        <translation>Last Name :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>User Group :</source>
        <translation>User Group :</translation>
    </message>
    <message>
        <source>Enter First Name</source>
        <translation>Enter First Name</translation>
    </message>
    <message>
        <source>Enter Last Name</source>
        <translation>Enter Last Name</translation>
    </message>
    <message>
        <source>Enter Username</source>
        <translation>Enter Username</translation>
    </message>
    <message>
        <source>Enter alpha numeric for Username</source>
        <translation>Enter alpha numeric for Username</translation>
    </message>
    <message>
        <source>Username already exists</source>
        <translation>Username already exists</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Enter Password</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>The first name</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>The last name</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>The username</translation>
    </message>
    <message>
        <source>Choose the User Group</source>
        <translation>Choose the User Group</translation>
    </message>
</context>
<context>
    <name>DialogUserAccess</name>
    <message>
        <source>User Access Form</source>
        <translation>User Access Form</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Group :</translation>
    </message>
    <message>
        <source>Business :</source>
        <translation>Business :</translation>
    </message>
    <message>
        <source>Permission :</source>
        <translation>Permission :</translation>
    </message>
    <message>
        <source>Access Type :</source>
        <translation>Access Type :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You can not raise the rights of your own user group.</source>
        <translation>You can not raise the rights of your own user group.</translation>
    </message>
</context>
<context>
    <name>DialogUserGroup</name>
    <message>
        <source>User Group Form</source>
        <translation>User Group Form</translation>
    </message>
    <message>
        <source>Group ID :</source>
        <translation>Group ID :</translation>
    </message>
    <message>
        <source>Group Name :</source>
        <translation>Group Name :</translation>
    </message>
    <message>
        <source>Enter Group Name</source>
        <translation>Enter Group Name</translation>
    </message>
    <message>
        <source>This group name already exists</source>
        <translation>This group name already exists</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The group name</source>
        <translation>The group name</translation>
    </message>
</context>
<context>
    <name>DocumentListTab</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DocumentTotalsFields</name>
    <message>
        <source>The discount cannot be more than the subtotal</source>
        <translation>The discount cannot be more than the subtotal</translation>
    </message>
    <message>
        <source>The deposit must be an amount of 0 or more</source>
        <translation>The deposit must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The deposit cannot be more than the total</source>
        <translation>The deposit cannot be more than the total</translation>
    </message>
    <message>
        <source>The amount paid must be an amount of 0 or more</source>
        <translation>The amount paid must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The other applied credit must be an amount of 0 or more</source>
        <translation>The other applied credit must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The deposit</source>
        <translation>The deposit</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <source>The other applied credit</source>
        <translation>The other applied credit</translation>
    </message>
</context>
<context>
    <name>DocumentWrite</name>
    <message>
        <source>error: transaction failed</source>
        <translation>error: transaction failed</translation>
    </message>
    <message>
        <source>There is no running number %1.</source>
        <translation>There is no running number %1.</translation>
    </message>
    <message>
        <source>No number could be drawn from the running number %1: %2</source>
        <translation>No number could be drawn from the running number %1: %2</translation>
    </message>
    <message>
        <source>It is still not known whether this document was stored when the connection to the database broke, so it is not stored again from here. Look for it in its list; if it is not there, enter it again.</source>
        <translation>It is still not known whether this document was stored when the connection to the database broke, so it is not stored again from here. Look for it in its list; if it is not there, enter it again.</translation>
    </message>
    <message>
        <source>This document was stored when the connection to the database broke; it was not stored again. It is in its list.</source>
        <translation>This document was stored when the connection to the database broke; it was not stored again. It is in its list.</translation>
    </message>
    <message>
        <source>This document was stored as %1 when the connection to the database broke; it was not stored again. It is in its list.</source>
        <translation>This document was stored as %1 when the connection to the database broke; it was not stored again. It is in its list.</translation>
    </message>
</context>
<context>
    <name>EmployeeTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>EntityBank</name>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Accounts Payable</translation>
    </message>
    <message>
        <source>Accounts Receiveable</source>
        <translation>Accounts Receiveable</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Expense</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Other Current Liabilities</source>
        <translation>Other Current Liabilities</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Cost of Sales</source>
        <translation>Cost of Sales</translation>
    </message>
</context>
<context>
    <name>EntityListTab</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>EntityPenjualanInfo</name>
    <message>
        <source>Dine</source>
        <translation>Dine</translation>
    </message>
    <message>
        <source>Fast Food</source>
        <translation>Fast Food</translation>
    </message>
    <message>
        <source>Take Away Food</source>
        <translation>Take Away Food</translation>
    </message>
</context>
<context>
    <name>FigureChecks</name>
    <message>
        <source>%1 must be a number from 0 to 100, not %2.</source>
        <translation>%1 must be a number from 0 to 100, not %2.</translation>
    </message>
    <message>
        <source>%1 must be an amount of 0 or more, not %2.</source>
        <translation>%1 must be an amount of 0 or more, not %2.</translation>
    </message>
    <message>
        <source>%1 (%2) cannot be more than the %3 it is taken off.</source>
        <translation>%1 (%2) cannot be more than the %3 it is taken off.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from 1 to %2, not %3.</source>
        <translation>%1 must be a whole number from 1 to %2, not %3.</translation>
    </message>
    <message>
        <source>The discount of %1</source>
        <translation>The discount of %1</translation>
    </message>
    <message>
        <source>The quantity of %1</source>
        <translation>The quantity of %1</translation>
    </message>
    <message>
        <source>The price of %1</source>
        <translation>The price of %1</translation>
    </message>
    <message>
        <source>The price of %1 x its quantity</source>
        <translation>The price of %1 x its quantity</translation>
    </message>
    <message>
        <source>%1 must be an amount of at most %2, not %3.</source>
        <translation>%1 must be an amount of at most %2, not %3.</translation>
    </message>
    <message>
        <source>%1 (%2) must be %3, %4.</source>
        <translation>%1 (%2) must be %3, %4.</translation>
    </message>
    <message>
        <source>the sum of its lines</source>
        <translation>the sum of its lines</translation>
    </message>
    <message>
        <source>%1 is in %2, but this restaurant counts money in %3.</source>
        <translation>%1 is in %2, but this restaurant counts money in %3.</translation>
    </message>
    <message>
        <source>%1 must be an amount in steps of %2, not %3.</source>
        <translation>%1 must be an amount in steps of %2, not %3.</translation>
    </message>
    <message>
        <source>%1 must be an amount such as %2; &quot;%3&quot; is no amount.</source>
        <translation>%1 must be an amount such as %2; &quot;%3&quot; is no amount.</translation>
    </message>
    <message>
        <source>%1 must be a number; &quot;%2&quot; is no number.</source>
        <translation>%1 must be a number; &quot;%2&quot; is no number.</translation>
    </message>
</context>
<context>
    <name>FreshInstallPage</name>
    <message>
        <source>Fresh Installation Details</source>
        <translation>Fresh Installation Details</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Database Name:</translation>
    </message>
    <message>
        <source>Database Port:</source>
        <translation>Database Port:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not connect to the database, please update your database connection details</source>
        <translation>Can not connect to the database, please update your database connection details</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>The database already holds tables. A clean installation drops them with all their data. Continue?</source>
        <translation>The database already holds tables. A clean installation drops them with all their data. Continue?</translation>
    </message>
    <message>
        <source>Below you should enter your database connection details.</source>
        <translation>Below you should enter your database connection details.</translation>
    </message>
    <message>
        <source>The database already holds a KovarPOS installation (version %1). Use it on this computer as it is, with its users and data?

Yes uses it: log in with a user of that installation. No goes on to a clean installation.</source>
        <translation>The database already holds a KovarPOS installation (version %1). Use it on this computer as it is, with its users and data?

Yes uses it: log in with a user of that installation. No goes on to a clean installation.</translation>
    </message>
    <message>
        <source>Locale (currency):</source>
        <translation>Locale (currency):</translation>
    </message>
    <message>
        <source>All prices and amounts are in its currency, which cannot change once they are entered.</source>
        <translation>All prices and amounts are in its currency, which cannot change once they are entered.</translation>
    </message>
</context>
<context>
    <name>GuestName</name>
    <message>
        <source>The guest&apos;s name</source>
        <translation>The guest&apos;s name</translation>
    </message>
</context>
<context>
    <name>HYXColumnMap</name>
    <message>
        <source>The setting&apos;s name</source>
        <translation>The setting&apos;s name</translation>
    </message>
    <message>
        <source>The setting&apos;s value</source>
        <translation>The setting&apos;s value</translation>
    </message>
    <message>
        <source>The setting&apos;s description</source>
        <translation>The setting&apos;s description</translation>
    </message>
    <message>
        <source>The kind of record</source>
        <translation>The kind of record</translation>
    </message>
    <message>
        <source>The saved copy of the record</source>
        <translation>The saved copy of the record</translation>
    </message>
    <message>
        <source>The fingerprint of the saved copy</source>
        <translation>The fingerprint of the saved copy</translation>
    </message>
    <message>
        <source>The running number&apos;s name</source>
        <translation>The running number&apos;s name</translation>
    </message>
    <message>
        <source>The running number&apos;s format</source>
        <translation>The running number&apos;s format</translation>
    </message>
    <message>
        <source>The running number&apos;s description</source>
        <translation>The running number&apos;s description</translation>
    </message>
    <message>
        <source>The column %1</source>
        <translation>The column %1</translation>
    </message>
    <message>
        <source>The module name</source>
        <translation>The module name</translation>
    </message>
    <message>
        <source>The permission name</source>
        <translation>The permission name</translation>
    </message>
    <message>
        <source>The group name</source>
        <translation>The group name</translation>
    </message>
    <message>
        <source>The first name</source>
        <translation>The first name</translation>
    </message>
    <message>
        <source>The last name</source>
        <translation>The last name</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>The username</translation>
    </message>
    <message>
        <source>The password</source>
        <translation>The password</translation>
    </message>
    <message>
        <source>The currency</source>
        <translation>The currency</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>The company name</source>
        <translation>The company name</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>The address</translation>
    </message>
    <message>
        <source>The phone number</source>
        <translation>The phone number</translation>
    </message>
    <message>
        <source>The fax number</source>
        <translation>The fax number</translation>
    </message>
    <message>
        <source>The tax ID number</source>
        <translation>The tax ID number</translation>
    </message>
    <message>
        <source>The date of establishment</source>
        <translation>The date of establishment</translation>
    </message>
    <message>
        <source>The image name</source>
        <translation>The image name</translation>
    </message>
    <message>
        <source>The e-mail address</source>
        <translation>The e-mail address</translation>
    </message>
    <message>
        <source>The account number</source>
        <translation>The account number</translation>
    </message>
    <message>
        <source>The account holder</source>
        <translation>The account holder</translation>
    </message>
    <message>
        <source>The notes</source>
        <translation>The notes</translation>
    </message>
    <message>
        <source>The item code</source>
        <translation>The item code</translation>
    </message>
    <message>
        <source>The item name</source>
        <translation>The item name</translation>
    </message>
    <message>
        <source>The sales account</source>
        <translation>The sales account</translation>
    </message>
    <message>
        <source>The inventory account</source>
        <translation>The inventory account</translation>
    </message>
    <message>
        <source>The cost of sales account</source>
        <translation>The cost of sales account</translation>
    </message>
    <message>
        <source>The document number</source>
        <translation>The document number</translation>
    </message>
    <message>
        <source>The reason</source>
        <translation>The reason</translation>
    </message>
    <message>
        <source>The account</source>
        <translation>The account</translation>
    </message>
    <message>
        <source>The order number</source>
        <translation>The order number</translation>
    </message>
    <message>
        <source>The description</source>
        <translation>The description</translation>
    </message>
    <message>
        <source>The purchase number</source>
        <translation>The purchase number</translation>
    </message>
    <message>
        <source>The invoice number</source>
        <translation>The invoice number</translation>
    </message>
    <message>
        <source>The credit note number</source>
        <translation>The credit note number</translation>
    </message>
    <message>
        <source>The payment number</source>
        <translation>The payment number</translation>
    </message>
    <message>
        <source>The check number</source>
        <translation>The check number</translation>
    </message>
    <message>
        <source>The reference number</source>
        <translation>The reference number</translation>
    </message>
    <message>
        <source>The transaction number</source>
        <translation>The transaction number</translation>
    </message>
    <message>
        <source>The kind of transaction</source>
        <translation>The kind of transaction</translation>
    </message>
    <message>
        <source>The guest&apos;s name</source>
        <translation>The guest&apos;s name</translation>
    </message>
    <message>
        <source>The tables moved from</source>
        <translation>The tables moved from</translation>
    </message>
    <message>
        <source>The kind of invoice</source>
        <translation>The kind of invoice</translation>
    </message>
    <message>
        <source>The note</source>
        <translation>The note</translation>
    </message>
    <message>
        <source>The kitchen status</source>
        <translation>The kitchen status</translation>
    </message>
    <message>
        <source>The printer type</source>
        <translation>The printer type</translation>
    </message>
    <message>
        <source>The cash drawer command</source>
        <translation>The cash drawer command</translation>
    </message>
    <message>
        <source>The paper cut command</source>
        <translation>The paper cut command</translation>
    </message>
</context>
<context>
    <name>HYXDataMapper</name>
    <message>
        <source>Invalid table creation mode: %1</source>
        <translation>Invalid table creation mode: %1</translation>
    </message>
    <message>
        <source>Invalid sort direction: </source>
        <translation>Invalid sort direction: </translation>
    </message>
    <message>
        <source>delete failed</source>
        <translation>delete failed</translation>
    </message>
    <message>
        <source>Table: %1 has been deleted</source>
        <translation>Table: %1 has been deleted</translation>
    </message>
    <message>
        <source>Invalid sort column: </source>
        <translation>Invalid sort column: </translation>
    </message>
    <message>
        <source>A statement on table %1 failed without a reason from the database.</source>
        <translation>A statement on table %1 failed without a reason from the database.</translation>
    </message>
    <message>
        <source>No criterion of the query has a value</source>
        <translation>No criterion of the query has a value</translation>
    </message>
    <message>
        <source>Table: %1 has been updated by user id: %2  at: %3</source>
        <translation>Table: %1 has been updated by user id: %2  at: %3</translation>
    </message>
</context>
<context>
    <name>HYXDialog</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HYXEntityModel</name>
    <message>
        <source>Row%1, Column%2</source>
        <translation>Row%1, Column%2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Permission Name</source>
        <translation>Permission Name</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>OWNER</source>
        <translation>OWNER</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NONE</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Created Date</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Purchase</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
    </message>
    <message>
        <source>Credit Note</source>
        <translation>Credit Note</translation>
    </message>
    <message>
        <source>Begining Balance</source>
        <translation>Begining Balance</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>HYXInstaller</name>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>Creating/Updating tables...</source>
        <translation>Creating/Updating tables...</translation>
    </message>
    <message>
        <source>Registering permissions...</source>
        <translation>Registering permissions...</translation>
    </message>
    <message>
        <source>Done. Please restart the app</source>
        <translation>Done. Please restart the app</translation>
    </message>
    <message>
        <source> installed</source>
        <translation> installed</translation>
    </message>
    <message>
        <source> error: </source>
        <translation> error: </translation>
    </message>
    <message>
        <source>a migration of this table failed</source>
        <translation>a migration of this table failed</translation>
    </message>
    <message>
        <source>unknown installation mode %1</source>
        <translation>unknown installation mode %1</translation>
    </message>
    <message>
        <source>Inserting initial data...</source>
        <translation>Inserting initial data...</translation>
    </message>
    <message>
        <source>%1, update of database %2 to version %3:</source>
        <translation>%1, update of database %2 to version %3:</translation>
    </message>
    <message>
        <source>This list is also kept in %1 and in the log.</source>
        <translation>This list is also kept in %1 and in the log.</translation>
    </message>
    <message>
        <source>This list could not be kept in %1: %2</source>
        <translation>This list could not be kept in %1: %2</translation>
    </message>
</context>
<context>
    <name>HYXSimpleEncrypt</name>
    <message>
        <source>The settings key KOVAR_SETTINGS_KEY is not a usable number. Set it to a 64-bit number other than 0, decimal or hexadecimal with 0x, or remove it to use the built-in key.</source>
        <translation>The settings key KOVAR_SETTINGS_KEY is not a usable number. Set it to a 64-bit number other than 0, decimal or hexadecimal with 0x, or remove it to use the built-in key.</translation>
    </message>
</context>
<context>
    <name>HYXTextBoxExtender</name>
    <message>
        <source>No result</source>
        <translation>No result</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>This wizard will help you install KovarPOS on your computer. Please select installation type.</source>
        <translation>This wizard will help you install KovarPOS on your computer. Please select installation type.</translation>
    </message>
    <message>
        <source>&amp;Fresh Installation</source>
        <translation>&amp;Fresh Installation</translation>
    </message>
    <message>
        <source>&amp;Restore from Backup File</source>
        <translation>&amp;Restore from Backup File</translation>
    </message>
</context>
<context>
    <name>InventoryTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Invoice</name>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
</context>
<context>
    <name>ItemFilteredTab</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ItemLineList</name>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Are you sure you want to delete this item: %1 ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ItemTextBox</name>
    <message>
        <source>Item Code</source>
        <translation>Item Code</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Item Name</translation>
    </message>
</context>
<context>
    <name>KitchenSlipReport</name>
    <message>
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hour</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>yesterday</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 months</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>The order was saved.</source>
        <translation>The order was saved.</translation>
    </message>
</context>
<context>
    <name>KovarApplication</name>
    <message>
        <source>Application Started</source>
        <translation>Application Started</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to open the database using this configuration:<byte value="xd"/>
Host: %1, DB Name: %2, DB User: %3, DB Password: %4, Port: %5  </source>
        <translation>Failed to open the database using this configuration:<byte value="xd"/>
Host: %1, DB Name: %2, DB User: %3, DB Password: %4, Port: %5  </translation>
    </message>
    <message>
        <source>Table: Config corrupted</source>
        <translation>Table: Config corrupted</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Please install the initial data</source>
        <translation>.<byte value="xd"/>
Please install the initial data</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Successfully connected to the database.</source>
        <translation>Successfully connected to the database.</translation>
    </message>
    <message>
        <source>The installer wizard is not available in this program.</source>
        <translation>The installer wizard is not available in this program.</translation>
    </message>
</context>
<context>
    <name>KovarConverter</name>
    <message>
        <source>%1 (%2) cannot be more than %3 (%4).</source>
        <translation>%1 (%2) cannot be more than %3 (%4).</translation>
    </message>
    <message>
        <source>The purchase %1 is not converted.</source>
        <translation>The purchase %1 is not converted.</translation>
    </message>
    <message>
        <source>The payment %1 is not converted.</source>
        <translation>The payment %1 is not converted.</translation>
    </message>
    <message>
        <source>%1 (%2) must be the sum of its lines&apos; %3 (%4).</source>
        <translation>%1 (%2) must be the sum of its lines&apos; %3 (%4).</translation>
    </message>
    <message>
        <source>nonota %1 names no converted purchase.</source>
        <translation>nonota %1 names no converted purchase.</translation>
    </message>
    <message>
        <source>item code &quot;%1&quot; is no converted item.</source>
        <translation>item code &quot;%1&quot; is no converted item.</translation>
    </message>
</context>
<context>
    <name>KovarInstaller</name>
    <message>
        <source>installing: </source>
        <translation>installing: </translation>
    </message>
    <message>
        <source>Kovar Data</source>
        <translation>Kovar Data</translation>
    </message>
    <message>
        <source>Table 1</source>
        <translation>Table 1</translation>
    </message>
    <message>
        <source>Table 2</source>
        <translation>Table 2</translation>
    </message>
    <message>
        <source>%1 stays at its stored value: some tables could not be updated</source>
        <translation>%1 stays at its stored value: some tables could not be updated</translation>
    </message>
</context>
<context>
    <name>KovarReportFactory</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The sale or order to print was not found.</source>
        <translation>The sale or order to print was not found.</translation>
    </message>
    <message>
        <source>No cashier printer is configured.</source>
        <translation>No cashier printer is configured.</translation>
    </message>
    <message>
        <source>Kitchen Printers</source>
        <translation>Kitchen Printers</translation>
    </message>
    <message>
        <source>No kitchen printer takes these items, so no kitchen received them: %1
The order was saved. Tell the kitchen, or give a kitchen printer their item types.</source>
        <translation>No kitchen printer takes these items, so no kitchen received them: %1
The order was saved. Tell the kitchen, or give a kitchen printer their item types.</translation>
    </message>
</context>
<context>
    <name>LegacyFigures</name>
    <message>
        <source>tipeitem must be %1 (stock item) or %2 (service), not %3.</source>
        <translation>tipeitem must be %1 (stock item) or %2 (service), not %3.</translation>
    </message>
    <message>
        <source>The row is not converted.</source>
        <translation>The row is not converted.</translation>
    </message>
    <message>
        <source>%1 is empty: the price is not known.</source>
        <translation>%1 is empty: the price is not known.</translation>
    </message>
    <message>
        <source>jenisbrg &quot;%1&quot; is no item type of the source.</source>
        <translation>jenisbrg &quot;%1&quot; is no item type of the source.</translation>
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
        <translation>Invento&amp;ry</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Agent Commissions</source>
        <translation>Agent Commissions</translation>
    </message>
    <message>
        <source>Cash Flow</source>
        <translation>Cash Flow</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>User Groups</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>User Access</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Company Profile</source>
        <translation>Company Profile</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Item Types</translation>
    </message>
    <message>
        <source>Alt+J</source>
        <translation>Alt+J</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Alt+B</source>
        <translation>Alt+B</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation>Alt+N</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Alt+I</source>
        <translation>Alt+I</translation>
    </message>
    <message>
        <source>Beginning Balances</source>
        <translation>Beginning Balances</translation>
    </message>
    <message>
        <source>Alt+K</source>
        <translation>Alt+K</translation>
    </message>
    <message>
        <source>Inventory Adjustments</source>
        <translation>Inventory Adjustments</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Item History</source>
        <translation>Item History</translation>
    </message>
    <message>
        <source>Alt+X</source>
        <translation>Alt+X</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Purchase Orders</translation>
    </message>
    <message>
        <source>Alt+O</source>
        <translation>Alt+O</translation>
    </message>
    <message>
        <source>Purchases / Receive Inventory</source>
        <translation>Purchases / Receive Inventory</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>Credit Notes</source>
        <translation>Credit Notes</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Pay Bills</source>
        <translation>Pay Bills</translation>
    </message>
    <message>
        <source>Alt+Y</source>
        <translation>Alt+Y</translation>
    </message>
    <message>
        <source>Dine</source>
        <translation>Dine</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Fast Foods</source>
        <translation>Fast Foods</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Take Away Foods</source>
        <translation>Take Away Foods</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Incoming Orders </source>
        <translation>Incoming Orders </translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Customer Payments</source>
        <translation>Customer Payments</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Member Payments</source>
        <translation>Member Payments</translation>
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
        <translation>Agent Commission Payments</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>General Journal Entries</source>
        <translation>General Journal Entries</translation>
    </message>
    <message>
        <source>Alt+F</source>
        <translation>Alt+F</translation>
    </message>
    <message>
        <source>Transferring Funds</source>
        <translation>Transferring Funds</translation>
    </message>
    <message>
        <source>Alt+H</source>
        <translation>Alt+H</translation>
    </message>
    <message>
        <source>Master Data</source>
        <translation>Master Data</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Running Numbers</source>
        <translation>Running Numbers</translation>
    </message>
    <message>
        <source>Alt+Q</source>
        <translation>Alt+Q</translation>
    </message>
    <message>
        <source>Cashier Printer</source>
        <translation>Cashier Printer</translation>
    </message>
    <message>
        <source>Alt+Z</source>
        <translation>Alt+Z</translation>
    </message>
    <message>
        <source>Kitchen Printers</source>
        <translation>Kitchen Printers</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Show Sidebar</translation>
    </message>
    <message>
        <source>Show Dashboard</source>
        <translation>Show Dashboard</translation>
    </message>
    <message>
        <source>Database Management</source>
        <translation>Database Management</translation>
    </message>
    <message>
        <source>Clear Transactions</source>
        <translation>Clear Transactions</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Username: </source>
        <translation>Username: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not load the plugin</source>
        <translation>Could not load the plugin</translation>
    </message>
    <message>
        <source>.<byte value="xd"/>
Please fill the db connection fields and install the initial data</source>
        <translation>.<byte value="xd"/>
Please fill the db connection fields and install the initial data</translation>
    </message>
    <message>
        <source>Can&apos;t open settings file: %1</source>
        <translation>Can&apos;t open settings file: %1</translation>
    </message>
    <message>
        <source>Table: Config corrupted</source>
        <translation>Table: Config corrupted</translation>
    </message>
    <message>
        <source>Failed open db. Host: %1, dbname: %2, dbuser: %3, dbpass: %4,  port: %5. %6</source>
        <translation>Failed open db. Host: %1, dbname: %2, dbuser: %3, dbpass: %4,  port: %5. %6</translation>
    </message>
    <message>
        <source>can not load tab: %1</source>
        <translation>can not load tab: %1</translation>
    </message>
    <message>
        <source>Current Language changed to %1</source>
        <translation>Current Language changed to %1</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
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
        <translation>Close</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Money</name>
    <message>
        <source>Amounts in %1 and in %2 are not added up: they are of two currencies. A restaurant keeps one currency; its amounts are all in that of its locale.</source>
        <translation>Amounts in %1 and in %2 are not added up: they are of two currencies. A restaurant keeps one currency; its amounts are all in that of its locale.</translation>
    </message>
</context>
<context>
    <name>OrderLineList</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Add Menu</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Add Stock Item</source>
        <translation>Add Stock Item</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>This item: %1 is already exist in the list. Do you want to update it with this data?</source>
        <translation>This item: %1 is already exist in the list. Do you want to update it with this data?</translation>
    </message>
</context>
<context>
    <name>OrderLineModel</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>PaidBeforeMigration</name>
    <message>
        <source>what converted purchases were paid before the conversion</source>
        <translation>what converted purchases were paid before the conversion</translation>
    </message>
    <message>
        <source>The update changed the figures of these purchases; check them against the suppliers&apos; statements:</source>
        <translation>The update changed the figures of these purchases; check them against the suppliers&apos; statements:</translation>
    </message>
    <message>
        <source>Purchase %1 (supplier %2): amount paid at purchase %3 -&gt; %4, other payments and credits %5 -&gt; %6, net due %7 -&gt; %8.</source>
        <translation>Purchase %1 (supplier %2): amount paid at purchase %3 -&gt; %4, other payments and credits %5 -&gt; %6, net due %7 -&gt; %8.</translation>
    </message>
    <message>
        <source>No credit note or payment on file explains these amounts among the other payments and credits of purchases changed since they were stored: each may be a deposit from the conversion or a payment deleted in the earlier version. The update keeps them counted as paid, so these purchases still owe what they owed; check them against the suppliers&apos; statements:</source>
        <translation>No credit note or payment on file explains these amounts among the other payments and credits of purchases changed since they were stored: each may be a deposit from the conversion or a payment deleted in the earlier version. The update keeps them counted as paid, so these purchases still owe what they owed; check them against the suppliers&apos; statements:</translation>
    </message>
    <message>
        <source>Purchase %1 (supplier %2): %3 that no credit note or payment explains.</source>
        <translation>Purchase %1 (supplier %2): %3 that no credit note or payment explains.</translation>
    </message>
</context>
<context>
    <name>PgClientProgram</name>
    <message>
        <source>%1 crashed.</source>
        <translation>%1 crashed.</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2.</source>
        <translation>%1 ended with exit code %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 could not be started: %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
</context>
<context>
    <name>PosInstaller</name>
    <message>
        <source>installing: </source>
        <translation>installing: </translation>
    </message>
    <message>
        <source>POS Data</source>
        <translation>POS Data</translation>
    </message>
</context>
<context>
    <name>PrinterFields</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Choose a printer type</source>
        <translation>Choose a printer type</translation>
    </message>
    <message>
        <source>The printers of the print server cannot be listed: %1</source>
        <translation>The printers of the print server cannot be listed: %1</translation>
    </message>
</context>
<context>
    <name>PurchaseDocumentBusiness</name>
    <message>
        <source>The discount percentage</source>
        <translation>The discount percentage</translation>
    </message>
    <message>
        <source>The tax percentage</source>
        <translation>The tax percentage</translation>
    </message>
    <message>
        <source>The sub total</source>
        <translation>The sub total</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>The tax</translation>
    </message>
    <message>
        <source>The grand total</source>
        <translation>The grand total</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <source>The other payments</source>
        <translation>The other payments</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>The deposit</source>
        <translation>The deposit</translation>
    </message>
    <message>
        <source>The deposit (%1) cannot be more than the grand total (%2).</source>
        <translation>The deposit (%1) cannot be more than the grand total (%2).</translation>
    </message>
    <message>
        <source>the sub total less the discount plus the tax</source>
        <translation>the sub total less the discount plus the tax</translation>
    </message>
</context>
<context>
    <name>PurchaseDocumentDialog</name>
    <message>
        <source>Please select an Accounts Payable</source>
        <translation>Please select an Accounts Payable</translation>
    </message>
    <message>
        <source>Please select a valid Accounts Payable</source>
        <translation>Please select a valid Accounts Payable</translation>
    </message>
    <message>
        <source>Select a supplier</source>
        <translation>Select a supplier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>PurchaseLineFields</name>
    <message>
        <source>Enter the item code</source>
        <translation>Enter the item code</translation>
    </message>
    <message>
        <source>The unit price</source>
        <translation>The unit price</translation>
    </message>
    <message>
        <source>The quantity received must be a whole number from 0 (none came) to %1, not %2.</source>
        <translation>The quantity received must be a whole number from 0 (none came) to %1, not %2.</translation>
    </message>
    <message>
        <source>The quantity</source>
        <translation>The quantity</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>%1 at the unit price %2 comes to more than an amount can hold.</source>
        <translation>%1 at the unit price %2 comes to more than an amount can hold.</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>The discount must be an amount of 0 or more</translation>
    </message>
</context>
<context>
    <name>PurchaseLineList</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>This item: %1 is already in the list. Do you want to update it with this data?</source>
        <translation>This item: %1 is already in the list. Do you want to update it with this data?</translation>
    </message>
</context>
<context>
    <name>PurchaseSettlements</name>
    <message>
        <source>Purchase %1 cannot be deleted: credit note %2 returns goods of it.</source>
        <translation>Purchase %1 cannot be deleted: credit note %2 returns goods of it.</translation>
    </message>
    <message>
        <source>Purchase %1 cannot be deleted: payment %2 pays it.</source>
        <translation>Purchase %1 cannot be deleted: payment %2 pays it.</translation>
    </message>
</context>
<context>
    <name>PurchaseTotalsFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>The discount percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>The discount must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The tax percentage must be a number from 0 to 100</source>
        <translation>The tax percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The tax must be an amount of 0 or more</source>
        <translation>The tax must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>The tax</translation>
    </message>
</context>
<context>
    <name>RecordAccess</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Can not find entity with id: %1</translation>
    </message>
</context>
<context>
    <name>ReportBillBawaPulang</name>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Less </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Cashier: </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Member : </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Guest  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sub total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
</context>
<context>
    <name>ReportBillFastFood</name>
    <message>
        <source>Telp : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Sub total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Less </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Cashier: </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Member : </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Guest  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ReportBillMakanDitempat</name>
    <message>
        <source>Sub total</source>
        <translation>Sub total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Change </source>
        <translation>Change </translation>
    </message>
    <message>
        <source>Less </source>
        <translation>Less </translation>
    </message>
    <message>
        <source>No.    : </source>
        <translation>No.    : </translation>
    </message>
    <message>
        <source>Cashier: </source>
        <translation>Cashier: </translation>
    </message>
    <message>
        <source>Member : </source>
        <translation>Member : </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Guest  : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Table  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Telp : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ReportMenuOrder</name>
    <message>
        <source>Member : </source>
        <translation>Member : </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Guest  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Created: </translation>
    </message>
    <message>
        <source> Updated : </source>
        <translation> Updated : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Table  : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Take Away : </source>
        <translation>Take Away : </translation>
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
        <translation>Member : </translation>
    </message>
    <message>
        <source>Guest  : </source>
        <translation>Guest  : </translation>
    </message>
    <message>
        <source>Date   : </source>
        <translation>Date   : </translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Created: </translation>
    </message>
    <message>
        <source> Updated : </source>
        <translation> Updated : </translation>
    </message>
    <message>
        <source>Table  : </source>
        <translation>Table  : </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Opening Printer:</source>
        <translation>Error Opening Printer:</translation>
    </message>
    <message>
        <source>Take Away: </source>
        <translation>Take Away: </translation>
    </message>
    <message>
        <source>Order Cancelled.
</source>
        <translation>Order Cancelled.
</translation>
    </message>
    <message>
        <source>Items Cancelled:
</source>
        <translation>Items Cancelled:
</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The order was cancelled.</source>
        <translation>The order was cancelled.</translation>
    </message>
</context>
<context>
    <name>ReportPack</name>
    <message>
        <source>Master Data</source>
        <translation>Master Data</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventory</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
    <message>
        <source>Cash Flow</source>
        <translation>Cash Flow</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>executing: %1</source>
        <translation>executing: %1</translation>
    </message>
    <message>
        <source>Process started!</source>
        <translation>Process started!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Process exited with code: %1, status: %2</source>
        <translation>Process exited with code: %1, status: %2</translation>
    </message>
    <message>
        <source>The report renderer %1 is missing, so no report can be shown. Build or install the program again: the renderer comes with it.</source>
        <translation>The report renderer %1 is missing, so no report can be shown. Build or install the program again: the renderer comes with it.</translation>
    </message>
</context>
<context>
    <name>RestaurantCurrency</name>
    <message>
        <source>Another terminal is saving right now, so the locale cannot be changed yet. Please try again in a moment.</source>
        <translation>Another terminal is saving right now, so the locale cannot be changed yet. Please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>RestoreInstallPage</name>
    <message>
        <source>Restore from Backup File Installation Details</source>
        <translation>Restore from Backup File Installation Details</translation>
    </message>
    <message>
        <source>Below you should enter your database connection details and backup file path.</source>
        <translation>Below you should enter your database connection details and backup file path.</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Database Port:</source>
        <translation>Database Port:</translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation>Backup File Path:</translation>
    </message>
    <message>
        <source>Restore to Database:</source>
        <translation>Restore to Database:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Create a New Database:</source>
        <translation>Create a New Database:</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Backup File (*.bak)</source>
        <translation>Backup File (*.bak)</translation>
    </message>
</context>
<context>
    <name>SaleBill</name>
    <message>
        <source>The sale was saved.</source>
        <translation>The sale was saved.</translation>
    </message>
</context>
<context>
    <name>SaleFigures</name>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>The total of %1</source>
        <translation>The total of %1</translation>
    </message>
    <message>
        <source>The subtotal</source>
        <translation>The subtotal</translation>
    </message>
    <message>
        <source>The discount percentage</source>
        <translation>The discount percentage</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>The tax percentage</source>
        <translation>The tax percentage</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>The tax</translation>
    </message>
    <message>
        <source>The service percentage</source>
        <translation>The service percentage</translation>
    </message>
    <message>
        <source>The service</source>
        <translation>The service</translation>
    </message>
    <message>
        <source>The total</source>
        <translation>The total</translation>
    </message>
    <message>
        <source>The amount paid</source>
        <translation>The amount paid</translation>
    </message>
    <message>
        <source>The other payment</source>
        <translation>The other payment</translation>
    </message>
    <message>
        <source>the subtotal less the discount plus the tax and the service</source>
        <translation>the subtotal less the discount plus the tax and the service</translation>
    </message>
    <message>
        <source>The amount paid on invoice %1</source>
        <translation>The amount paid on invoice %1</translation>
    </message>
    <message>
        <source>The total of the payment</source>
        <translation>The total of the payment</translation>
    </message>
    <message>
        <source>The payment pays nothing: enter an amount paid on an invoice.</source>
        <translation>The payment pays nothing: enter an amount paid on an invoice.</translation>
    </message>
    <message>
        <source>The commission on invoice %1</source>
        <translation>The commission on invoice %1</translation>
    </message>
</context>
<context>
    <name>SalePaymentFields</name>
    <message>
        <source>The discount percentage must be a number from 0 to 100</source>
        <translation>The discount percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The tax percentage must be a number from 0 to 100</source>
        <translation>The tax percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The service percentage must be a number from 0 to 100</source>
        <translation>The service percentage must be a number from 0 to 100</translation>
    </message>
    <message>
        <source>The discount must be an amount of 0 or more</source>
        <translation>The discount must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The tax must be an amount of 0 or more</source>
        <translation>The tax must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The service must be an amount of 0 or more</source>
        <translation>The service must be an amount of 0 or more</translation>
    </message>
    <message>
        <source>The discount</source>
        <translation>The discount</translation>
    </message>
    <message>
        <source>The tax</source>
        <translation>The tax</translation>
    </message>
    <message>
        <source>The service</source>
        <translation>The service</translation>
    </message>
</context>
<context>
    <name>SalesSummaries</name>
    <message>
        <source>Invalid sort order: %1 %2</source>
        <translation>Invalid sort order: %1 %2</translation>
    </message>
</context>
<context>
    <name>ServiceTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>SettlingDocuments</name>
    <message>
        <source>credit note %1</source>
        <translation>credit note %1</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>payment %1</translation>
    </message>
</context>
<context>
    <name>SqlTransaction</name>
    <message>
        <source>Could not begin a transaction: the database is not open.</source>
        <translation>Could not begin a transaction: the database is not open.</translation>
    </message>
    <message>
        <source>The transaction was rolled back.</source>
        <translation>The transaction was rolled back.</translation>
    </message>
    <message>
        <source>The connection to the database broke as the save was being committed, and the database says nothing was stored. Please try again.</source>
        <translation>The connection to the database broke as the save was being committed, and the database says nothing was stored. Please try again.</translation>
    </message>
    <message>
        <source>The connection to the database broke as the save was being committed, and it is not known whether it was stored. Look for it in its list before you enter it again.</source>
        <translation>The connection to the database broke as the save was being committed, and it is not known whether it was stored. Look for it in its list before you enter it again.</translation>
    </message>
</context>
<context>
    <name>StaleSaveText</name>
    <message>
        <source>This record was changed at %1, after it was opened here: close it and open it again to see the change.</source>
        <translation>This record was changed at %1, after it was opened here: close it and open it again to see the change.</translation>
    </message>
    <message>
        <source>%1 changed this record at %2, after it was opened here: close it and open it again to see the change.</source>
        <translation>%1 changed this record at %2, after it was opened here: close it and open it again to see the change.</translation>
    </message>
    <message>
        <source>This record was changed after it was opened here: close it and open it again to see the change.</source>
        <translation>This record was changed after it was opened here: close it and open it again to see the change.</translation>
    </message>
    <message>
        <source>%1 changed this record after it was opened here: close it and open it again to see the change.</source>
        <translation>%1 changed this record after it was opened here: close it and open it again to see the change.</translation>
    </message>
</context>
<context>
    <name>SupplierTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TabAgent</name>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this agent: %1 ?</source>
        <translation>Are you sure you want to delete this agent: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabAllKomisiAgen</name>
    <message>
        <source>Agent Commissions</source>
        <translation>Agent Commissions</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not find invoice of this agent</source>
        <translation>Can not find invoice of this agent</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabBank</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this account: %1 ?</source>
        <translation>Are you sure you want to delete this account: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabBawaPulang</name>
    <message>
        <source>Take Away Foods</source>
        <translation>Take Away Foods</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Add New Order</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Edit Order</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Cancel Order</source>
        <translation>Cancel Order</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Waiting for the order</source>
        <translation>Waiting for the order</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this order? order id: %1 </source>
        <translation>Are you sure you want to delete this order? order id: %1 </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabBayarBawaPulangDetail</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
</context>
<context>
    <name>TabBayarMakanDitempatDetail</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Show Split</source>
        <translation>Show Split</translation>
    </message>
    <message>
        <source>Edit Split</source>
        <translation>Edit Split</translation>
    </message>
    <message>
        <source>Del Split</source>
        <translation>Del Split</translation>
    </message>
    <message>
        <source>Do Split</source>
        <translation>Do Split</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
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
        <translation>General Journal Entries</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Account :</source>
        <translation>Account :</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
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
        <translation>Total Credit :</translation>
    </message>
    <message>
        <source>Ending Balance :</source>
        <translation>Ending Balance :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>DEBET</source>
        <translation>DEBIT</translation>
    </message>
    <message>
        <source>CREDIT</source>
        <translation>CREDIT</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Please open it from Purchases menu or Sales menu</source>
        <translation>Please open it from Purchases menu or Sales menu</translation>
    </message>
    <message>
        <source>Can not find entity with no: %1</source>
        <translation>Can not find entity with no: %1</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this entity with no: %1</source>
        <translation>Are you sure, you want to delete this entity with no: %1</translation>
    </message>
</context>
<context>
    <name>TabCreditNote</name>
    <message>
        <source>Credit Notes</source>
        <translation>Credit Notes</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Full Paid</source>
        <translation>Full Paid</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>Purchase No.</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Credit Note with No: %1 ?</source>
        <translation>Are you sure you want to delete Credit Note with No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabCreditNoteInvoice</name>
    <message>
        <source>Select Invoice</source>
        <translation>Select Invoice</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Invoice No:</source>
        <translation>Invoice No:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit Detail</source>
        <translation>Edit Detail</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please select a supplier</source>
        <translation>Please select a supplier</translation>
    </message>
</context>
<context>
    <name>TabDaftarPenjualan</name>
    <message>
        <source>Customer Payments</source>
        <translation>Customer Payments</translation>
    </message>
    <message>
        <source>Invoice No. :</source>
        <translation>Invoice No. :</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status :</translation>
    </message>
    <message>
        <source>Table :</source>
        <translation>Table :</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Payment Type :</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Guest :</source>
        <translation>Guest :</translation>
    </message>
    <message>
        <source>Waitress :</source>
        <translation>Waitress :</translation>
    </message>
    <message>
        <source>To Date :</source>
        <translation>To Date :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The sales invoice %1 no longer exists.</source>
        <translation>The sales invoice %1 no longer exists.</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this sales invoice: %1 ?</source>
        <translation>Are you sure, you want to delete this sales invoice: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabDashboard</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Restaurant point of sale</source>
        <translation>Restaurant point of sale</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Welcome, %1</source>
        <translation>Welcome, %1</translation>
    </message>
    <message>
        <source>Cash sales</source>
        <translation>Cash sales</translation>
    </message>
    <message>
        <source>in the last 15 days</source>
        <translation>in the last 15 days</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Best day</source>
        <translation>Best day</translation>
    </message>
    <message>
        <source>Daily sales</source>
        <translation>Daily sales</translation>
    </message>
    <message>
        <source>Cash received per day, change excluded</source>
        <translation>Cash received per day, change excluded</translation>
    </message>
    <message>
        <source>Best-selling items</source>
        <translation>Best-selling items</translation>
    </message>
    <message>
        <source>Quantity sold in the same days</source>
        <translation>Quantity sold in the same days</translation>
    </message>
    <message>
        <source>Quantity sold from %1 to %2</source>
        <translation>Quantity sold from %1 to %2</translation>
    </message>
    <message>
        <source>no invoices yet</source>
        <translation>no invoices yet</translation>
    </message>
    <message>
        <source>average %1 per invoice</source>
        <translation>average %1 per invoice</translation>
    </message>
    <message>
        <source>no sales yet</source>
        <translation>no sales yet</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 from %2</translation>
    </message>
    <message>
        <source>1 invoice</source>
        <translation>1 invoice</translation>
    </message>
    <message>
        <source>%1 invoices</source>
        <translation>%1 invoices</translation>
    </message>
    <message>
        <source>1 sale</source>
        <translation>1 sale</translation>
    </message>
    <message>
        <source>%1 sales</source>
        <translation>%1 sales</translation>
    </message>
    <message>
        <source>No sales in these days yet</source>
        <translation>No sales in these days yet</translation>
    </message>
    <message>
        <source>No items sold in these days yet</source>
        <translation>No items sold in these days yet</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Menu and stock</source>
        <translation>Menu and stock</translation>
    </message>
    <message>
        <source>Daily work</source>
        <translation>Daily work</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Company profile</translation>
    </message>
    <message>
        <source>Name, address and logo</source>
        <translation>Name, address and logo</translation>
    </message>
    <message>
        <source>Cashier printer</source>
        <translation>Cashier printer</translation>
    </message>
    <message>
        <source>Where bills are printed</source>
        <translation>Where bills are printed</translation>
    </message>
    <message>
        <source>Kitchen printers</source>
        <translation>Kitchen printers</translation>
    </message>
    <message>
        <source>Order tickets for the kitchen</source>
        <translation>Order tickets for the kitchen</translation>
    </message>
    <message>
        <source>Item types</source>
        <translation>Item types</translation>
    </message>
    <message>
        <source>Food, drinks, stock items</source>
        <translation>Food, drinks, stock items</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Portion, bottle, kilogram</source>
        <translation>Portion, bottle, kilogram</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Menu and stock items with prices</source>
        <translation>Menu and stock items with prices</translation>
    </message>
    <message>
        <source>Beginning balances</source>
        <translation>Beginning balances</translation>
    </message>
    <message>
        <source>Opening stock quantities</source>
        <translation>Opening stock quantities</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>The restaurant&apos;s tables</source>
        <translation>The restaurant&apos;s tables</translation>
    </message>
    <message>
        <source>Dine-in orders</source>
        <translation>Dine-in orders</translation>
    </message>
    <message>
        <source>Take orders at the table</source>
        <translation>Take orders at the table</translation>
    </message>
    <message>
        <source>Fast food</source>
        <translation>Fast food</translation>
    </message>
    <message>
        <source>Sell at the counter</source>
        <translation>Sell at the counter</translation>
    </message>
    <message>
        <source>Cash book</source>
        <translation>Cash book</translation>
    </message>
    <message>
        <source>Journal entries and cash flow</source>
        <translation>Journal entries and cash flow</translation>
    </message>
</context>
<context>
    <name>TabEmployee</name>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this employee: %1 ?</source>
        <translation>Are you sure you want to delete this employee: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabFastFood</name>
    <message>
        <source>Fast Food</source>
        <translation>Fast Food</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Waitress</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Add New Order</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Edit Order</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Do you want to print this invoice ?</source>
        <translation>Do you want to print this invoice ?</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete this invoice: %1 ?</source>
        <translation>Are you sure, you want to delete this invoice: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabGLAccounts</name>
    <message>
        <source>GL Accounts</source>
        <translation>GL Accounts</translation>
    </message>
    <message>
        <source>GL Sales Account :</source>
        <translation>GL Sales Account :</translation>
    </message>
    <message>
        <source>GL Inventory Account :</source>
        <translation>GL Inventory Account :</translation>
    </message>
    <message>
        <source>GL Cost of Sales Account :</source>
        <translation>GL Cost of Sales Account :</translation>
    </message>
</context>
<context>
    <name>TabInventoryAdj</name>
    <message>
        <source>Inventory Adjustments</source>
        <translation>Inventory Adjustments</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Can not find entity with id: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Are you sure you want to delete this item: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabItem</name>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Item Type:</source>
        <translation>Item Type:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Are you sure you want to delete this item: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabJenisItem</name>
    <message>
        <source>Item Types</source>
        <translation>Item Types</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item: %1 ?</source>
        <translation>Are you sure you want to delete this item: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabKartuStok</name>
    <message>
        <source>Item History</source>
        <translation>Item History</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Initial Stock :</source>
        <translation>Initial Stock :</translation>
    </message>
    <message>
        <source>Current Stock :</source>
        <translation>Current Stock :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabKeyTable</name>
    <message>
        <source>Running Numbers</source>
        <translation>Running Numbers</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabKitchenPrinter</name>
    <message>
        <source>Kitchen Printers</source>
        <translation>Kitchen Printers</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this kitchen: %1 ?</source>
        <translation>Are you sure you want to delete this kitchen: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabKomisiAgen</name>
    <message>
        <source>Agent Commission Payments</source>
        <translation>Agent Commission Payments</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Trans. No. :</source>
        <translation>Trans. No. :</translation>
    </message>
    <message>
        <source>Agent :</source>
        <translation>Agent :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add Payment</source>
        <translation>Add Payment</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Can not find entity with id: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Payment with No: %1</source>
        <translation>Are you sure you want to delete Payment with No: %1</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabKomisiAgenDetail</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Set Commission Percentage</source>
        <translation>Set Commission Percentage</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
</context>
<context>
    <name>TabMakanDitempat</name>
    <message>
        <source>Dine</source>
        <translation>Dine</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add New Order</source>
        <translation>Add New Order</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Edit Order</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Cancel Order</source>
        <translation>Cancel Order</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Can not find entity with id: %1</source>
        <translation>Can not find entity with id: %1</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Please select a table</source>
        <translation>Please select a table</translation>
    </message>
    <message>
        <source>Dine - Add a new order</source>
        <translation>Dine - Add a new order</translation>
    </message>
    <message>
        <source>This table: %1 is empty</source>
        <translation>This table: %1 is empty</translation>
    </message>
    <message>
        <source>Dine - Edit Order</source>
        <translation>Dine - Edit Order</translation>
    </message>
    <message>
        <source>Table %1 is empty</source>
        <translation>Table %1 is empty</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order of table: %1 ?</source>
        <translation>Are you sure you want to delete order of table: %1 ?</translation>
    </message>
    <message>
        <source>Table %1 already has an invoice. Finish its payment, or press %2 in the %3.</source>
        <translation>Table %1 already has an invoice. Finish its payment, or press %2 in the %3.</translation>
    </message>
</context>
<context>
    <name>TabMeja</name>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this table: %1 ?</source>
        <translation>Are you sure you want to delete this table: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabMember</name>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this member: %1 ?</source>
        <translation>Are you sure you want to delete this member: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPayment</name>
    <message>
        <source>Pay Bills / Payments</source>
        <translation>Pay Bills / Payments</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Payment Type :</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Purchase Invoice No.</source>
        <translation>Purchase Invoice No.</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Check No</source>
        <translation>Check No</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Electronic funds transfer</source>
        <translation>Electronic funds transfer</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Are you sure you want to delete purchase invoice with No: %1 ?</source>
        <translation>Are you sure you want to delete purchase invoice with No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPaymentInvoice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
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
        <translation>Incoming Orders</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Queue :</translation>
    </message>
    <message>
        <source>Orders :</source>
        <translation>Orders :</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Set Status:</source>
        <translation>Set Status:</translation>
    </message>
    <message>
        <source>Out of Stock</source>
        <translation>Out of Stock</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Auto Refresh: 10 s</source>
        <translation>Auto Refresh: 10 s</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Not Enough Stock</source>
        <translation>Not Enough Stock</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
</context>
<context>
    <name>TabPiutang</name>
    <message>
        <source>Member Payments</source>
        <translation>Member Payments</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Payment Type :</source>
        <translation>Payment Type :</translation>
    </message>
    <message>
        <source>Member :</source>
        <translation>Member :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add Payment</source>
        <translation>Add Payment</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Electronic Funds Transfer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>Can not find Payment with id: %1</source>
        <translation>Can not find Payment with id: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Payment with No: %1 ?</source>
        <translation>Are you sure you want to delete Payment with No: %1 ?</translation>
    </message>
    <message>
        <source>Load the next rows of the list</source>
        <translation>Load the next rows of the list</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
</context>
<context>
    <name>TabPiutangInvoice</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pay All Invoices</source>
        <translation>Pay All Invoices</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
</context>
<context>
    <name>TabPurchaseDetailPO</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Select PO.</source>
        <translation>Select PO.</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Purchase Order:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit Detail</source>
        <translation>Edit Detail</translation>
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
        <translation>Please select a supplier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabPurchaseOrder</name>
    <message>
        <source>Purchase Orders</source>
        <translation>Purchase Orders</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>[Esc] Close</source>
        <translation>[Esc] Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Sent to Supplier</source>
        <translation>Sent to Supplier</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>PO No.</source>
        <translation>PO No.</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Purchase Order with No: %1 ?</source>
        <translation>Are you sure you want to delete Purchase Order with No: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabPurchases</name>
    <message>
        <source>Purchases/Receive Inventory</source>
        <translation>Purchases/Receive Inventory</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>Purchase No.</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Invoice No</source>
        <translation>Invoice No</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Purchase with No: %1 ?</source>
        <translation>Are you sure you want to delete Purchase with No: %1 ?</translation>
    </message>
    <message>
        <source>You have received all items from Purchase Order No: %1. Do you want to close this Purchase Order now?</source>
        <translation>You have received all items from Purchase Order No: %1. Do you want to close this Purchase Order now?</translation>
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
        <translation>User :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Report :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
</context>
<context>
    <name>TabReportCashFlowPrm</name>
    <message>
        <source>General Journal Entries</source>
        <translation>General Journal Entries</translation>
    </message>
    <message>
        <source>Account Code :</source>
        <translation>Account Code :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Report :</translation>
    </message>
    <message>
        <source>General Journal</source>
        <translation>General Journal</translation>
    </message>
</context>
<context>
    <name>TabReportItemsPrm</name>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Order By :</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>Item Code</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Item Name</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Item Type</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Sort :</translation>
    </message>
</context>
<context>
    <name>TabReportPrm</name>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source>To Date :</source>
        <translation>To Date :</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descending</translation>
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
        <translation>Purchases</translation>
    </message>
</context>
<context>
    <name>TabReportSales</name>
    <message>
        <source>Customer Payments</source>
        <translation>Customer Payments</translation>
    </message>
</context>
<context>
    <name>TabReportStockPrm</name>
    <message>
        <source>Item History</source>
        <translation>Item History</translation>
    </message>
    <message>
        <source>Item Code :</source>
        <translation>Item Code :</translation>
    </message>
</context>
<context>
    <name>TabReportSuppliersPrm</name>
    <message>
        <source>Suppliers</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Order By :</translation>
    </message>
    <message>
        <source>Supplier Code</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Supplier Name</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Sort :</translation>
    </message>
</context>
<context>
    <name>TabSatuan</name>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this unit: %1 ?</source>
        <translation>Are you sure you want to delete this unit: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabSelectPO</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Supplier :</source>
        <translation>Supplier :</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabSelectPurchases</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>From Date</source>
        <translation>From Date</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Search for</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Clear Search</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Purchase No.</source>
        <translation>Purchase No.</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabSoldItemPrm</name>
    <message>
        <source>Sold Items</source>
        <translation>Sold Items</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Order By :</source>
        <translation>Order By :</translation>
    </message>
    <message>
        <source>Total Qty</source>
        <translation>Total Qty</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sort :</source>
        <translation>Sort :</translation>
    </message>
    <message>
        <source>Report :</source>
        <translation>Report :</translation>
    </message>
    <message>
        <source>Sales per Item</source>
        <translation>Sales per Item</translation>
    </message>
</context>
<context>
    <name>TabStokAwal</name>
    <message>
        <source>Inventory Beginning Balances</source>
        <translation>Inventory Beginning Balances</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this sub item: %1 ?</source>
        <translation>Are you sure you want to delete this sub item: %1 ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TabSupplier</name>
    <message>
        <source>Suppliers</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this supplier: %1 ?</source>
        <translation>Are you sure you want to delete this supplier: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabTransfer</name>
    <message>
        <source>Transferring Funds</source>
        <translation>Transferring Funds</translation>
    </message>
    <message>
        <source>From Date :</source>
        <translation>From Date :</translation>
    </message>
    <message>
        <source> to</source>
        <translation> to</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete transaction with no: %1 ?</source>
        <translation>Are you sure, you want to delete transaction with no: %1 ?</translation>
    </message>
</context>
<context>
    <name>TabUser</name>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete user: %1</source>
        <translation>Are you sure, you want to delete user: %1</translation>
    </message>
</context>
<context>
    <name>TabUserAccess</name>
    <message>
        <source>User Access</source>
        <translation>User Access</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Error</translation>
    </message>
    <message>
        <source> Items</source>
        <translation> Items</translation>
    </message>
    <message>
        <source>The change takes effect when the program is started again.</source>
        <translation>The change takes effect when the program is started again.</translation>
    </message>
</context>
<context>
    <name>TabUserGroup</name>
    <message>
        <source>User Groups</source>
        <translation>User Groups</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Are you sure, you want to delete user group: %1</source>
        <translation>Are you sure, you want to delete user group: %1</translation>
    </message>
</context>
<context>
    <name>TableModelAccountingTransaction</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Trans No.</source>
        <translation>Trans No.</translation>
    </message>
    <message>
        <source>Source Acc. Code</source>
        <translation>Source Acc. Code</translation>
    </message>
    <message>
        <source>Source Acc. Name</source>
        <translation>Source Acc. Name</translation>
    </message>
    <message>
        <source>Destination Acc. Code</source>
        <translation>Destination Acc. Code</translation>
    </message>
    <message>
        <source>Destination Acc. Name</source>
        <translation>Destination Acc. Name</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Agent Name</source>
        <translation>Agent Name</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>% Commission</source>
        <translation>% Commission</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Commission</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Guest</translation>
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
        <translation>Waiting for the menu</translation>
    </message>
    <message>
        <source>Served</source>
        <translation>Served</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Selesai</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>TableModelBayarBawaPulangDetail</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Split Group</source>
        <translation>Split Group</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelCashFlow</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>Account Code</translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation>Account Name</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Trans. No.</source>
        <translation>Trans. No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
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
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TableModelCreditNoteInvoice</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Returned</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelCreditNotePurchase</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelDaftarPenjualan</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Member Code</source>
        <translation>Member Code</translation>
    </message>
    <message>
        <source>Guest Name</source>
        <translation>Guest Name</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Waitress</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Net Due</translation>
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
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Waitress</source>
        <translation>Waitress</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>None</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
</context>
<context>
    <name>TableModelInventoryAdj</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Old Qty</source>
        <translation>Old Qty</translation>
    </message>
    <message>
        <source>Adjust Qty by</source>
        <translation>Adjust Qty by</translation>
    </message>
    <message>
        <source>New Qty</source>
        <translation>New Qty</translation>
    </message>
    <message>
        <source>Reason to Adjust</source>
        <translation>Reason to Adjust</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>Sales Price</source>
        <translation>Sales Price</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>INV</translation>
    </message>
    <message>
        <source>SRV</source>
        <translation>SRV</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TableModelKartuStok</name>
    <message>
        <source>Trans No.</source>
        <translation>Trans No.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
</context>
<context>
    <name>TableModelKeyTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Next No</source>
        <translation>Next No</translation>
    </message>
    <message>
        <source>Increment By</source>
        <translation>Increment By</translation>
    </message>
    <message>
        <source>Number of Zero</source>
        <translation>Number of Zero</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TableModelKitchenPrinter</name>
    <message>
        <source>Kitchen Name</source>
        <translation>Kitchen Name</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Item Type Code</source>
        <translation>Item Type Code</translation>
    </message>
    <message>
        <source>[ALL]</source>
        <translation>[ALL]</translation>
    </message>
</context>
<context>
    <name>TableModelKomisiAgen</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Agent Name</source>
        <translation>Agent Name</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Total Amount Paid</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Net Due</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Commission</translation>
    </message>
</context>
<context>
    <name>TableModelKomisiAgenDetail</name>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>% Commission</source>
        <translation>% Commission</translation>
    </message>
    <message>
        <source>Total Commission</source>
        <translation>Total Commission</translation>
    </message>
</context>
<context>
    <name>TableModelMakanDitempat</name>
    <message>
        <source>Table Code</source>
        <translation>Table Code</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Table Name</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>From Table</source>
        <translation>From Table</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Waiting for the menu</source>
        <translation>Waiting for the menu</translation>
    </message>
    <message>
        <source>Served</source>
        <translation>Served</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>Payment No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Total Payment</translation>
    </message>
</context>
<context>
    <name>TableModelPaymentExpenses</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelPaymentInvoice</name>
    <message>
        <source>Purchase Invoice No.</source>
        <translation>Purchase Invoice No.</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Amount Due</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Member Code</source>
        <translation>Member Code</translation>
    </message>
    <message>
        <source>Member Name</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Total Amount Paid</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Payment Type</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Electronic Funds Transfer</source>
        <translation>Electronic Funds Transfer</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>TableModelPiutangInvoice</name>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Net Due</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseDetail</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseDetailPO</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseOrder</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ship Date</source>
        <translation>Ship Date</translation>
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
        <translation>New</translation>
    </message>
    <message>
        <source>Sent to supplier</source>
        <translation>Sent to supplier</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TableModelPurchaseOrderDetail</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>TableModelPurchases</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Net Due</translation>
    </message>
    <message>
        <source>Fully Paid</source>
        <translation>Fully Paid</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unpaid</translation>
    </message>
    <message>
        <source>Partially Paid</source>
        <translation>Partially Paid</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>TableModelQueue</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Elapsed Time</source>
        <translation>Elapsed Time</translation>
    </message>
</context>
<context>
    <name>TableModelQueueMenu</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Updated</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>TableModelSelectSplitInvoice</name>
    <message>
        <source>Invoice No.</source>
        <translation>Invoice No.</translation>
    </message>
    <message>
        <source>Invoice Total</source>
        <translation>Invoice Total</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Net Due</source>
        <translation>Net Due</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Unit Cost</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Total Cost</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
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
        <translation>User Name</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Created Date</source>
        <translation>Created Date</translation>
    </message>
</context>
<context>
    <name>TableTextBox</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Change history</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>Document numbers</source>
        <translation>Document numbers</translation>
    </message>
    <message>
        <source>User groups</source>
        <translation>User groups</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Chart of accounts</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Company profile</source>
        <translation>Company profile</translation>
    </message>
    <message>
        <source>Employees</source>
        <translation>Employees</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Restaurant tables</source>
        <translation>Restaurant tables</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Opening stock</source>
        <translation>Opening stock</translation>
    </message>
    <message>
        <source>Item types</source>
        <translation>Item types</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Stock takes</source>
        <translation>Stock takes</translation>
    </message>
    <message>
        <source>Stock card</source>
        <translation>Stock card</translation>
    </message>
    <message>
        <source>Agent commissions</source>
        <translation>Agent commissions</translation>
    </message>
    <message>
        <source>Dine-in orders</source>
        <translation>Dine-in orders</translation>
    </message>
    <message>
        <source>Fast-food sales</source>
        <translation>Fast-food sales</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Member payments</source>
        <translation>Member payments</translation>
    </message>
    <message>
        <source>Take-away orders</source>
        <translation>Take-away orders</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
</context>
<context>
    <name>TextChecks</name>
    <message>
        <source>%1 may hold at most %2 characters</source>
        <translation>%1 may hold at most %2 characters</translation>
    </message>
    <message>
        <source>%1 may not hold a NUL character</source>
        <translation>%1 may not hold a NUL character</translation>
    </message>
</context>
<context>
    <name>TextField</name>
    <message>
        <source>%1 may not hold control characters</source>
        <translation>%1 may not hold control characters</translation>
    </message>
</context>
<context>
    <name>ThreadConnection</name>
    <message>
        <source>There is no connection to the database.</source>
        <translation>There is no connection to the database.</translation>
    </message>
    <message>
        <source>There is no connection to the database: %1</source>
        <translation>There is no connection to the database: %1</translation>
    </message>
    <message>
        <source>The database gave no reason why the statement failed.</source>
        <translation>The database gave no reason why the statement failed.</translation>
    </message>
    <message>
        <source>The connection to the database was interrupted and has been restored; nothing was stored. Please try again.</source>
        <translation>The connection to the database was interrupted and has been restored; nothing was stored. Please try again.</translation>
    </message>
    <message>
        <source>The connection to the database was interrupted and has been restored. Please try again.</source>
        <translation>The connection to the database was interrupted and has been restored. Please try again.</translation>
    </message>
</context>
<context>
    <name>reportpack::SimpleMapper</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
