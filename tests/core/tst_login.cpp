// The login lookup: any row of the name with the password, and no hint of who has a login.
#include "core/storage/Database.h"
#include "core/storage/Password.h"

#include <QtTest>

#include <sodium.h>

class TestLogin : public QObject
{
    Q_OBJECT
private slots:
    void loginMatches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("matches");
        QTest::newRow("name and password") << "Ulvessa" << "secret" << true;
        QTest::newRow("letter case and blanks ignored") << " ULVESSA " << " Secret " << true;
        QTest::newRow("second row of the name") << "Ulvessa" << "other" << true;
        QTest::newRow("wrong password") << "Ulvessa" << "secrets" << false;
        QTest::newRow("unknown name") << "Ravi" << "secret" << false;
        QTest::newRow("empty name") << "" << "" << false;
    }
    void loginMatches()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, matches);
        QTemporaryDir dir;
        core::Db db(dir.filePath("db1.mdb"), core::Db::OpenMode::CreateIfMissing);
        db.insertRow("loginmaster", {{"name", "Ulvessa"}, {"password", core::hashPassword("secret")}});
        db.insertRow("loginmaster", {{"name", "Ulvessa"}, {"password", core::hashPassword("other")}});
        QCOMPARE(core::loginMatches(db, name, password), matches);
    }

    // An unknown name is checked against the dummy hash: a sound hash at exactly the
    // limits of the stored ones, so that it costs as much as a wrong password.
    void dummyHashCostsWhatAStoredHashCosts()
    {
        const QByteArray dummy = core::dummyLoginHash().toLatin1();
        QVERIFY(sodium_init() >= 0);
        QCOMPARE(crypto_pwhash_str_needs_rehash(dummy.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                crypto_pwhash_MEMLIMIT_INTERACTIVE),
                 0);
        const QString stored = core::hashPassword("secret");
        const auto limits = [](const QString &hash) { return hash.section('$', 1, 3); };
        QCOMPARE(limits(core::dummyLoginHash()), limits(stored));
        QVERIFY(!core::verifyPassword("", core::dummyLoginHash()));
    }
};

QTEST_GUILESS_MAIN(TestLogin)
#include "tst_login.moc"
