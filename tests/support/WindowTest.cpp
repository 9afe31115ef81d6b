/*
 * Helpers for the window-test fixture. SetUp makes a fresh temporary folder the working folder.
 * TearDown checks the prompter's script, closes files and returns to the previous folder. The
 * static helpers find a named child of a window and drive it as a user would; a missing name is
 * reported through child() instead of crashing. fileBytes and writeFile read and write files
 * inside the temporary folder.
 */
#include "WindowTest.h"

#include "store/RecordFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace ves::test {

void WindowTest::SetUp()
{
    // If the temporary folder could not be created, SetUp stops here, before the working folder
    // changes.
    ASSERT_TRUE(m_dir.isValid());
    m_previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
}

void WindowTest::TearDown()
{
    prompter.verifyDone();
    closeAllFiles();
    // Going back to the earlier folder keeps later tests out of a folder that QTemporaryDir
    // removes when the fixture is destroyed.
    QDir::setCurrent(m_previousDir);
}

void WindowTest::click(QWidget* root, const QString& name)
{
    QWidget* widget = child<QWidget>(root, name);
    // child() has already reported the missing name, so there is nothing left to do.
    if (!widget)
        return;
    // A disabled button fails the expectation, but click() is still called.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_TRUE(button->isEnabled()) << name.toStdString() << " is disabled";
        button->click();
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::triggerMenu(QWidget* root, const QString& name)
{
    QAction* action = root->findChild<QAction*>(name);
    if (!action) {
        ADD_FAILURE() << "No menu item named " << name.toStdString();
        return;
    }
    EXPECT_TRUE(action->isEnabled()) << name.toStdString() << " is disabled";
    action->trigger();
}

void WindowTest::typeInto(QWidget* root, const QString& name, const QString& text)
{
    QWidget* widget = child<QWidget>(root, name);
    if (!widget)
        return;
    // For a combo box the keys go to its line edit, which is null when the combo is not editable.
    // That case fails on the next check.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit();
    if (!widget) {
        ADD_FAILURE() << name.toStdString() << " takes no typing";
        return;
    }
    widget->setFocus();
    QTest::keyClicks(widget, text);
}

QString WindowTest::textOf(QWidget* root, const QString& name)
{
    QWidget* widget = child<QWidget>(root, name);
    if (!widget)
        return {};
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    // Any other widget falls back to its "text" property, which reads as empty when the widget has
    // none.
    return widget->property("text").toString();
}

QByteArray WindowTest::fileBytes(const QString& fileName) const
{
    QFile file(path(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WindowTest::writeFile(const QString& fileName, const QByteArray& bytes) const
{
    QFile file(path(fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Comparing the written count with the size fails the test on a short write.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace ves::test
