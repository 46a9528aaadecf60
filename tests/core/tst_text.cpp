// The text, number and date helpers every window and report uses.
#include "core/storage/Text.h"

#include <QtTest>

#include <ctime>
#include <limits>

// Checks the helpers with tables: QtTest runs a function ending in _data to build the rows, then
// the function of the same name once for each row. Two tests switch the process's time zone
// through TZ and put it back before their checks, because a failed check returns at once and would
// leave the zone changed for the tests after it.
class TestText : public QObject
{
    Q_OBJECT
private slots:
    // Only the blank character is cut, and only at the ends. QString::trimmed() is no substitute,
    // as it would also take the tabs and the closing line break that these rows keep.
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

    // Reads the longest number at the start of the text and ignores the rest, so it has no failure
    // result: a text without a number gives 0, just as "0" does.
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
        // An exponent letter counts only with digits after it; here the number ends before the
        // letter and gives 3.
        QTest::newRow("bare exponent letter") << "3e" << 3.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("leading zeros") << "0005" << 5.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, in);
        QFETCH(double, out);
        // QCOMPARE allows doubles a tiny relative difference, but none against 0, so the rows that
        // expect 0 need exactly 0.
        QCOMPARE(core::leadingNumber(in), out);
    }

    // The strict counterpart of leadingNumber(): once the outer blanks are cut, the whole text
    // must be an optional sign and digits. "12a" gives 12 there and no value here.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<qint64>("out");
        QTest::newRow("plain") << "42" << true << qint64(42);
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("blanks around") << "  7   " << true << qint64(7);
        QTest::newRow("negative") << "-15" << true << qint64(-15);
        QTest::newRow("plus") << "+3" << true << qint64(3);
        QTest::newRow("leading zeros") << "007" << true << qint64(7);
        // The ends of the 64-bit range are accepted, while one past the top, in the last row, is
        // refused and does not wrap round to a negative number.
        QTest::newRow("largest") << "9223372036854775807" << true
                                 << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-9223372036854775808" << true
                                  << std::numeric_limits<qint64>::min();
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("blanks only") << "   " << false << qint64(0);
        QTest::newRow("digits then letter") << "12a" << false << qint64(0);
        QTest::newRow("letter then digits") << "a12" << false << qint64(0);
        QTest::newRow("decimal") << "1.5" << false << qint64(0);
        // The form decides, not the value: 2.0 is whole, but the point alone gets it refused.
        QTest::newRow("decimal zero") << "2.0" << false << qint64(0);
        QTest::newRow("exponent") << "1e3" << false << qint64(0);
        QTest::newRow("hexadecimal") << "0x1f" << false << qint64(0);
        QTest::newRow("inner blank") << "1 2" << false << qint64(0);
        QTest::newRow("blank after sign") << "- 4" << false << qint64(0);
        QTest::newRow("sign alone") << "-" << false << qint64(0);
        QTest::newRow("two signs") << "+-4" << false << qint64(0);
        QTest::newRow("tab around") << "\t5" << false << qint64(0);
        QTest::newRow("line break after") << "5\n" << false << qint64(0);
        QTest::newRow("grouped") << "1,000" << false << qint64(0);
        // These are Arabic-Indic digits, which Unicode classes as decimal digits. Only 0 to 9 are
        // accepted, so a test with QChar::isDigit() would let them through wrongly.
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << qint64(0);
        QTest::newRow("too large") << "9223372036854775808" << false << qint64(0);
    }
    void wholeNumber()
    {
        QFETCH(QString, in);
        QFETCH(bool, whole);
        QFETCH(qint64, out);
        const std::optional<qint64> number = core::wholeNumber(in);
        QCOMPARE(number.has_value(), whole);
        // An empty optional may not be dereferenced. The 0 in the refused rows only fills the
        // column and is not compared.
        if (whole)
            QCOMPARE(*number, out);
    }

    // The text has at most 15 significant digits, no trailing zeros after the point and no
    // exponent, however large or small the number is.
    void plainNumber_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("zero") << 0.0 << "0";
        // A double keeps a sign on zero, and it must not show up as "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 250.0 << "250";
        QTest::newRow("negative") << -12.0 << "-12";
        QTest::newRow("fraction") << 2.5 << "2.5";
        QTest::newRow("tenth") << 0.1 << "0.1";
        // The double sum is 0.30000000000000004, which needs 17 digits. Rounded to 15 it is
        // 0.300000000000000, and dropping the zeros leaves 0.3.
        QTest::newRow("sum noise rounded") << (0.1 + 0.2) << "0.3";
        QTest::newRow("no grouping") << 1234567.0 << "1234567";
        QTest::newRow("large, no exponent") << 1e15 << "1000000000000000";
        QTest::newRow("very large") << 1.5e20 << "150000000000000000000";
        QTest::newRow("small, no exponent") << 0.00001 << "0.00001";
        QTest::newRow("product") << 12.5 * 8.0 << "100";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        // The sixes go on without end, so the fifteenth digit is rounded up to 7.
        QTest::newRow("rounded to fifteen") << 2.0 / 3.0 << "0.666666666666667";
        QTest::newRow("small with digits") << 0.0001234 << "0.0001234";
        QTest::newRow("negative fraction") << -1875.25 << "-1875.25";
    }
    void plainNumber()
    {
        QFETCH(double, in);
        QFETCH(QString, out);
        QCOMPARE(core::plainNumber(in), out);
    }

    // A number typed into a box is held when it has at most 15 significant digits
    // (zeros before the first and after the last other digit do not count) and lies
    // within a double's range.
    void tooLargeNumber_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("empty") << "" << false;
        // A text without a number counts as 0, which can be held, so it is not reported as too
        // large.
        QTest::newRow("no number") << "abc" << false;
        QTest::newRow("fifteen digits") << "999999999999999" << false;
        QTest::newRow("sixteen digits") << "9999999999999999" << true;
        QTest::newRow("twenty digits") << "99999999999999999999" << true;
        QTest::newRow("four hundred nines") << QString(400, u'9') << true;
        // Digits on both sides of the point count together: 12 and 4 make 16, one too many. The
        // next row has 11 and 4, which just fits.
        QTest::newRow("sixteen with a point") << "123456789012.3456" << true;
        QTest::newRow("fifteen with a point") << "12345678901.2345" << false;
        // Only the single 1 is significant here; the zeros before and after it cost nothing,
        // although the text is longer than 15 characters.
        QTest::newRow("zeros around the digits") << "000100000000000000000000" << false;
        QTest::newRow("zeros after the point") << "0.000000000000000000000012" << false;
        QTest::newRow("trailing zeros of a fraction") << "1.50000000000000000000" << false;
        QTest::newRow("digits then text") << "12345678901234567kg" << true;
        // The blank ends the number, so just the two digits of 12 are counted.
        QTest::newRow("text ends the number") << "12 345678901234567" << false;
        QTest::newRow("exponent within range") << "1e300" << false;
        // The largest double is about 1.8e308, so a single significant digit is not enough to be
        // held.
        QTest::newRow("exponent past range") << "1e309" << true;
        QTest::newRow("negative past range") << "-2e308" << true;
        // The exponent itself is too long for a 64-bit integer, so it cannot simply be converted
        // to one before the range is judged.
        QTest::newRow("huge exponent") << "1e99999999999999999999" << true;
        // A number too close to 0 is not too large: only the upper end of the range is refused
        // here.
        QTest::newRow("tiny exponent") << "1e-99999999999999999999" << false;
        QTest::newRow("blanks before") << "   1234567890123456" << true;
    }
    void tooLargeNumber()
    {
        QFETCH(QString, in);
        QFETCH(bool, tooLarge);
        QCOMPARE(core::tooLargeNumber(in), tooLarge);
    }

    // Products and sums worked out exactly, shown plainly, or "" when the exact result
    // cannot be held.
    void heldFigures_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("difference");
        QTest::newRow("whole") << "150" << "26" << "3900" << "176" << "124";
        QTest::newRow("fraction") << "150" << "12.5" << "1875" << "162.5" << "137.5";
        QTest::newRow("no float noise") << "12.1" << "3" << "36.3" << "15.1" << "9.1";
        QTest::newRow("tenths") << "0.1" << "0.2" << "0.02" << "0.3" << "-0.1";
        // As in leadingNumber(), an empty text stands for 0, so the difference is 0 - 7 = -7.
        QTest::newRow("empty is 0") << "" << "7" << "0" << "7" << "-7";
        QTest::newRow("text is 0") << "abc" << "" << "0" << "0" << "0";
        QTest::newRow("fifteen-digit product")
            << "12345678" << "10000001" << "123456792345678" << "22345679" << "2345677";
        // The exact product is 12345679023456789, which has 17 significant digits. The answer is
        // "" and not a rounded figure, so a shown result is always the exact one.
        QTest::newRow("product of seventeen digits")
            << "123456789" << "100000001" << "" << "223456790" << "23456788";
        QTest::newRow("product of sixteen digits")
            << "1000000001" << "1000001" << "" << "1001000002" << "999000000";
        // The sum is 99999999999999.91 and the difference 99999999999999.89, both with 16 digits,
        // while the product just fits with 15.
        QTest::newRow("sum of sixteen digits")
            << "99999999999999.9" << "0.01" << "999999999999.999" << "" << "";
        // The sum is written with 16 figures but has one significant digit, so it is held. The
        // limit applies to the result after carrying, not to its length.
        QTest::newRow("sum carried to one digit")
            << "999999999999999" << "1" << "999999999999999" << "1000000000000000"
            << "999999999999998";
        // The exact sum is 100000000000000000000.5, with 22 significant digits. Plain double
        // addition would quietly lose the half.
        QTest::newRow("far apart") << "1e20" << "0.5" << "50000000000000000000" << "" << "";
        QTest::newRow("far apart, one zero")
            << "1e20" << "0" << "0" << "100000000000000000000" << "100000000000000000000";
        // An operand that cannot be held itself spoils all three results, even a product with 1.
        QTest::newRow("a factor too large")
            << "9999999999999999" << "1" << "" << "" << "";
        const QString googol300 = QStringLiteral("1") + QString(300, u'0');
        QTest::newRow("within range, sum too long") << "1e300" << "1" << googol300 << "" << "";
        QTest::newRow("product past range") << "1e300" << "1e10" << "" << "" << "";
        // The product, 1e-600, is below a double's range and gives "", not "0", since it is not
        // zero. The sum, 2e-300, is held and written out with 299 zeros between the point and the
        // 2.
        QTest::newRow("product too small")
            << "1e-300" << "1e-300" << "" << QString(QStringLiteral("0.") + QString(299, u'0') + u'2')
            << "0";
        // Twice 1.7e308 is past the range, yet the difference of the same two numbers is exactly 0
        // and is held.
        QTest::newRow("sum past range") << "1.7e308" << "1.7e308" << "" << "" << "0";
        QTest::newRow("negative") << "-2.5" << "4" << "-10" << "1.5" << "-6.5";
        QTest::newRow("small") << "0.0001234" << "0.5" << "0.0000617" << "0.5001234" << "-0.4998766";
    }
    void heldFigures()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, product);
        QFETCH(QString, sum);
        QFETCH(QString, difference);
        QCOMPARE(core::heldProduct(a, b), product);
        QCOMPARE(core::heldSum(a, b), sum);
        // With true as third argument the second number is subtracted from the first, so the order
        // of the two matters here.
        QCOMPARE(core::heldSum(a, b, true), difference);
    }

    // The day comes before the month, and the time is left out at exactly midnight. A date at
    // midnight therefore looks the same as a date without a time.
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
        // An invalid date is shown as an empty text, so there is nothing to read back. A text
        // without a time has to come back as midnight.
        if (in.isValid())
            QCOMPARE(core::parseGeneralDate(out), in); // read back as shown
    }

    // The stored form puts the year first, so these texts sort in date order. Reading also accepts
    // the day alone and takes it as midnight.
    void storedDateRoundTrip()
    {
        const QDateTime when(QDate(2026, 3, 9), QTime(7, 8, 9));
        QCOMPARE(core::storedDate(when), QStringLiteral("2026-03-09 07:08:09"));
        QCOMPARE(core::parseStoredDate(QStringLiteral("2026-03-09 07:08:09")), when);
        QCOMPARE(core::parseStoredDate(QStringLiteral("2026-03-09")),
                 QDateTime(QDate(2026, 3, 9), QTime(0, 0)));
        QVERIFY(!core::parseStoredDate(QStringLiteral("next week")).isValid());
        // February has no 31st: the text is refused and does not roll over into March.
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
        // In London the clocks go from 01:00 straight to 02:00 on this day, so 01:30 does not
        // occur there.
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
        // qgetenv() gives a null array for an unset variable and an empty one for a variable set
        // to nothing. Testing isNull() later keeps the two apart, so the old state is restored
        // exactly.
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone may leave the former zone
        // in use.
        tzset();
        const QDateTime fromStore = core::parseStoredDate(stored);
        const QDateTime fromList = core::parseGeneralDate(shown);
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QVERIFY(fromStore.isValid());
        // Only the day is compared, because the time of day may be moved when the clocks skip it.
        QCOMPARE(fromStore.date(), day);
        QVERIFY(fromList.isValid());
        QCOMPARE(fromList.date(), day);
    }

    // The list's quick path from a stored date to its general date, under a fixed zone
    // whose clocks skip 02:00 to 03:00 on 2026-03-29.
    void generalDateFromStored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("midnight") << "2008-02-03 00:00:00"
                                  << "03/02/2008";
        QTest::newRow("a time") << "2008-02-03 14:05:09"
                                << "03/02/2008 14:05:09";
        QTest::newRow("a second after midnight") << "2024-12-31 00:00:01"
                                                 << "31/12/2024 00:00:01";
        // This time does not exist in the zone, but the quick path shows it as written and does
        // not move it.
        QTest::newRow("a time the clocks skip") << "2026-03-29 02:30:00"
                                                << "29/03/2026 02:30:00";
        QTest::newRow("day only") << "2026-03-09"
                                  << "09/03/2026";
        QTest::newRow("not a date") << "next week"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        // 2024 is a leap year, yet its February ends on the 29th, so the day has to be checked
        // against the month's real length.
        QTest::newRow("no such day") << "2024-02-30 10:00:00"
                                     << "";
        QTest::newRow("no such hour") << "2024-02-03 24:00:00"
                                      << "";
        QTest::newRow("letters in the digits") << "2024-0a-03 10:00:00"
                                               << "";
        // The last letter is one unit in UTF-16 but two bytes in UTF-8, so the text is 19 long in
        // one buffer form and 20 in the other. Both must refuse it.
        QTest::newRow("a letter outside ASCII") << QString::fromUtf8("2024-02-03 10:00:0\u00e9")
                                                << "";
        QTest::newRow("other separators") << "2024/02/03 10:00:00"
                                          << "";
        // At 20 characters this text is not in the exact stored form. The form returning a QString
        // still shows the date, while the buffer forms write nothing and return 0.
        QTest::newRow("blank after") << "2008-02-03 14:05:09 "
                                     << "03/02/2008 14:05:09";
    }
    void generalDateFromStored()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const QByteArray before = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const QString quick = core::generalDateFromStored(stored);
        char buffer[core::kGeneralDateLength];
        // The result is the number of characters written, 0 for none. The checks below pass it on
        // to fromLatin1(), so they do not depend on a closing null.
        const int length = core::generalDateFromStored(stored, buffer);
        // Kept in a variable because a QByteArrayView does not own its bytes; they must outlive
        // the call.
        const QByteArray utf8 = stored.toUtf8();
        char bytesBuffer[core::kGeneralDateLength];
        const int bytesLength = core::generalDateFromStored(QByteArrayView(utf8), bytesBuffer);
        // The longer way through a QDateTime depends on the zone, so it has to run before TZ is
        // put back.
        const QString general = core::generalDate(core::parseStoredDate(stored));
        if (before.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before);
        tzset();
        QCOMPARE(quick, shown);
        // The buffer forms (from UTF-16 and from UTF-8) give the same text, or nothing for
        // a text of another form.
        if (stored.size() == 19 && !shown.isEmpty()) {
            QCOMPARE(QString::fromLatin1(buffer, length), shown);
            QCOMPARE(QString::fromLatin1(bytesBuffer, bytesLength), shown);
        } else {
            QCOMPARE(length, 0);
            QCOMPARE(bytesLength, 0);
        }
        // Outside the clocks' gap both paths agree.
        if (!stored.startsWith(QLatin1String("2026-03-29")))
            QCOMPARE(quick, general);
    }
};

// No application object is created, as these helpers need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestText)
#include "tst_text.moc"
