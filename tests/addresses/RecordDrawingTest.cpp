// The record boxes and the scroll bar are drawn the cheap way (a frame copied, a scroll bar in
// bands); each must come out pixel for pixel as the application's style draws it.
#include "AddressRecordsTest.h"
#include "Drawings.h"
#include "shell/widgets/RecordScrollBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace ves::test {
namespace {

class RecordDrawingTest : public AddressRecordsTest {
protected:
    // Each part as drawn now, against the same part drawn by a plain copy of the application's style.
    void expectDrawnAsTheStyleDraws(const char* when)
    {
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
        ASSERT_TRUE(plain);
        for (const char* name :
             {"nameEdit", "addressEdit", "cityStateZipEdit", "countryOtherEdit", "recordScrollBar"}) {
            QWidget* part = child<QWidget>(w(), QString::fromLatin1(name));
            SCOPED_TRACE(testing::Message() << when << ": " << name << " " << part->width() << "x" << part->height());
            ASSERT_GT(part->width(), 150);
            EXPECT_EQ(differencesFromStyle(*part, *plain), "");
        }
    }
};

// Idle, viewing the first, the middle and the last record, the boxes disabled and read-only
// (a state the copy of the frame was not made for), and a box given another background.
TEST_F(RecordDrawingTest, BoxesAndScrollBarLookAsTheStyleDrawsThem)
{
    seed({{.name = QStringLiteral("Ann Archer"),
           .phone = QStringLiteral("555-0101"),
           .address = QStringLiteral("1 Elm St")},
          {.name = QStringLiteral("Bob Baker"), .phone = QStringLiteral("555-0102")},
          {.name = QStringLiteral("Cy Cooper"),
           .phone = QStringLiteral("555-0103"),
           .city = QStringLiteral("Springfield")}});
    openWindow();
    window->resize(733, window->height()); // not a whole number of bands
    QApplication::processEvents();
    expectDrawnAsTheStyleDraws("idle");

    view();
    expectDrawnAsTheStyleDraws("viewing the last");
    moveTo(2);
    expectDrawnAsTheStyleDraws("viewing the middle");
    moveTo(1);
    expectDrawnAsTheStyleDraws("viewing the first");

    for (QLineEdit* box : w()->findChildren<QLineEdit*>())
        box->setReadOnly(true);
    expectDrawnAsTheStyleDraws("read-only");
    window->centralWidget()->setEnabled(false);
    expectDrawnAsTheStyleDraws("disabled");
    window->centralWidget()->setEnabled(true);

    QLineEdit* name = child<QLineEdit>(w(), QStringLiteral("nameEdit"));
    QPalette yellow = name->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    name->setPalette(yellow);
    expectDrawnAsTheStyleDraws("another background");
}

// The scroll bar alone, as long lists place it: the slider short, at either end and between,
// next to an arrow, and the bar disabled; on devices of one, one and a half and two pixels a
// point.
TEST(RecordScrollBarDrawing, LooksAsTheStyleDrawsIt)
{
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_TRUE(plain);
    QScrollBar bar(Qt::Horizontal);
    RecordScrollBar record(bar, [](int) {});
    bar.resize(733, bar.sizeHint().height());
    bar.show();

    struct Place {
        int minimum, maximum, value;
        bool enabled;
    };
    const Place places[] = {{0, 0, 0, true},         {1, 1, 1, true},         {1, 3, 2, true},
                            {1, 32767, 1, true},     {1, 32767, 2, true},     {1, 32767, 16000, true},
                            {1, 32767, 32767, true}, {1, 32767, 32766, true}, {1, 32767, 9000, false}};
    for (const Place& p : places) {
        SCOPED_TRACE(testing::Message() << p.minimum << ".." << p.maximum << " at " << p.value << ", enabled "
                                        << p.enabled);
        record.place(p.minimum, p.maximum, p.value);
        bar.setEnabled(p.enabled);
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << "pixel ratio " << ratio);
            EXPECT_EQ(differencesFromStyle(bar, *plain, ratio), "");
        }
    }
}

} // namespace
} // namespace ves::test
