// The looks a window gets before it is first shown: buttons of one row or column share
// one width, and short boxes are sized to their limit, beside their labels.
#include "platform/Looks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestLooks : public QObject
{
    Q_OBJECT
private slots:
    void buttonsShareOneWidthAndShortBoxesFitTheirLimit_data()
    {
        QTest::addColumn<bool>("spacerBetween"); // a fixed gap between the two boxes
        QTest::newRow("boxes side by side") << false;
        QTest::newRow("a fixed gap between") << true;
    }
    void buttonsShareOneWidthAndShortBoxesFitTheirLimit()
    {
        QFETCH(bool, spacerBetween);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *boxes = new QHBoxLayout;
        auto *nameLabel = new QLabel("Type Of Work", &window);
        auto *name = new QLineEdit(&window);
        name->setMaxLength(45);
        auto *wageLabel = new QLabel("Pay Per Day", &window);
        auto *wage = new QLineEdit(&window);
        wage->setMaxLength(4);
        wage->setAlignment(Qt::AlignRight);
        boxes->addWidget(nameLabel);
        boxes->addWidget(name);
        if (spacerBetween)
            boxes->addSpacing(30);
        boxes->addWidget(wageLabel);
        boxes->addWidget(wage);
        column->addLayout(boxes);
        auto *buttons = new QHBoxLayout;
        QList<QPushButton *> pressed;
        for (const char *caption : {"&Add", "&Save", "A much longer caption", "&Delete"}) {
            pressed << new QPushButton(QString::fromLatin1(caption), &window);
            buttons->addWidget(pressed.last());
        }
        column->addLayout(buttons);
        window.resize(1200, 200);

        platform::tidyLooks(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (QPushButton *button : pressed)
            QCOMPARE(button->width(), pressed.last()->width());
        QVERIFY(pressed.first()->width() >= pressed.at(2)->sizeHint().width());
        QVERIFY(pressed.first()->width() < 400); // not stretched across the row
        QVERIFY(wage->width() < 100);
        QVERIFY(wage->width() >= wage->fontMetrics().horizontalAdvance("0000"));
        QVERIFY(name->width() > 300); // a long limit keeps the room
        // The short box stays beside its label.
        QVERIFY(wage->x() - (wageLabel->x() + wageLabel->width()) < 20);
    }
};

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
