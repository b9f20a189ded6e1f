<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>Kovar POS</source>
        <translation>Kovar POS</translation>
    </message>
    <message>
        <source>Master &amp;Data</source>
        <translation>Master &amp;Data</translation>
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
        <source>C&amp;onfiguration</source>
        <translation>C&amp;onfiguration</translation>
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
</context>
</TS>
