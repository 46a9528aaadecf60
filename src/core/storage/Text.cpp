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

namespace {
// The parts of the number at the start of a text, as leadingNumber() reads it.
struct Scanned {
    QByteArray text;      // what strtod reads: sign, digits, point, exponent
    QByteArray digits;    // the mantissa's digits, the point left out
    qsizetype fraction = 0; // how many of them follow the point
    qint64 exponent = 0;  // the exponent's value, held back from running away
    bool negative = false;
    bool any = false;     // whether there are digits at all
};

Scanned scanLeadingNumber(const QString &text)
{
    Scanned s;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto digitAt = [&](qsizetype at) {
        return at < n && text.at(at).unicode() >= '0' && text.at(at).unicode() <= '9';
    };
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        s.negative = text.at(i) == QLatin1Char('-');
        s.text.append(char(text.at(i++).unicode()));
    }
    while (digitAt(i)) {
        s.digits.append(char(text.at(i).unicode()));
        s.text.append(char(text.at(i++).unicode()));
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        s.text.append('.');
        ++i;
        while (digitAt(i)) {
            s.digits.append(char(text.at(i).unicode()));
            s.text.append(char(text.at(i++).unicode()));
            ++s.fraction;
        }
    }
    s.any = !s.digits.isEmpty();
    if (!s.any)
        return s;
    // An exponent counts only when digits follow it.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool minus = false;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-')))
            minus = text.at(j++) == QLatin1Char('-');
        if (digitAt(j)) {
            s.text.append(text.mid(i, j - i).toLatin1());
            while (digitAt(j)) {
                s.text.append(char(text.at(j).unicode()));
                // Far past any double's range: more digits change nothing.
                if (s.exponent < 1000000)
                    s.exponent = s.exponent * 10 + (text.at(j).unicode() - '0');
                ++j;
            }
            if (minus)
                s.exponent = -s.exponent;
        }
    }
    return s;
}

// A number as its significant digits times a power of ten: no leading or trailing
// zeros in the digits (zero has none).
struct Decimal {
    QByteArray digits;
    qint64 exponent = 0;
    bool negative = false;
};

Decimal decimalOf(const Scanned &s)
{
    Decimal d;
    d.negative = s.negative;
    d.exponent = s.exponent - s.fraction;
    qsizetype begin = 0, end = s.digits.size();
    while (begin < end && s.digits.at(begin) == '0')
        ++begin;
    while (end > begin && s.digits.at(end - 1) == '0') {
        --end;
        ++d.exponent;
    }
    d.digits = s.digits.mid(begin, end - begin);
    return d;
}

constexpr qsizetype kHeldDigits = 15;

bool held(const Scanned &s)
{
    return decimalOf(s).digits.size() <= kHeldDigits &&
           std::isfinite(std::strtod(s.text.constData(), nullptr));
}

using Wide = __int128;

Wide wideOf(const Decimal &d)
{
    Wide value = 0;
    for (const char digit : d.digits)
        value = value * 10 + (digit - '0');
    return d.negative ? -value : value;
}

// The plain text of value times ten to the exponent, or "" when it has more than
// 15 significant digits.
QString heldText(Wide value, qint64 exponent)
{
    if (value == 0)
        return QStringLiteral("0");
    const bool negative = value < 0;
    if (negative)
        value = -value;
    while (value % 10 == 0) {
        value /= 10;
        ++exponent;
    }
    QByteArray digits;
    for (; value > 0; value /= 10)
        digits.prepend(char('0' + int(value % 10)));
    if (digits.size() > kHeldDigits)
        return QString();
    QByteArray plain;
    if (exponent >= 0) {
        plain = digits + QByteArray(exponent, '0');
    } else if (-exponent < digits.size()) {
        plain = digits;
        plain.insert(digits.size() + exponent, '.');
    } else {
        plain = "0." + QByteArray(-exponent - digits.size(), '0') + digits;
    }
    if (negative)
        plain.prepend('-');
    return QString::fromLatin1(plain);
}

double valueOf(const Scanned &s)
{
    return s.any ? std::strtod(s.text.constData(), nullptr) : 0.0;
}
} // namespace

double leadingNumber(const QString &text)
{
    const double value = valueOf(scanLeadingNumber(text));
    return std::isfinite(value) ? value : 0.0;
}

bool tooLargeNumber(const QString &text)
{
    return !held(scanLeadingNumber(text));
}

QString heldProduct(const QString &a, const QString &b)
{
    const Scanned sa = scanLeadingNumber(a), sb = scanLeadingNumber(b);
    if (!held(sa) || !held(sb))
        return QString();
    const double value = valueOf(sa) * valueOf(sb);
    const Decimal da = decimalOf(sa), db = decimalOf(sb);
    const Wide product = wideOf(da) * wideOf(db); // below 10^30: no overflow
    // Too large for a double, or too small to be told from 0.
    if (!std::isfinite(value) || (product != 0 && value == 0))
        return QString();
    return heldText(product, da.exponent + db.exponent);
}

QString heldSum(const QString &a, const QString &b, bool subtract)
{
    const Scanned sa = scanLeadingNumber(a), sb = scanLeadingNumber(b);
    if (!held(sa) || !held(sb))
        return QString();
    Decimal da = decimalOf(sa), db = decimalOf(sb);
    if (subtract)
        db.negative = !db.negative;
    const double value = valueOf(sa) + (subtract ? -valueOf(sb) : valueOf(sb));
    if (!std::isfinite(value))
        return QString();
    if (da.digits.isEmpty())
        return heldText(wideOf(db), db.exponent);
    if (db.digits.isEmpty())
        return heldText(wideOf(da), da.exponent);
    if (da.exponent < db.exponent)
        std::swap(da, db);
    // Both have digits: a shift this far apart leaves more than 15 between the first
    // digit of one and the last of the other.
    const qint64 shift = da.exponent - db.exponent;
    if (shift > 22)
        return QString();
    Wide scaled = wideOf(da);
    for (qint64 k = 0; k < shift; ++k)
        scaled *= 10;
    return heldText(scaled + wideOf(db), db.exponent);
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
