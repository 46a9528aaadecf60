#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

namespace core {

// Pick lists filled by name, with each row's key as the entry's hidden data.
//
// fillPickList: the list emptied, then every row of the fixed statement (its first
// column the key, its second the name) added at the next position with the name as
// stored (untrimmed) and the key as item data, in the statement's order; no entry
// chosen. On a database failure (its message shown) the list stays empty.
void fillPickList(QComboBox *list, const char *statement);
// The same with the first column as the entry's text and no hidden data.
void fillNames(QComboBox *list, const char *statement);

// The hidden key of the chosen entry; an invalid QVariant when none is chosen.
QVariant pickedKey(const QComboBox *list);
// Chooses the entry whose hidden key equals key (compared as whole numbers); none
// chosen when no entry carries it.
void pickByKey(QComboBox *list, const QVariant &key);

} // namespace core
