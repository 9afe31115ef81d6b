// The program in German, as a user with LANG=de_DE.UTF-8 sees it: the windows, their menus, a
// message box the program writes, and Qt's own buttons.
#include "WindowTest.h"
#include "shell/ActivationTracker.h"
#include "shell/MainWindow.h"
#include "shell/Translations.h"
#include "shell/WindowRegistry.h"
#include "users/UsersBookWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace ves::test {
namespace {

class GermanWindowsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
    }
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        WindowTest::TearDown();
    }
    static QStringList menuTitles(QWidget* window)
    {
        QStringList titles;
        for (QAction* action : window->findChild<QMenuBar*>()->actions())
            titles << action->text();
        return titles;
    }
};

TEST_F(GermanWindowsTest, MainWindowSpeaksGerman)
{
    ActivationTracker tracker;
    WindowRegistry registry(tracker);
    MainWindow main(platform, registry);
    main.load();
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vesmarin/Scribbet"));   // the program's name stays
    EXPECT_EQ(menuTitles(&main), (QStringList{"&Datei", "&Hilfe"}));
    EXPECT_EQ(textOf(&main, "dialerButton"), QStringLiteral("&Telefonwähler"));
    EXPECT_EQ(child<QAction>(&main, "backUpAction")->text(), QStringLiteral("Alle Datendateien &sichern"));

    prompter.expectMessage(QStringLiteral("Vesmarin wird beendet! Möchten Sie das Programm wirklich beenden?"),
                           QStringLiteral("Beenden"), Buttons::OkCancel, Icon::None, Answer::Cancel);
    click(&main, "exitButton");
}

TEST_F(GermanWindowsTest, UsersBookSpeaksGerman)
{
    UsersBookWindow book(platform);
    EXPECT_EQ(book.windowTitle(), QStringLiteral("Benutzerverzeichnis"));
    EXPECT_EQ(textOf(&book, "makeOrSaveButton"), QStringLiteral("Neuen Benutzer anlegen"));
    EXPECT_EQ(textOf(&book, "viewOrStopButton"), QStringLiteral("Benutzereinträge ansehen"));
    EXPECT_EQ(textOf(&book, "nameCaption"), QStringLiteral("Benutzername:"));
}

TEST_F(GermanWindowsTest, QtsOwnButtonsSpeakGerman)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

} // namespace
} // namespace ves::test
