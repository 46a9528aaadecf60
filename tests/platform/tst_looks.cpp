// The looks a window gets before it is first shown: buttons of one row or column share
// one width, and short boxes are sized to their limit, beside their labels.
#include "platform/PanelCache.h"
#include "platform/Looks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestLooks : public QObject
{
    Q_OBJECT
    QString m_styleName; // the application's style before the program's is set
private slots:
    void initTestCase() { m_styleName = QApplication::style()->name(); }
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

    // Text-box panels drawn from the program's copies give the pixels the style itself
    // draws: wide and narrow boxes, enabled, disabled and focused, at an offset in the
    // window, drawn a first time (the copy made) and again (the copy reused).
    void boxFramesLookAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("state");
        const int enabled = int(QStyle::State_Enabled);
        QTest::newRow("wide, enabled") << 891 << enabled;
        QTest::newRow("wide, disabled") << 891 << int(QStyle::State_None);
        QTest::newRow("wide, focused") << 640 << (enabled | int(QStyle::State_HasFocus));
        QTest::newRow("just wide enough") << 200 << enabled;
        QTest::newRow("narrow") << 120 << (enabled | int(QStyle::State_HasFocus));
    }
    void boxFramesLookAsTheStyleDrawsThem()
    {
        QFETCH(int, width);
        QFETCH(int, state);
        std::unique_ptr<QStyle> plain(QStyleFactory::create(m_styleName));
        QVERIFY(plain);
        platform::installPanelCache();
        auto *cached = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(cached);
        QCOMPARE(cached->baseStyle()->name(), m_styleName);
        const auto draw = [&](QStyle *style, const QWidget *widget) {
            QImage image(width + 40, 50, QImage::Format_ARGB32_Premultiplied);
            image.fill(QApplication::palette().color(QPalette::Window));
            QPainter painter(&image);
            QStyleOptionFrame frame;
            frame.rect = QRect(13, 7, width, 22);
            frame.state = QStyle::State(state);
            frame.palette = QApplication::palette();
            frame.lineWidth = 1;
            style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, widget);
            return image;
        };
        const QImage expected = draw(plain.get(), nullptr);
        QCOMPARE(draw(cached, nullptr), expected);
        QCOMPARE(draw(cached, nullptr), expected);
    }
};

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
