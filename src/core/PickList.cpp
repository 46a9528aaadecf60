/*
 * Fills combo boxes from fixed statements and translates between the chosen entry and its hidden
 * key. Rows are first read into a local list inside runDb, and the combo box is touched only
 * afterwards.
 */
#include "core/PickList.h"

#include "core/Module1.h"

#include <QComboBox>
#include <QList>
#include <QPair>

namespace core {

void fillPickList(QComboBox *list, const char *statement)
{
    QList<QPair<QString, qint64>> entries;
    runDb([&] {
        Query query(Conn(), statement);
        while (query.next())
            entries.append({query.text(1), query.integer(query.columnName(0))});
    });
    list->clear();
    for (const auto &entry : entries)
        list->insertItem(list->count(), entry.first, entry.second);
    // A combo box may select its first entry when filled from empty, so the choice is cleared
    // after the inserts, not before.
    list->setCurrentIndex(-1);
}

void fillNames(QComboBox *list, const char *statement)
{
    QStringList names;
    runDb([&] {
        Query query(Conn(), statement);
        while (query.next())
            names << query.text(0);
    });
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(-1);
}

QVariant pickedKey(const QComboBox *list)
{
    if (list->currentIndex() < 0)
        return QVariant();
    return list->currentData();
}

void pickByKey(QComboBox *list, const QVariant &key)
{
    const qint64 wanted = key.toLongLong();
    // Entries without data, such as those from fillNames, would convert to 0, so the validity test
    // keeps them from matching a key of 0.
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).isValid() && list->itemData(i).toLongLong() == wanted) {
            list->setCurrentIndex(i);
            return;
        }
    list->setCurrentIndex(-1);
}

} // namespace core
