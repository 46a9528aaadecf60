#pragma once

#include <QString>

namespace core {

// The form in which a typed password is compared: trimmed of blanks, lower-cased.
QString passwordForm(const QString &typed);
// The stored hash (Argon2id, interactive limits) of a typed password's compared form.
QString hashPassword(const QString &typed);
// Whether a typed password matches a stored hash; a stored text that is no hash never matches.
bool verifyPassword(const QString &typed, const QString &storedHash);

} // namespace core
