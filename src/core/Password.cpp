/*
 * Hashes typed passwords with libsodium and verifies them against stored hashes. Both directions
 * go through passwordForm(), so " Ab1 " and "ab1" count as the same password, and changing that
 * function would stop existing hashes from matching.
 */
#include "core/Password.h"

#include "core/Text.h"

#include <sodium.h>

#include <stdexcept>

namespace core {

namespace {
void ensureSodium()
{
    // Initialisation runs once, on the first call; a failed result is remembered, so later calls
    // throw as well.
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
    // The text carries its own random salt and limits, so two hashes of one password differ and
    // must be compared through verifyPassword().
    return QString::fromLatin1(hash);
}

bool verifyPassword(const QString &typed, const QString &storedHash)
{
    ensureSodium();
    const QByteArray secret = passwordForm(typed).toUtf8();
    const QByteArray hash = storedHash.toLatin1();
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    return crypto_pwhash_str_verify(hash.constData(), secret.constData(),
                                    quint64(secret.size())) == 0;
}

} // namespace core
