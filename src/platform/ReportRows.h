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
    void addUtf8(const char *data, qsizetype size);
    int columns() const { return m_columns; }

private:
    friend class ReportListModel;
    void endCell();

    int m_columns;
    std::string m_text;
    std::vector<quint32> m_ends;
};

} // namespace platform
