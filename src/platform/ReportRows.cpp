#include "platform/ReportRows.h"

#include <QByteArray>

namespace platform {

void ReportRows::reserve(int rows)
{
    // Room for the cells, and for texts of a usual length, so that a long fill seldom
    // moves what it has collected.
    const size_t cells = size_t(qMax(0, rows)) * size_t(m_columns);
    m_ends.reserve(cells);
    m_text.reserve(cells * 16);
}

void ReportRows::add(const QString &text)
{
    // Plain ASCII text (numbers, dates, most names) goes in without a buffer of its own.
    const QChar *chars = text.constData();
    const qsizetype size = text.size();
    bool ascii = true;
    for (qsizetype i = 0; ascii && i < size; ++i)
        ascii = chars[i].unicode() < 0x80;
    if (!ascii) {
        const QByteArray utf8 = text.toUtf8();
        addUtf8(utf8.constData(), utf8.size());
        return;
    }
    qsizetype begin = 0, end = size;
    while (begin < end && chars[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && chars[end - 1] == QLatin1Char(' '))
        --end;
    const size_t at = m_text.size();
    m_text.resize(at + size_t(end - begin));
    char *out = m_text.data() + at;
    for (qsizetype i = begin; i < end; ++i)
        *out++ = char(chars[i].unicode());
    endCell();
}

} // namespace platform
