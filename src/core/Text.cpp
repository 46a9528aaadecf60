/*
 * Converts between text and the numbers and dates that the program shows and stores. Number
 * parsing comes in a strict form, wholeNumber(), which rejects stray characters, and a lenient
 * one, leadingNumber(), which reads what it can and falls back to 0. Dates have a shown form, day
 * first, and a stored form, year first; both parsers share parseDayAndTime().
 * generalDateOfStored() rearranges well-formed stored text directly and sends other text through
 * the full parser.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

// Only the space character is removed; tabs and line breaks stay. For "  a b " begin stops at 2
// and end at 5, which gives "a b".
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.mid(begin, end - begin);
}

std::optional<qint64> wholeNumber(const QString &text)
{
    const QString bare = trimBlanks(text);
    qsizetype i = 0;
    if (i < bare.size() && (bare.at(i) == QLatin1Char('+') || bare.at(i) == QLatin1Char('-')))
        ++i;
    if (i == bare.size())
        return std::nullopt;
    // The digits are checked by hand because toLongLong() would also skip surrounding white space
    // such as a tab. "+12" passes; "1.5" and "-" do not.
    for (qsizetype d = i; d < bare.size(); ++d)
        if (bare.at(d).unicode() < '0' || bare.at(d).unicode() > '9')
            return std::nullopt;
    bool ok = false;
    const qint64 number = bare.toLongLong(&ok);
    // The text is well formed by now, so this catches values outside the 64-bit range.
    if (!ok)
        return std::nullopt;
    return number;
}

// Collects the longest numeric start of the text: " 12.5kg" gives 12.5, "3e+" gives 3 and "abc"
// gives 0.
double leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    QByteArray number;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        number.append(char(text.at(i++).unicode()));
    bool digits = false;
    // isDigit() also accepts digits of other scripts, which the cast to char would garble, so the
    // code is limited to ASCII.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        number.append(char(text.at(i++).unicode()));
        digits = true;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        number.append('.');
        ++i;
        while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '9') {
            number.append(char(text.at(i++).unicode()));
            digits = true;
        }
    }
    // A lone sign or point, such as "-" or ".", ends here.
    if (!digits)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QByteArray exponent("e");
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            exponent.append(char(text.at(j++).unicode()));
        bool expDigits = false;
        while (j < n && text.at(j).unicode() >= '0' && text.at(j).unicode() <= '9') {
            exponent.append(char(text.at(j++).unicode()));
            expDigits = true;
        }
        if (expDigits)
            number.append(exponent);
    }
    const double value = std::strtod(number.constData(), nullptr);
    // An exponent such as the one in "1e999" overflows to infinity; that becomes 0, so callers
    // always get a finite number.
    return std::isfinite(value) ? value : 0.0;
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Negative zero also compares equal to 0.0, so "-0" is never shown.
    if (value == 0.0)
        return QStringLiteral("0");
    // Most numbers need no exponent at 15 significant digits: written at once, quickly
    // (a long list shows thousands).
    char quick[32];
    const auto [quickEnd, failed] =
        std::to_chars(quick, quick + sizeof quick, value, std::chars_format::general, 15);
    // Fifteen digits hide binary noise: 0.1 + 0.2 comes out as 0.3. A result with an exponent
    // falls through to the longhand path.
    if (failed == std::errc() && std::find(quick, quickEnd, 'e') == quickEnd)
        return QString::fromLatin1(quick, quickEnd - quick);
    // Round to 15 significant digits first, then write the digits out in full.
    const QString rounded = QString::number(value, 'g', 15);
    if (!rounded.contains(QLatin1Char('e')))
        return rounded;
    // Place the decimal point of the rounded digits by hand: no exponent, no noise digits.
    const qsizetype e = rounded.indexOf(QLatin1Char('e'));
    QString mantissa = rounded.left(e);
    const int exponent = rounded.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    QString digits = mantissa;
    qsizetype intDigits = digits.size();
    if (point >= 0) {
        digits.remove(point, 1);
        intDigits = point;
    }
    // For 1.5e+20 the digits are "15" and intDigits goes from 1 to 21, so 19 zeros are appended.
    // For 1.5e-07 it goes from 1 to -6, which gives "0.", six zeros and "15".
    intDigits += exponent; // digits before the decimal point in the plain form
    QString plain;
    if (intDigits <= 0)
        plain = QStringLiteral("0.") + QString(-intDigits, QLatin1Char('0')) + digits;
    else if (intDigits >= digits.size())
        plain = digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    else
        plain = digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
    // Zeros are trimmed only behind a decimal point; in a whole number they are part of the value.
    if (plain.contains(QLatin1Char('.'))) {
        while (plain.endsWith(QLatin1Char('0')))
            plain.chop(1);
        if (plain.endsWith(QLatin1Char('.')))
            plain.chop(1);
    }
    return negative ? QLatin1Char('-') + plain : plain;
}

QString generalDate(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QTime t = value.time();
    // A time of exactly 00:00:00 is treated as no time, so only the day is shown.
    if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
        return value.toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

namespace {
// A day and its time of day as the machine's clocks show them. A time the clocks skip
// when daylight saving starts (at midnight in some places) is still that day: it is
// taken as the same time after the day's start, as the clocks then read.
QDateTime onTheClock(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime value(date, time);
    if (value.isValid())
        return value;
    // Seconds are counted from the start of the day: if the clocks jump from 02:00 to 03:00, a
    // time of 02:30 becomes 03:30.
    return date.startOfDay().addSecs(QTime(0, 0).secsTo(time));
}

// A day in the given form, optionally followed by one blank and HH:mm:ss.
QDateTime parseDayAndTime(const QString &text, const QString &dayFormat)
{
    const QString t = trimBlanks(text);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    // Only text without a blank gets midnight. When a time part is present but malformed, the
    // whole result is invalid.
    if (blank < 0)
        return onTheClock(QDate::fromString(t, dayFormat), QTime(0, 0));
    return onTheClock(QDate::fromString(t.left(blank), dayFormat),
                      QTime::fromString(t.mid(blank + 1), QStringLiteral("HH:mm:ss")));
}
} // namespace

QDateTime parseGeneralDate(const QString &text)
{
    return parseDayAndTime(text, QStringLiteral("dd/MM/yyyy"));
}

QString storedDate(const QDateTime &value)
{
    // With the largest unit first and fixed widths, stored dates sort as text in time order.
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString generalDateOfStored(const QString &stored)
{
    // yyyy-MM-dd, optionally followed by " HH:mm:ss".
    const qsizetype n = stored.size();
    // These are the lengths of the two exact forms, and they also guarantee that the fixed
    // positions read below exist. Other lengths, such as text with blanks around it, need the
    // parser.
    if (n != 10 && n != 19)
        return generalDate(parseStoredDate(stored));
    const QChar *c = stored.constData();
    auto digits = [c](int at, int count, int &value) {
        value = 0;
        for (int i = at; i < at + count; ++i) {
            const char16_t d = c[i].unicode();
            if (d < u'0' || d > u'9')
                return false;
            value = value * 10 + (d - u'0');
        }
        return true;
    };
    int year, month, day, hour = 0, minute = 0, second = 0;
    // The tests stop at the first failure, so QDate::isValid() runs only once year, month and day
    // have all been set.
    if (!digits(0, 4, year) || c[4] != u'-' || !digits(5, 2, month) || c[7] != u'-' ||
        !digits(8, 2, day) || !QDate::isValid(year, month, day))
        return generalDate(parseStoredDate(stored));
    if (n == 19 && (c[10] != u' ' || !digits(11, 2, hour) || c[13] != u':' ||
                    !digits(14, 2, minute) || c[16] != u':' || !digits(17, 2, second) ||
                    !QTime::isValid(hour, minute, second)))
        return generalDate(parseStoredDate(stored));
    const bool midnight = hour == 0 && minute == 0 && second == 0;
    // The buffer starts uninitialised, so the writes below must fill it exactly: 2 + 1 + 2 + 1 + 4
    // = 10 characters, plus 9 when there is a time.
    QString text(midnight ? 10 : 19, Qt::Uninitialized);
    QChar *out = text.data();
    const auto put = [&out](const QChar *from, int count) {
        for (int i = 0; i < count; ++i)
            *out++ = from[i];
    };
    put(c + 8, 2);
    *out++ = u'/';
    put(c + 5, 2);
    *out++ = u'/';
    put(c, 4);
    // The nine characters from position 10 are the blank and the time, which read the same in both
    // forms.
    if (!midnight)
        put(c + 10, 9);
    return text;
}

QDateTime parseStoredDate(const QString &text)
{
    return parseDayAndTime(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace core
