#pragma once

#include "Doubles.h"
#include "ScriptedPrompter.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace ves::test {

// Base fixture for window tests on the offscreen platform: a fresh temporary working folder
// (the data files live there), the scripted prompter, and doubles for every other service.
// TearDown() fails the test for scripted prompts that were never shown and closes all files.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The control or menu action named `name` inside `root`; fails the test when there is none.
    template <class T>
    static T* child(QWidget* root, const QString& name)
    {
        T* found = root->findChild<T*>(name);
        if (!found)
            ADD_FAILURE() << "No " << T::staticMetaObject.className() << " named " << name.toStdString();
        return found;
    }

    // Clicks the control named `name`: a button is clicked, any other widget (a label that
    // reacts to clicks) gets a left mouse press and release.
    static void click(QWidget* root, const QString& name);
    // Triggers the menu item (QAction) named `name`.
    static void triggerMenu(QWidget* root, const QString& name);
    // Types text into a line edit or the edit field of an editable combo box, one key at a time.
    static void typeInto(QWidget* root, const QString& name, const QString& text);
    static QString textOf(QWidget* root, const QString& name);

    QString path(const QString& fileName) const { return m_dir.filePath(fileName); }
    QByteArray fileBytes(const QString& fileName) const;
    void writeFile(const QString& fileName, const QByteArray& bytes) const;

    ScriptedPrompter prompter;
    MemoryClipboard clipboard;
    RecordingPrinter printer;
    AbsentSerialPort serialPort;
    MemorySettings settings;
    FakeHelpViewer helpViewer;
    FakeClock clock;
    RecordingPhoneHandover phoneHandover;
    ScriptedFileChooser fileChooser;
    RecordingNotifier notifier;
    Platform platform{prompter,   clipboard, printer,       serialPort,  settings,
                      helpViewer, clock,     phoneHandover, fileChooser, notifier};

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

} // namespace ves::test
