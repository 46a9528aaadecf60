// The renderer's pagination over a toy grouped layout: which sections land on which
// page, and where.
#include "reports/engine/ReportRenderer.h"

#include <QtTest>

using reports::LayoutItem;
using reports::LayoutSection;
using reports::ReportData;
using reports::ReportDocument;
using reports::ReportLayout;
using reports::RowSet;

namespace {

// Heights of the seven sections, in inches.
struct Heights {
    double reportHeader = 1, pageHeader = 0.5, groupHeader = 0.5, detail = 1, groupFooter = 0.5,
           pageFooter = 0.5, reportFooter = 1;
};
} // namespace
Q_DECLARE_METATYPE(Heights)
namespace {

LayoutItem label(const QString &text)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Label;
    item.text = text;
    return item;
}

LayoutItem field(const QString &column)
{
    LayoutItem item = label(column);
    item.kind = LayoutItem::Kind::Field;
    return item;
}

LayoutSection section(double height, const LayoutItem &item, bool empty)
{
    LayoutSection s;
    s.height = height;
    if (!empty)
        s.items = {item};
    return s;
}

// A grouped layout whose page body (between the top and bottom margins) is exactly ten
// inches high: the page footer then starts 9.5 inches below the top margin. Each section
// shows one text: the report header "title", the page header "head", the group header
// its group's name, the detail its row's name, the group footer "end", the page footer
// "foot" and the page number, the report footer "total". The sections named in `empty`
// have no items.
ReportLayout toyLayout(const Heights &h, bool breakAfterGroup, const QStringList &empty)
{
    ReportLayout layout;
    layout.name = QStringLiteral("Toy");
    layout.grouped = true;
    layout.margin = (reports::a4PaperSize().height() - 10) / 2;
    const auto isEmpty = [&](const char *name) { return empty.contains(QLatin1String(name)); };
    layout.reportHeader = section(h.reportHeader, label("title"), isEmpty("reportHeader"));
    layout.pageHeader = section(h.pageHeader, label("head"), isEmpty("pageHeader"));
    layout.groupHeader = section(h.groupHeader, field("group"), isEmpty("groupHeader"));
    layout.detail = section(h.detail, field("line"), isEmpty("detail"));
    layout.groupFooter = section(h.groupFooter, label("end"), isEmpty("groupFooter"));
    layout.groupFooter.pageBreakAfter = breakAfterGroup;
    layout.pageFooter = section(h.pageFooter, label("foot %p"), isEmpty("pageFooter"));
    layout.reportFooter = section(h.reportFooter, label("total"), isEmpty("reportFooter"));
    return layout;
}

// Groups A, B, C... with the given numbers of lines, named a1, a2, b1...
ReportData groups(const QList<int> &lines)
{
    ReportData data;
    data.hasChildren = true;
    data.rows = RowSet({QStringLiteral("group")});
    for (qsizetype g = 0; g < lines.size(); ++g) {
        data.rows.append({QString(QChar(char16_t(u'A' + g)))});
        RowSet children({QStringLiteral("line")});
        for (int l = 1; l <= lines.at(g); ++l)
            children.append({QString(QChar(char16_t(u'a' + g))) + QString::number(l)});
        data.children.append(children);
    }
    return data;
}

// Each page as "text@top" items, tops in inches below the top margin.
QStringList describe(const ReportDocument &document, double margin)
{
    QStringList pages;
    for (int p = 0; p < document.pageCount(); ++p) {
        QStringList items;
        for (const reports::PageItem &item : document.page(p).items)
            items << item.text + QLatin1Char('@') + QString::number(item.rect.top() - margin);
        pages << items.join(QLatin1Char(' '));
    }
    return pages;
}

} // namespace

class TestPaginator : public QObject
{
    Q_OBJECT
private slots:
    void pages_data()
    {
        QTest::addColumn<Heights>("heights");
        QTest::addColumn<QList<int>>("lines"); // lines of each group
        QTest::addColumn<bool>("breakAfterGroup");
        QTest::addColumn<QStringList>("empty"); // sections without items
        QTest::addColumn<QStringList>("pages");
        const Heights usual;

        QTest::newRow("one page")
            << usual << QList<int>{2} << false << QStringList()
            << QStringList{"title@0 head@1 A@1.5 a1@2 a2@3 end@4 total@4.5 foot 1@9.5"};
        QTest::newRow("group without lines")
            << usual << QList<int>{0, 1} << false << QStringList()
            << QStringList{"title@0 head@1 A@1.5 end@2 B@2.5 b1@3 end@4 total@4.5 foot 1@9.5"};
        // Seven lines and the group footer end exactly at the page footer: all on page 1.
        QTest::newRow("exact fit at the page foot")
            << usual << QList<int>{7} << false << QStringList()
            << QStringList{"title@0 head@1 A@1.5 a1@2 a2@3 a3@4 a4@5 a5@6 a6@7 a7@8 end@9 foot 1@9.5",
                           "head@0 total@0.5 foot 2@9.5"};
        QTest::newRow("one line more than fits")
            << usual << QList<int>{8} << false << QStringList()
            << QStringList{"title@0 head@1 A@1.5 a1@2 a2@3 a3@4 a4@5 a5@6 a6@7 a7@8 foot 1@9.5",
                           "head@0 a8@0.5 end@1.5 total@2 foot 2@9.5"};
        // A line taller than the page body takes a page of its own, and nothing is lost.
        Heights tall = usual;
        tall.detail = 12;
        QTest::newRow("section taller than the page body")
            << tall << QList<int>{2} << false << QStringList()
            << QStringList{"title@0 head@1 A@1.5 foot 1@9.5", "head@0 a1@0.5 foot 2@9.5",
                           "head@0 a2@0.5 foot 3@9.5", "head@0 end@0.5 total@1 foot 4@9.5"};
        QTest::newRow("page break after a single group")
            << usual << QList<int>{1} << true << QStringList()
            << QStringList{"title@0 head@1 A@1.5 a1@2 end@3 total@3.5 foot 1@9.5"};
        QTest::newRow("page break between groups")
            << usual << QList<int>{1, 2} << true << QStringList()
            << QStringList{"title@0 head@1 A@1.5 a1@2 end@3 foot 1@9.5",
                           "head@0 B@0.5 b1@1 b2@2 end@3 total@3.5 foot 2@9.5"};
        QTest::newRow("empty sections keep their height")
            << usual << QList<int>{1, 1} << false << QStringList{"pageHeader", "groupFooter"}
            << QStringList{"title@0 A@1.5 a1@2 B@3.5 b1@4 total@5.5 foot 1@9.5"};
        // An empty page footer still ends the body above it.
        QTest::newRow("empty page footer")
            << usual << QList<int>{8} << false << QStringList{"pageFooter"}
            << QStringList{"title@0 head@1 A@1.5 a1@2 a2@3 a3@4 a4@5 a5@6 a6@7 a7@8",
                           "head@0 a8@0.5 end@1.5 total@2"};
        QTest::newRow("no groups")
            << usual << QList<int>{} << true << QStringList()
            << QStringList{"title@0 head@1 total@1.5 foot 1@9.5"};
    }
    void pages()
    {
        QFETCH(Heights, heights);
        QFETCH(QList<int>, lines);
        QFETCH(bool, breakAfterGroup);
        QFETCH(QStringList, empty);
        QFETCH(QStringList, pages);
        const ReportLayout layout = toyLayout(heights, breakAfterGroup, empty);
        const ReportDocument document = reports::paginate(layout, groups(lines));
        QCOMPARE(describe(document, layout.margin), pages);
        QCOMPARE(document.pageCount(), pages.size());
    }
};

QTEST_MAIN(TestPaginator)
#include "tst_paginator.moc"
