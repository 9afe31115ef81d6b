// How the main window looks: its background is the designer's picture stretched over the whole
// window at any size, and the instructions are in bold dark blue as they always were.
#include "WindowTest.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace ves::test {
namespace {

// The picture the background was made from, as its designer drew it.
const QByteArray BackgroundPicture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="440" viewBox="0 0 640 440" preserveAspectRatio="none">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e7f0f8"/>
      <stop offset="1" stop-color="#f7f3e8"/>
    </linearGradient>
  </defs>
  <rect width="640" height="440" fill="url(#sky)"/>
  <circle cx="40" cy="400" r="140" fill="#2f6fb0" fill-opacity="0.07"/>
  <circle cx="610" cy="60" r="120" fill="#e0a030" fill-opacity="0.09"/>
  <circle cx="560" cy="420" r="90" fill="#1f9e89" fill-opacity="0.08"/>
  <circle cx="170" cy="40" r="70" fill="#d9594c" fill-opacity="0.06"/>
  <path d="M0 330 C160 290 300 370 460 330 S640 300 640 300 V440 H0 z" fill="#7a5ea8" fill-opacity="0.06"/>
</svg>)svg";

QImage pictureAt(const QSize& size)
{
    QBuffer file;
    file.setData(BackgroundPicture);
    QImageReader reader(&file, "svg");
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

class MainWindowLookTest : public WindowTest {
protected:
    ActivationTracker tracker;
    WindowRegistry registry{tracker};
};

TEST_F(MainWindowLookTest, BackgroundIsThePictureStretchedOverTheWholeWindow)
{
    MainWindow main(platform, registry);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget* area = main.centralWidget();
    ASSERT_NE(area, nullptr);
    // As it opens, and resized by the user to another shape.
    for (const QSize windowSize : {main.size(), QSize(1000, 520)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(windowSize.width()).arg(windowSize.height()).toStdString());
        main.resize(windowSize);
        QCoreApplication::processEvents();
        const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = pictureAt(area->size());
        ASSERT_EQ(shown.size(), picture.size());
        int compared = 0;
        int worst = 0;
        QPoint worstAt;
        for (int y = 0; y < shown.height(); y += 3) {
            for (int x = 0; x < shown.width(); x += 3) {
                if (area->childAt(x, y))
                    continue; // a control covers the background there
                ++compared;
                const int difference = channelDifference(shown.pixel(x, y), picture.pixel(x, y));
                if (difference > worst) {
                    worst = difference;
                    worstAt = QPoint(x, y);
                }
            }
        }
        EXPECT_GT(compared, shown.width() * shown.height() / 9 / 3);
        EXPECT_LE(worst, 2) << "at " << worstAt.x() << "," << worstAt.y();
    }
}

TEST_F(MainWindowLookTest, InstructionsAreInBoldDarkBlue)
{
    MainWindow main(platform, registry);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    auto* caption = child<QLabel>(&main, "instructionsCaption");
    ASSERT_NE(caption, nullptr);
    // The caption as it was first styled, drawn beside the window's at the same size.
    QLabel styled(caption->text());
    styled.setStyleSheet(QStringLiteral("font-weight: bold; color: #23374d;"));
    styled.setAlignment(caption->alignment());
    styled.setWordWrap(caption->wordWrap());
    styled.resize(caption->size());
    styled.ensurePolished();
    EXPECT_EQ(caption->font(), styled.font());
    const auto drawn = [](QWidget& label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(drawn(*caption), drawn(styled));
}

} // namespace
} // namespace ves::test
