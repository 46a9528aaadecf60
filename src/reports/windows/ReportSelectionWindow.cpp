#include "reports/windows/ReportSelectionWindow.h"

#include "core/Module1.h"
#include "core/storage/Text.h"
#include "platform/MessageBox.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTracker.h"
#include "reports/engine/Print.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QLabel>

namespace reports {

namespace {
const QColor kLightGrey(224, 224, 224);
const QColor kPeach(255, 224, 192);
const QColor kOrange(255, 128, 0);
// The .ui files take whole points only.
constexpr double kCaptionPoints = 9.75;
// The first two years offered by the monthly windows; later years follow up to now.
constexpr int kFirstYear = 2007;
constexpr int kLastFixedYear = 2008;

void setPoints(QWidget *widget)
{
    QFont font = widget->font();
    font.setPointSizeF(kCaptionPoints);
    widget->setFont(font);
}
} // namespace

ReportSelectionWindow::ReportSelectionWindow(QWidget *parent) : QWidget(parent) {}

void ReportSelectionWindow::setUpSelection(SelectionSetup setup)
{
    m_setup = std::move(setup);
    setObjectName(m_setup.name);
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_setup.kind == SelectionSetup::Kind::Number) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        setFixedSize(size());
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }

    QPalette window = palette();
    window.setColor(QPalette::Window, m_setup.peach ? kPeach : kLightGrey);
    setPalette(window);
    setAutoFillBackground(true);
    if (m_setup.peach) {
        QPalette button = m_setup.Command1->palette();
        button.setColor(QPalette::Button, kOrange);
        m_setup.Command1->setPalette(button);
    }
    for (QLabel *label : std::as_const(m_setup.labels))
        setPoints(label);
    setPoints(m_setup.Command1);

    for (QComboBox *pick : std::as_const(m_setup.picks)) {
        if (pick->isEditable()) {
            // A typed number goes to the report as typed: nothing is added to the list
            // and nothing completes it.
            pick->setInsertPolicy(QComboBox::NoInsert);
            pick->setCompleter(nullptr);
        }
        // The entries of the .ui choose their first one: nothing is chosen at first.
        pick->setCurrentIndex(-1);
    }

    connect(m_setup.Command1, &QAbstractButton::clicked, this,
            &ReportSelectionWindow::Command1_Click);
    platform::WindowTracker::track(this);
    platform::centreOnScreen(this);
}

void ReportSelectionWindow::setUpMonthly(const QString &name, QComboBox *month, QComboBox *year,
                                         const QList<QLabel *> &labels, QAbstractButton *command,
                                         const ReportLayout &layout)
{
    fillYears(year);
    SelectionSetup setup;
    setup.kind = SelectionSetup::Kind::Monthly;
    setup.name = name;
    setup.picks = {month, year};
    setup.labels = labels;
    setup.Command1 = command;
    setup.message = QStringLiteral("Select year and Month");
    setup.layout = layout;
    setup.values = [month, year] { return monthAndYear(month, year); };
    setUpSelection(std::move(setup));
}

void ReportSelectionWindow::fillCombo(QComboBox *list, const QString &statement, const QString &key)
{
    QStringList values;
    core::runDb([&] {
        core::Query query(core::Conn(), statement + QStringLiteral(" order by ") + key);
        while (query.next())
            values << query.text(0);
    });
    list->clear();
    list->addItems(values);
    list->setCurrentIndex(-1);
}

void ReportSelectionWindow::fillYears(QComboBox *list)
{
    const int lastYear = std::max(kLastFixedYear, QDate::currentDate().year());
    list->clear();
    for (int year = kFirstYear; year <= lastYear; ++year)
        list->addItem(QString::number(year));
    list->setCurrentIndex(-1);
}

QStringList ReportSelectionWindow::monthAndYear(const QComboBox *month, const QComboBox *year)
{
    // The month goes by its place in the list, never by its name: the names are
    // abbreviated unevenly ("Jan", "April").
    return {QString::number(month->currentIndex() + 1), year->currentText()};
}

bool ReportSelectionWindow::choicesMissing() const
{
    for (const QComboBox *pick : m_setup.picks)
        if (core::trimBlanks(pick->currentText()).isEmpty())
            return true;
    return false;
}

void ReportSelectionWindow::Command1_Click()
{
    if (choicesMissing()) {
        platform::msgBox(m_setup.message);
        return;
    }
    QStringList values;
    if (m_setup.values) {
        values = m_setup.values();
    } else {
        for (const QComboBox *pick : std::as_const(m_setup.picks))
            values << pick->currentText();
    }
    // A failed print has shown its message already; the window stays as it is.
    if (!printReport(m_setup.layout, values))
        return;
    if (m_setup.kind == SelectionSetup::Kind::Number) {
        platform::WindowTracker::closeWindow(this);
    } else {
        // This window closes with the others, a moment later: nothing of it is touched
        // after this call.
        core::UnloadForms();
    }
}

} // namespace reports
