#ifndef REPORTFIXTURE_H
#define REPORTFIXTURE_H

#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// The four tables the plug-in's choice lists read, with a few known rows.
inline bool createLookupTables()
{
    const QStringList statements = {
        "create table item (id serial primary key, kode varchar(20), nama varchar(50))",
        "create table jenis_item (id serial primary key, kode varchar(20), nama varchar(50))",
        "create table users (id serial primary key, username varchar(50))",
        "create table bank (id serial primary key, kode varchar(20), nama varchar(50), account_type int)",
        "insert into item (kode, nama) values ('B02', 'Es Teh'), ('A01', 'Nasi Goreng')",
        "insert into jenis_item (kode, nama) values ('MKN', 'Makanan'), ('MNM', 'Minuman')",
        "insert into users (username) values ('tavo'), ('admin')",
        "insert into bank (kode, nama, account_type) values ('1-101', 'Kas & Bank = Utama', 1)",
        "insert into bank (kode, nama, account_type) values ('1-102', 'Kas Kecil', 1)",
    };
    for (const QString &sql : statements) {
        if (!TestDatabase::exec(sql))
            return false;
    }
    return true;
}

// A renderer that records its arguments, one a line, and its password
// variable into the file "calls" beside it, then runs the given shell lines.
inline bool writeStubRenderer(const QString &appPath, const QString &body = QString())
{
    if (!QDir().mkpath(appPath + QStringLiteral("/reports")))
        return false;
    QFile stub(appPath + QStringLiteral("/reports/reports"));
    if (!stub.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    stub.write("#!/bin/sh\n"
               "{ echo \"argc=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done;"
               " echo \"cwd=$(pwd)\"; echo \"PGPASSWORD=${PGPASSWORD-unset}\"; } > reports/calls.tmp\n"
               "mv reports/calls.tmp reports/calls\n");
    stub.write(body.toUtf8());
    stub.write("\n");
    stub.close();
    return stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What the stub recorded of its last start, or nothing when it did not run.
inline QStringList stubCalls(const QString &appPath)
{
    QFile file(appPath + QStringLiteral("/reports/calls"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

#endif
