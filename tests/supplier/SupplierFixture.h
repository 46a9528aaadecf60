#pragma once

// Shared set-up of the supplier order and invoice window tests: a fresh database with
// suppliers and raw materials, stored orders and invoices, the window opened from the
// menu, and the user's ways of adding lines.
#include "core/storage/Database.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"
#include "reports/engine/ReportPreview.h"
#include "support/DocumentWindowTest.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace testing {

inline const QString kNoLine =
    QStringLiteral("Please enter atleast one item in Grid to continue!!!");

// A stored line: raw material, quantity, rate.
struct StoredLine {
    int ingredient;
    double quantity;
    double rate;
};

class SupplierFixture : public DocumentFixture
{
public:
    using DocumentFixture::DocumentFixture;

    // A fresh program folder; suppliers 3 Mehta, 5 Kumar, 8 Mehta (stored out of key
    // order, listed by key, so that no supplier's number is its place in the list plus
    // one); raw materials
    // 1 Rice, 2 Dal, 3 "rice", 4 "Oil " (stored with a blank).
    void start()
    {
        f = std::make_unique<WindowFixture>();
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO Supplier (SupplierId, Name) VALUES (8,'Mehta'),(3,'Mehta'),(5,'Kumar')");
        db.execute("INSERT INTO RawMaterial VALUES (1,'Rice'),(2,'Dal'),(3,'rice'),(4,'Oil ')");
    }

    void addOrder(int number, int supplier, const QList<StoredLine> &lines, double amount,
                  bool invoiced = false, const char *date = "2024-03-01 10:15:30")
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO SupplierOrder VALUES (?, ?, ?, ?, ?)",
                   {number, supplier, QString::fromLatin1(date), amount, invoiced ? 1 : 0});
        for (const StoredLine &line : lines)
            db.execute("INSERT INTO SupplierOrderChild VALUES (?, ?, ?, ?)",
                       {number, line.quantity, line.rate, line.ingredient});
    }
    void addInvoice(int number, int order, int supplier, const QList<StoredLine> &lines,
                    double amount, const char *date = "2024-04-02 11:12:13")
    {
        core::Db &db = f->folder.db();
        db.execute("INSERT INTO SuppInvoice VALUES (?, ?, ?, ?, ?)",
                   {number, order, supplier, QString::fromLatin1(date), amount});
        for (const StoredLine &line : lines)
            db.execute("INSERT INTO SuppInvOrdChild VALUES (?, ?, ?, ?)",
                       {number, line.quantity, line.rate, line.ingredient});
    }
    // A trigger that refuses the second line written to a lines table.
    void refuseSecondLine(const char *table)
    {
        f->folder.db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                              "WHEN (SELECT count(*) FROM %1) >= 1 BEGIN "
                                              "SELECT RAISE(ABORT, 'line refused'); END")
                                   .arg(QLatin1String(table))
                                   .toUtf8()
                                   .constData());
    }

    // Picks the raw material at `row`, types the quantity and the rate and presses
    // Add Ingredient.
    void addLine(int row, const QString &quantity, const QString &rate)
    {
        f->clickRow("LstIngredientName", row);
        f->type("TxtQuantityOrdered", quantity);
        f->type("TxtRate", rate);
        f->click("CmdAddIgr");
    }
    // A key pressed where the user's keys arrive, once the pending focus moves are done.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowActive(f->main.window()));
        QWidget *target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    // The keyboard's way to a line: Tab from the focus into the raw materials (the
    // highlighted first row stays), Tab, the quantity, Tab, the rate, Tab. Returns the
    // control that has the focus then.
    QString tabToLine(const QString &quantity, const QString &rate)
    {
        for (int presses = 0; f->focused() != QLatin1String("LstIngredientName"); ++presses) {
            if (presses == 30)
                return QStringLiteral("no way into LstIngredientName");
            press(Qt::Key_Tab);
        }
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), quantity);
        press(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), rate);
        press(Qt::Key_Tab);
        return f->focused();
    }
    // Puts the focus in a box, selects its text and types over it.
    void retype(const QString &box, const QString &text)
    {
        QWidget *control = f->control(box);
        control->setFocus(Qt::OtherFocusReason);
        if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
};

} // namespace testing
