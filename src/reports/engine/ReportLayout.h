#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace reports {

// One item of a section, placed by its left edge and top in inches from the
// section's top-left corner.
struct LayoutItem {
    enum class Kind {
        Label,   // a fixed text; "%p" in it becomes the page number
        Field,   // the value of one column of the row that feeds the section
        Rule,    // a thin horizontal line
        Picture, // a picture stretched to fill its box
    };
    // How a field's value is shown.
    enum class Shown {
        AsGiven, // the text as the data gives it
        Number,  // a value that reads as a number in its plain form
        Date,    // a stored date as the general date text (with its time of day)
    };

    Kind kind = Kind::Label;
    double left = 0;
    double top = 0;
    double width = 0;  // text and picture boxes; a rule runs to the body's right edge when 0
    double height = 0; // text boxes: 0 for one line of the font; pictures: their box
    QString text;      // label: its text; field: its column; picture: its resource
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
    Shown shown = Shown::AsGiven;
};

// A section keeps its height even when it has no items.
struct LayoutSection {
    double height = 0;
    QList<LayoutItem> items;
    bool pageBreakAfter = false; // a new page follows, unless this was the last group
};

// A report layout: the command it is bound to, its body width, its sections.
struct ReportLayout {
    QString name;    // also the caption of its preview
    QString command; // the DataEnvironment1 command that gives its data
    double bodyWidth = 6.0;
    double margin = 1.0; // on every side of the page

    LayoutSection reportHeader;
    LayoutSection pageHeader;
    LayoutSection groupHeader; // once per parent row, before its child rows
    LayoutSection detail;      // once per row of the innermost result
    LayoutSection groupFooter;
    LayoutSection pageFooter;
    LayoutSection reportFooter;

    // Bound to a command with child rows: group sections around the child rows.
    bool grouped = false;
};

} // namespace reports
