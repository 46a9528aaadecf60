/*
 * Turns typed passwords into Argon2id hash texts and checks logins against them. Hashing and
 * verifying pass the typed text through the same folding and UTF-8 encoding, so changing that form
 * would stop the stored hashes from matching. A login check tries the rows of the name in turn and
 * ends at the first match.
 */
#include "core/storage/Password.h"

#include "core/storage/Database.h"
#include "core/storage/Text.h"

#include <sodium.h>

#include <stdexcept>

namespace core {

namespace {
void ensureSodium()
{
    // Runs once, at the first call; sodium_init() gives 1 when the library is already initialised,
    // which counts as ready too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

QString passwordForm(const QString &typed) { return trimBlanks(typed).toLower(); }

QString hashPassword(const QString &typed)
{
    ensureSodium();
    const QByteArray secret = passwordForm(typed).toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.constData(), quint64(secret.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing the password");
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString &typed, const QString &storedHash)
{
    ensureSodium();
    const QByteArray secret = passwordForm(typed).toUtf8();
    const QByteArray hash = storedHash.toLatin1();
    // crypto_pwhash_STRBYTES includes the terminating zero, so a text of that length or more
    // cannot be a hash.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.constData(), secret.constData(),
                                    quint64(secret.size())) == 0;
}

const QString &dummyLoginHash()
{
    // A hash of a password nobody has, made at the same limits as the stored ones.
    static const QString hash = QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$mfAaS+W3NL+HkNVVrw+"
                                               "VOw$B+C36x2IcTrWhrCA9KlTwasvLqtnKbexwvhR7kY80r8");
    return hash;
}

bool loginMatches(Db &db, const QString &name, const QString &typed)
{
    // The name column's NOCASE collation ignores letter case here; the code itself trims blanks
    // only.
    Query rows(db, "SELECT password FROM loginmaster WHERE name = ? ORDER BY rowid",
               {trimBlanks(name)});
    bool any = false;
    while (rows.next()) {
        any = true;
        if (verifyPassword(typed, rows.text(0)))
            return true;
    }
    if (!any)
        verifyPassword(typed, dummyLoginHash());
    return false;
}

} // namespace core
