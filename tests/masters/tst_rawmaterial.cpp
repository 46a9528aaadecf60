// The raw material window, opened through the main window's menu against a fresh database.
#include "platform/MessageBox.h"
#include "support/MasterWindowTest.h"

#include <QtTest>

using platform::MsgAnswer;

namespace {
const QStringList kMenu{QStringLiteral("&Master"), QStringLiteral("&RawMaterial")};
const QString kList = QStringLiteral("lstDetails");
const QString kSelect = QStringLiteral("Plz Select an Item From the List");
// Unlike the texts of the category and menu windows, this one says "Selected"; the inherited tests
// receive it through the constructor.
const QString kNoneToDelete = QStringLiteral("No Selected Records to delete");
// Reads the names untrimmed and in number order, so results can be compared row by row with the
// text that was typed.
const char *const kStored = "SELECT IngredientNo, Name FROM RawMaterial ORDER BY IngredientNo";
} // namespace

// Runs the shared master window tests against the raw material window and adds its own. Two things
// differ from the category window: the name box has no check on leaving, and supplier order and
// invoice lines are what can block a deletion.
class TestRawMaterial : public testing::MasterWindowTest
{
    Q_OBJECT
public:
    // The number box is named apart from the list of further boxes, which here holds the name box
    // alone.
    TestRawMaterial()
        : MasterWindowTest({kMenu, "RawMaterial", "IngredientNo", {"txtRWNo", {"txtRWName"}, kList},
                            kSelect, kNoneToDelete})
    {
    }

private:
    // Supplies the inherited tests with rows: addRow(2) stores the number 2 with the name "Item2".
    void addRow(int number) override { addRawMaterial(number, QStringLiteral("Item%1").arg(number)); }
    void addRawMaterial(int number, const QString &name)
    {
        f->folder.db().execute("INSERT INTO RawMaterial VALUES (?, ?)", {number, name});
    }
    // Looks in the database itself, so a test sees what was written and not merely what the list
    // shows.
    QList<QStringList> stored() { return testing::storedRows(f->folder.db(), kStored); }

private slots:
    void controls_data()
    {
        controlColumns();
        QTest::newRow("txtRWNo") << "txtRWNo" << "Ingredient No." << "Enter IngredientNo" << 32767;
        QTest::newRow("txtRWName") << "txtRWName" << "Item Description" << "Enter ItemName" << 15;
        // Add has an empty third text, unlike the other buttons, and the shortcut letter of Cancel
        // is its C.
        QTest::newRow("cmdAdd") << "cmdAdd" << "&Add" << "" << 0;
        QTest::newRow("CmdSave") << "CmdSave" << "&Save" << "Click to save" << 0;
        QTest::newRow("cmdUpdate") << "cmdUpdate" << "&Update" << "Click to Update" << 0;
        QTest::newRow("cmdCancel") << "cmdCancel" << "&Cancel" << "Click to Cancel" << 0;
        QTest::newRow("cmdDelete") << "cmdDelete" << "&Delete" << "Click to Delete" << 0;
    }
    void layout()
    {
        QVERIFY(open());
        // The last text has two blanks between its words and the one before it has one. Evening
        // them out would change what is expected.
        QCOMPARE(c->windowMismatch("FrmRawMaterialDet", "RawMaterial Details", "RawMaterial  Details"),
                 QString());
        // A frame at the top with the number left of the name; a frame below it with
        // the buttons in one row, Add to Delete; the list below.
        QCOMPARE(c->framesMismatch(Qt::Horizontal, ""), QString());
        QWidget *number = f->control("txtRWNo");
        QWidget *name = f->control("txtRWName");
        QCOMPARE(number->y(), name->y());
        QVERIFY(number->x() + number->width() <= name->x());
    }

    void opening()
    {
        // The larger number goes in first and its name has blanks on both sides, so the list must
        // sort by number and trim to match.
        addRawMaterial(9, "  Rice  ");
        addRawMaterial(3, "Dal");
        QVERIFY(open());
        QCOMPARE(c->listMismatch({"INGREDIENT NO.", "NAME"}, {{"3", "Dal"}, {"9", "Rice"}}), QString());
        QCOMPARE(c->modeTableMismatch(""), QString());
        f->clickRow(kList, 1);
        QCOMPARE(c->boxTexts(), QStringList({"9", "Rice"}));
        QCOMPARE(c->modeTableMismatch(""), QString());
        QVERIFY(f->responder.boxes().isEmpty());
    }

    void saveChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no number") << "" << "Dal" << kSelect << "CmdSave";
        // With both boxes empty the message is still the one about the number, which shows that
        // Save checks the number before the name.
        QTest::newRow("no number, no name") << "" << "" << kSelect << "CmdSave";
        QTest::newRow("no name") << "1" << "" << "Plz Enter Ingredient Name" << "txtRWName";
    }
    void saveChecks()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(open());
        f->click("cmdAdd");
        // Overwrites the number proposed by Add. No move of the focus is needed before Save,
        // because leaving the name box checks nothing.
        f->setText("txtRWNo", number);
        f->setText("txtRWName", name);
        QCOMPARE(c->pressSaveRefused(message, focus), QString());
        QVERIFY(stored().isEmpty());
    }

    // The name box checks nothing when it is left; a name of blanks is stored as typed.
    void nameLeftEmpty_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("kept");
        // The number of messages also selects the branch in the test: 1 means that Save refuses
        // and nothing is stored, 0 that the row is saved with the name in "kept".
        QTest::newRow("empty") << "" << 1 << "";
        QTest::newRow("blanks") << "   " << 0 << "   ";
    }
    void nameLeftEmpty()
    {
        QFETCH(QString, name);
        QFETCH(int, messages);
        QFETCH(QString, kept);
        QVERIFY(open());
        f->click("cmdAdd");
        f->type("txtRWName", name);
        f->tab();
        // Leaving the box must succeed for both an empty name and one of blanks.
        QVERIFY(f->focused() != QStringLiteral("txtRWName"));
        // Typing an empty text adds nothing: the case of three blanks still expects three blanks
        // in the table.
        f->type("txtRWName", QString());
        // The answer is set before the click, since the message box opens while the click is being
        // handled.
        if (messages)
            f->responder.expect(MsgAnswer::Ok);
        f->click("CmdSave");
        QCOMPARE(f->responder.boxes().size(), messages);
        if (messages) {
            QCOMPARE(f->responder.last().text, QStringLiteral("Plz Enter Ingredient Name"));
            QVERIFY(stored().isEmpty());
        } else {
            QCOMPARE(stored(), QList<QStringList>({{"1", kept}}));
            QCOMPARE(c->modeTableMismatch(""), QString());
        }
    }

    void addAndRename()
    {
        // The blanks around this name matter twice: the table keeps them while another row is
        // added, and the later edit starts from the trimmed "Oil".
        addRawMaterial(2, " Oil ");
        core::Db &db = f->folder.db();
        // Both lines refer to material 2 by number, one from a supplier order and one from a
        // supplier invoice, ready for the check after the rename.
        db.execute("INSERT INTO SupplierOrderChild (SuppOrderNo, IngredientNo) VALUES (1, 2)");
        db.execute("INSERT INTO SuppInvOrdChild (InvoiceNo, IngredientNo) VALUES (1, 2)");
        QVERIFY(open());
        f->click("cmdAdd");
        QCOMPARE(f->text("txtRWNo"), QStringLiteral("3"));
        f->type("txtRWName", "Ghee ");
        f->click("CmdSave");
        // Adding number 3 leaves the blanks of " Oil " alone, and "Ghee " keeps its own trailing
        // blank.
        QCOMPARE(stored(), QList<QStringList>({{"2", " Oil "}, {"3", "Ghee "}}));
        QCOMPARE(f->rows(kList), QList<QStringList>({{"2", "Oil"}, {"3", "Ghee"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());

        // The lines hold only the number, so they show the new name.
        f->clickRow(kList, 0);
        f->click("cmdUpdate");
        QCOMPARE(c->modeTableMismatch("UPDATE"), QString());
        QCOMPARE(f->focused(), QStringLiteral("txtRWName"));
        // The keys are added at the end of the text in the box. Starting from the trimmed "Oil"
        // this gives "OilSeed"; with the stored blanks it would be " Oil Seed".
        QTest::keyClicks(QApplication::focusWidget(), "Seed");
        f->click("CmdSave");
        QVERIFY(f->responder.boxes().isEmpty());
        QCOMPARE(stored().first(), QStringList({"2", "OilSeed"}));
        // UNION ALL keeps equal rows. A plain UNION would merge the two names into one row and
        // hide whether both lines were found.
        QCOMPARE(testing::storedRows(db, "SELECT r.Name FROM SupplierOrderChild l "
                                         "JOIN RawMaterial r ON r.IngredientNo = l.IngredientNo "
                                         "UNION ALL SELECT r.Name FROM SuppInvOrdChild l "
                                         "JOIN RawMaterial r ON r.IngredientNo = l.IngredientNo"),
                 QList<QStringList>({{"OilSeed"}, {"OilSeed"}}));
        QCOMPARE(c->modeTableMismatch(""), QString());
    }

    void deleting_data()
    {
        deletingColumns();
        // The first marker is the order's number and the second the material's, so arg(7).arg(1)
        // gives VALUES (7, 1): order 7 uses material 1.
        const QString orderLine =
            "INSERT INTO SupplierOrderChild (SuppOrderNo, IngredientNo) VALUES (%1, %2)";
        const QString invoiceLine =
            "INSERT INTO SuppInvOrdChild (InvoiceNo, IngredientNo) VALUES (%1, %2)";
        refused("on a supplier order line", {orderLine.arg(7).arg(1)});
        // There is no order line here, so the refusal has to come from the invoice lines.
        refused("only on a supplier invoice line", {invoiceLine.arg(8).arg(1)});
        refused("on both", {orderLine.arg(7).arg(1), invoiceLine.arg(8).arg(1)});
        // Lines of another raw material, in order and invoice 1, refuse nothing.
        allowed({orderLine.arg(1).arg(2), invoiceLine.arg(1).arg(2)});
    }

    void typing_data()
    {
        typingColumns();
        // The digit and the punctuation are dropped while letters and the blank stay, so "Ab1
        // c-d.'" becomes "Ab cd".
        QTest::newRow("digits and punctuation") << "txtRWName" << "Ab1 c-d.'" << "Ab cd";
    }
};

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRawMaterial)
#include "tst_rawmaterial.moc"
