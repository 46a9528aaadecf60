#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace core {

struct SchemaColumn {
    QString name;
    QString type; // the SQL declaration after the name
};

struct SchemaTable {
    QString name;
    QList<SchemaColumn> columns;
    QStringList indexedColumns;
};

// The seventeen tables of db1.mdb, every column in the order the program writes them.
const QList<SchemaTable> &schemaTables();

} // namespace core
