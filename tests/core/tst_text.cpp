// The text, number and date helpers every window and report uses.
#include "core/storage/Text.h"

#include <QtTest>

#include <ctime>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void trimBlanks_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("both sides") << "  Ravi  " << "Ravi";
        QTest::newRow("inner kept") << " a  b " << "a  b";
        QTest::newRow("tab kept") << "\tx\t" << "\tx\t";
        QTest::newRow("line breaks kept") << " line1\r\nline2\n " << "line1\r\nline2\n";
    }
    void trimBlanks()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(core::trimBlanks(in), out);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("plain") << "42" << 42.0;
        QTest::newRow("leading blanks") << "   17" << 17.0;
        QTest::newRow("stops at letter") << "12abc" << 12.0;
        QTest::newRow("stops at inner blank") << "1 2" << 1.0;
        QTest::newRow("negative") << "-5" << -5.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("decimal") << "2.5kg" << 2.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("bare exponent letter") << "3e" << 3.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("leading zeros") << "0005" << 5.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, in);
        QFETCH(double, out);
        QCOMPARE(core::leadingNumber(in), out);
    }

    void plainNumber_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 250.0 << "250";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        QTest::newRow("sum noise rounded") << (0.1 + 0.2) << "0.3";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("large, no exponent") << 1e15 << "1000000000000000";
        QTest::newRow("very large") << 1.5e20 << "150000000000000000000";
        QTest::newRow("small, no exponent") << 0.00001 << "0.00001";
        QTest::newRow("product") << 12.5 * 8.0 << "100";
    }
    void plainNumber()
    {
        QFETCH(double, in);
        QFETCH(QString, out);
        QCOMPARE(core::plainNumber(in), out);
    }

    void generalDate_data()
    {
        QTest::addColumn<QDateTime>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("midnight") << QDateTime(QDate(2008, 2, 3), QTime(0, 0)) << "03/02/2008";
        QTest::newRow("with time")
            << QDateTime(QDate(2008, 2, 3), QTime(14, 5, 9)) << "03/02/2008 14:05:09";
        QTest::newRow("one second past midnight")
            << QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1)) << "31/12/2024 00:00:01";
        QTest::newRow("invalid") << QDateTime() << "";
    }
    void generalDate()
    {
        QFETCH(QDateTime, in);
        QFETCH(QString, out);
        QCOMPARE(core::generalDate(in), out);
        if (in.isValid())
            QCOMPARE(core::parseGeneralDate(out), in); // read back as shown
    }

    void storedDateRoundTrip()
    {
        const QDateTime when(QDate(2026, 3, 9), QTime(7, 8, 9));
        QCOMPARE(core::storedDate(when), QStringLiteral("2026-03-09 07:08:09"));
        QCOMPARE(core::parseStoredDate(QStringLiteral("2026-03-09 07:08:09")), when);
        QCOMPARE(core::parseStoredDate(QStringLiteral("2026-03-09")),
                 QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        QVERIFY(!core::parseStoredDate(QStringLiteral("next week")).isValid());
        QVERIFY(!core::parseGeneralDate(QStringLiteral("31/02/2024")).isValid());
    }

    // A stored wall-clock time that the machine's clocks skip (daylight saving starts)
    // is still that day: it is never read as "no date", which would empty it in lists
    // and let a pick leave the previous row's date in the date picker.
    void datesInClockChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("day");
        QTest::newRow("hour skipped at 01:00")
            << QByteArray("Europe/London") << "2026-03-29 01:30:00" << "29/03/2026 01:30:00"
            << QDate(2026, 3, 29);
        QTest::newRow("midnight skipped")
            << QByteArray("America/Sao_Paulo") << "2018-11-04 00:00:00" << "04/11/2018"
            << QDate(2018, 11, 4);
        QTest::newRow("day only, midnight skipped")
            << QByteArray("America/Sao_Paulo") << "2018-11-04" << "04/11/2018" << QDate(2018, 11, 4);
    }
    void datesInClockChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QDate, day);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        const QDateTime fromStore = core::parseStoredDate(stored);
        const QDateTime fromList = core::parseGeneralDate(shown);
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QVERIFY(fromStore.isValid());
        QCOMPARE(fromStore.date(), day);
        QVERIFY(fromList.isValid());
        QCOMPARE(fromList.date(), day);
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
