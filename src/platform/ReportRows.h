#pragma once

// The rows of one list fill, collected as the database gives them: no widgets, so the
// storage layer can fill it.
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

namespace platform {

// Collects the rows of one fill; every text is trimmed of blanks on the way in.
class ReportRows
{
public:
    explicit ReportRows(int columns) : m_columns(columns) {}
    void reserve(int rows);
    // Adds one cell to the row being built; rows are complete every `columns` cells.
    void add(const QString &text);
    // The same from UTF-8 text (as the database gives it), without a string of its own.
    void addUtf8(const char *data, qsizetype size)
    {
        // A blank is one byte in UTF-8, so the bytes are trimmed before they become text;
        // line breaks and tabs stay. Every cell of a long fill comes through here.
        const char *begin = data;
        const char *end = data + size;
        while (begin != end && *begin == ' ')
            ++begin;
        while (end != begin && end[-1] == ' ')
            --end;
        if (end != begin)
            m_text.append(begin, size_t(end - begin));
        endCell();
    }
    int columns() const { return m_columns; }

private:
    friend class ReportListModel;
    void endCell() { m_ends.push_back(quint32(m_text.size())); }

    int m_columns;
    std::string m_text;
    std::vector<quint32> m_ends;
};

} // namespace platform
