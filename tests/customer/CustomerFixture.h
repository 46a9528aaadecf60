#pragma once

// Shared set-up of the customer order and invoice window tests: a fresh database with
// customers, categories and menu items, the window opened from the menu, and the
// user's ways of choosing entries.
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "reports/engine/ReportPreview.h"
#include "support/DocumentWindowTest.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>

#include <memory>

namespace testing {

class CustomerFixture : public DocumentFixture
{
public:
    using DocumentFixture::DocumentFixture;

    // Customers 3 Asha, 5 Ravi, 8 Asha (stored out of key order, listed by key, so that
    // no customer's number is its place in the list plus one); categories Starters, Sweets, Empty; items
    // Soup 250, Tikka 120, "Vada " 80 (stored with a blank) in Starters, Halwa 50 and
    // HALWA 60 in Sweets.
    void seed()
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (8,'Asha'),(3,'Asha'),(5,'Ravi')");
        db.execute("INSERT INTO MenuCategory VALUES (1,'Starters'),(2,'Sweets'),(3,'Empty')");
        db.execute("INSERT INTO Menu VALUES (10,'Soup',250,1),(11,'Tikka',120,1),(12,'Vada ',80,1),"
                   "(20,'Halwa',50,2),(21,'HALWA',60,2)");
    }
    // An order with its lines, as the order window stores one.
    void addOrder(int number, int customer, const QList<int> &items, double perPlate = 370,
                  bool invoiced = false)
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO CustOrder VALUES (?, ?, '5 Hill Road', ?, 50, 80, "
                   "'2024-03-01 10:15:30', '2024-03-09 18:45:10', ?)",
                   {number, customer, perPlate, invoiced ? 1 : 0});
        for (int item : items)
            db.execute("INSERT INTO CustOrderChild VALUES (?, ?)", {number, item});
    }

    // An invoice with its lines, as the invoice window stores one: 150 per plate, 80
    // and 100 people.
    void addInvoice(int number, int order, int customer, const QList<int> &items)
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO CustInvoice VALUES (?, ?, ?, '9 Bay Road', '2024-04-02 11:12:13', "
                   "'2024-04-10 20:00:05', 150, 80, 100, 12000, 15000)",
                   {number, order, customer});
        for (int item : items)
            db.execute("INSERT INTO CustInvOrdChild VALUES (?, ?)", {number, item});
    }

    // A fresh program folder and main window; seed, then show().
    void start() { f = std::make_unique<WindowFixture>(); }

    // Chooses a category, picks its item row and presses Add Item.
    void addItem(const QString &categoryCombo, int category, int row)
    {
        choose(categoryCombo, category);
        f->clickRow("LstItemName", row);
        f->click("CmdAddItem");
    }
    // What the layout squeezes, or empty: the delivery address a few lines high, both
    // item lists taking the spare height, the drop-down lists wide enough for a name.
    QString squeezed(const QStringList &combos) const
    {
        QWidget *address = f->control("TxtDeliveryAddress");
        const int line = address->fontMetrics().lineSpacing();
        QStringList faults;
        if (address->height() > 8 * line)
            faults << QStringLiteral("address %1 high").arg(address->height());
        for (const char *list : {"LstItemName", "LstOrderChild"}) {
            const int height = f->control(QLatin1String(list))->height();
            if (height < 3 * address->height() || height < f->window()->height() / 3)
                faults << QStringLiteral("%1 %2 high").arg(QLatin1String(list)).arg(height);
        }
        for (const QString &combo : combos) {
            QWidget *box = f->control(combo);
            if (box->width() < box->fontMetrics().horizontalAdvance(QString(20, u'n')))
                faults << QStringLiteral("%1 %2 wide").arg(combo).arg(box->width());
        }
        return faults.join(QStringLiteral(", "));
    }
    QString label(const QString &name) const { return f->control<QLabel>(name)->text(); }

    // Types a long address into the delivery address box (enabled, as in Add) and says
    // what is wrong ("" when nothing is): it wraps at word boundaries to the box's width
    // and has a vertical scroll bar only.
    QString addressWrapFault()
    {
        auto *box = f->control<QPlainTextEdit>(QStringLiteral("TxtDeliveryAddress"));
        box->setFocus(Qt::OtherFocusReason);
        const QString address =
            QStringLiteral("12 Long Orchard Lane behind the Old Temple Tank near the Market");
        QTest::keyClicks(QApplication::focusWidget(), address);
        QApplication::processEvents();
        QStringList faults;
        if (box->toPlainText() != address)
            faults << QStringLiteral("typed %1").arg(box->toPlainText());
        if (box->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
            box->horizontalScrollBar()->maximum() != 0)
            faults << QStringLiteral("scrolls sideways");
        if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            faults << QStringLiteral("no vertical bar");
        const QTextLayout *layout = box->document()->firstBlock().layout();
        if (layout->lineCount() < 2)
            faults << QStringLiteral("one line");
        for (int i = 1; i < layout->lineCount(); ++i)
            if (address.at(layout->lineAt(i).textStart() - 1) != QLatin1Char(' '))
                faults << QStringLiteral("a word cut at %1").arg(layout->lineAt(i).textStart());
        return faults.join(QStringLiteral(", "));
    }
};

} // namespace testing
