#include "shell/widgets/PictureButtons.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace ves {

namespace {

// Stand-in picture while a command has no drawing of its own: a tile with its first letter.
QIcon letterTile(const QString& word)
{
    QPixmap tile(32, 32);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2f, 0x6f, 0x9f));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(tile.rect(), Qt::AlignCenter, word.left(1));
    painter.end();
    return QIcon(tile);
}

} // namespace

void setUpPictureButton(QAbstractButton& button, const QString& word)
{
    // The drawing is named after the English word; the user reads the word in his language.
    const QString drawing = QStringLiteral(":/icons/tool-%1.svg").arg(word.toLower().remove(u' '));
    const QString shown = QCoreApplication::translate("Vesmarin", word.toUtf8().constData());
    button.setIcon(QFile::exists(drawing) ? QIcon(drawing) : letterTile(shown));
    button.setIconSize(QSize(32, 32));
    button.setToolTip(shown);
    button.setAccessibleName(shown);
}

} // namespace ves
