#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace core {

// Removes leading and trailing blanks (spaces) only; line breaks and tabs stay.
QString trimBlanks(const QString &text);

// The number at the start of a text: leading blanks, a sign, digits, a decimal
// point, an exponent; anything else ends it. A text without a number gives 0.
double leadingNumber(const QString &text);

// Whether the leading number of a text cannot be held as the program holds numbers:
// it has more than 15 significant digits, or its value is beyond a double's range.
bool tooLargeNumber(const QString &text);
// The plain text of the product of two texts' leading numbers, worked out exactly;
// "" when it cannot be held: a factor is too large, the product has more than 15
// significant digits, or is beyond a double's range.
QString heldProduct(const QString &a, const QString &b);
// The same for their sum, or their difference when subtract.
QString heldSum(const QString &a, const QString &b, bool subtract = false);

// The plain decimal text of a number: up to 15 significant digits, no grouping,
// a minus sign when negative, no ".0" on whole numbers, never an exponent.
QString plainNumber(double value);

// The general date text: dd/MM/yyyy, followed by " HH:mm:ss" when the time of day
// is not midnight, whatever the machine's locale. An invalid date gives "".
QString generalDate(const QDateTime &value);
// Reads a general date text back; an invalid QDateTime when it is not one.
QDateTime parseGeneralDate(const QString &text);

// The stored form of a date: yyyy-MM-dd HH:mm:ss.
QString storedDate(const QDateTime &value);
// Reads a stored date (a date alone counts as midnight); invalid when it is not one.
QDateTime parseStoredDate(const QString &text);

// A whole number written plainly: blanks around it allowed, an optional sign, then
// ASCII digits only. "12a", "1.5", "1e3", "1 2", "" and a number too large for 64 bits
// give nullopt.
std::optional<qint64> wholeNumber(const QString &text);
// The general date text of a stored date, made by rearranging the stored text's
// characters (no date arithmetic, so a time that daylight saving skips shows as
// stored); any other text goes through generalDate(parseStoredDate(text)).
QString generalDateFromStored(const QString &stored);
// The same into a buffer of kGeneralDateLength characters, for long lists: the length
// written, or 0 when the text is not a stored date (nothing is written then).
constexpr int kGeneralDateLength = 19;
int generalDateFromStored(QStringView stored, char *shown);
// The same from the stored text's UTF-8 bytes, as the database gives them.
int generalDateFromStored(QByteArrayView utf8, char *shown);

} // namespace core
