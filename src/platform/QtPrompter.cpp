#include "platform/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace ves {

namespace {

QPointer<QWidget> boxOwner; // set by a BoxOwner

QWidget* boxParent()
{
    return boxOwner ? boxOwner.data() : QApplication::activeWindow();
}

QString titleOrDefault(const QString& title)
{
    return title.isEmpty() ? ApplicationTitle : title;
}

// Texts use CR LF pairs for line breaks; a label breaks at LF alone.
QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// A message box fixes its width when shown, from what its layout needs: a strut in the layout
// makes that the width of the whole title, and the text label is as wide as its widest line.
void fitWidth(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // A message box breaks a line that is wider than about half the screen; a text label as wide
    // as its widest line keeps each line whole, up to nearly the screen's width.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(label->font());
        int widest = 0;
        for (const QString& line : box.text().split(u'\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const QScreen* screen = boxParent() ? boxParent()->screen() : QGuiApplication::primaryScreen();
        const int room = screen ? screen->availableGeometry().width() * 4 / 5 : widest;
        label->setMinimumWidth(std::min(widest + 1, room));
    }
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(boxWidthForTitle(box.windowTitle()) - margins.left() - margins.right(), 0,
                                  QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// An input box lays itself out only when shown, round its prompt line: the prompt line is made
// as wide as the title needs, less the box's margins.
void fitTitle(QInputDialog& box, QLabel& prompt)
{
    const QStyle* style = box.style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box)
        + style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &box);
    prompt.setMinimumWidth(boxWidthForTitle(box.windowTitle()) - margins);
}

struct ButtonSet {
    QMessageBox::StandardButtons shown;
    QMessageBox::StandardButton escape; // what closing the box means
};

ButtonSet buttonSetFor(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {QMessageBox::Ok, QMessageBox::Ok};
    case Buttons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

Answer answerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

QString askForText(const QString& prompt, const QString& title, const QString& defaultText,
                   QLineEdit::EchoMode echoMode)
{
    QInputDialog dialog(boxParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(displayText(prompt));
    // The prompt is plain text; a name that looks like markup must show as typed.
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        fitTitle(dialog, *label);
    }
    dialog.setTextEchoMode(echoMode);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace

BoxOwner::BoxOwner(QWidget& window)
    : m_previous(boxOwner)
{
    boxOwner = &window;
}

BoxOwner::~BoxOwner()
{
    boxOwner = m_previous;
}

int boxWidthForTitle(const QString& title)
{
    // Window managers draw titles bold, some larger than the application's own text.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setPointSizeF(std::max(font.pointSizeF(), QApplication::font().pointSizeF()));
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The frame's icon and its minimise, maximise and close buttons, each about as wide as the
    // title bar is high, and the gaps between them and the title.
    const int barHeight = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 5 * barHeight;
}

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    const ButtonSet set = buttonSetFor(buttons);
    QMessageBox box(boxParent());
    box.setWindowTitle(titleOrDefault(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(set.shown);
    box.setEscapeButton(set.escape);
    fitWidth(box);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return answerFor(clicked ? box.standardButton(clicked) : set.escape);
}

QString QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    return askForText(prompt, title, defaultText, QLineEdit::Normal);
}

QString QtPrompter::hiddenInput(const QString& prompt, const QString& title)
{
    return askForText(prompt, title, {}, QLineEdit::Password);
}

void QtPrompter::beep()
{
    QApplication::beep();
}

} // namespace ves
