#pragma once

#include <QString>

namespace core {

// The form in which a typed password is compared: trimmed of blanks, lower-cased.
QString passwordForm(const QString &typed);
// The stored hash (Argon2id, interactive limits) of a typed password's compared form.
QString hashPassword(const QString &typed);
// Whether a typed password matches a stored hash; a stored text that is no hash never matches.
bool verifyPassword(const QString &typed, const QString &storedHash);

class Db;

// Whether a login of that name (letter case and blanks around it ignored) has the typed
// password on the connection's loginmaster. Names are not unique: any row of the name
// whose password matches will do. When no row has the name, the password is checked
// against a fixed dummy hash all the same, so that an unknown name takes as long to
// refuse as a wrong password and does not tell who has a login.
bool loginMatches(Db &db, const QString &name, const QString &typed);
// The dummy hash checked when no row has the name.
const QString &dummyLoginHash();

} // namespace core
