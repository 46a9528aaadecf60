#include "core/storage/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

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
    for (qsizetype d = i; d < bare.size(); ++d)
        if (bare.at(d).unicode() < '0' || bare.at(d).unicode() > '9')
            return std::nullopt;
    bool ok = false;
    const qint64 number = bare.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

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
    return std::isfinite(value) ? value : 0.0;
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    // Most numbers need no exponent at 15 significant digits: written at once, quickly
    // (a long list shows thousands).
    char quick[32];
    const auto [quickEnd, failed] =
        std::to_chars(quick, quick + sizeof quick, value, std::chars_format::general, 15);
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
    intDigits += exponent; // digits before the decimal point in the plain form
    QString plain;
    if (intDigits <= 0)
        plain = QStringLiteral("0.") + QString(-intDigits, QLatin1Char('0')) + digits;
    else if (intDigits >= digits.size())
        plain = digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    else
        plain = digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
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
    return date.startOfDay().addSecs(QTime(0, 0).secsTo(time));
}

// A day in the given form, optionally followed by one blank and HH:mm:ss.
QDateTime parseDayAndTime(const QString &text, const QString &dayFormat)
{
    const QString t = trimBlanks(text);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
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
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QDateTime parseStoredDate(const QString &text)
{
    return parseDayAndTime(text, QStringLiteral("yyyy-MM-dd"));
}

namespace {
// The rearranging itself, over the stored text's characters (UTF-16 or UTF-8 bytes).
template <typename Char> int generalDateFromChars(const Char *in, qsizetype size, char *shown)
{
    // yyyy-MM-dd HH:mm:ss: digits where the form has 0, its separators elsewhere.
    static constexpr char kForm[] = "0000-00-00 00:00:00";
    constexpr int kLength = 19;
    if (size != kLength)
        return 0;
    for (int i = 0; i < kLength; ++i) {
        const Char ch = in[i];
        if (kForm[i] == '0' ? ch < '0' || ch > '9' : ch != Char(kForm[i]))
            return 0;
    }
    const auto twoDigits = [in](int at) { return (in[at] - '0') * 10 + (in[at + 1] - '0'); };
    const int hour = twoDigits(11);
    const int minute = twoDigits(14);
    const int second = twoDigits(17);
    if (hour > 23 || minute > 59 || second > 59 ||
        !QDate::isValid(twoDigits(0) * 100 + twoDigits(2), twoDigits(5), twoDigits(8)))
        return 0;
    // dd/MM/yyyy
    shown[0] = char(in[8]);
    shown[1] = char(in[9]);
    shown[2] = '/';
    shown[3] = char(in[5]);
    shown[4] = char(in[6]);
    shown[5] = '/';
    for (int i = 0; i < 4; ++i)
        shown[6 + i] = char(in[i]);
    if (hour == 0 && minute == 0 && second == 0)
        return 10;
    for (int i = 10; i < kLength; ++i)
        shown[i] = char(in[i]);
    return kLength;
}
} // namespace

int generalDateFromStored(QStringView stored, char *shown)
{
    return generalDateFromChars(stored.utf16(), stored.size(), shown);
}

int generalDateFromStored(QByteArrayView utf8, char *shown)
{
    return generalDateFromChars(utf8.data(), utf8.size(), shown);
}

QString generalDateFromStored(const QString &stored)
{
    char shown[kGeneralDateLength];
    const int length = generalDateFromStored(stored, shown);
    if (length == 0)
        return generalDate(parseStoredDate(stored));
    return QString::fromLatin1(shown, length);
}

} // namespace core
