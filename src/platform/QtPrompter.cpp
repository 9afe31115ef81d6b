#include "platform/QtPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace ves {

namespace {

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
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOrDefault(title));
    dialog.setLabelText(displayText(prompt));
    // The prompt is plain text; a name that looks like markup must show as typed.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextEchoMode(echoMode);
    dialog.setTextValue(defaultText);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

} // namespace

Answer QtPrompter::message(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    const ButtonSet set = buttonSetFor(buttons);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOrDefault(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(set.shown);
    box.setEscapeButton(set.escape);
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
