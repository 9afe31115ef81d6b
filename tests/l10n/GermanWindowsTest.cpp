// The program in German, as a user with LANG=de_DE.UTF-8 sees it: the windows, their menus, a
// message box the program writes, and Qt's own buttons.
#include "WindowTest.h"
#include "addresses/ContactColumnsDialog.h"
#include "contacts/CsvContacts.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"
#include "shell/settings/Translations.h"
#include "store/RecordFile.h"
#include "syncui/SyncCommand.h"
#include "users/UsersBookWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

namespace ves::test {
namespace {

// Installs the German translations on top of WindowTest's setup and removes them again in
// TearDown. Later tests in the same process then read the English texts again.
class GermanWindowsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // An assertion in SetUp stops the test at once if the German files cannot be installed.
        // Without it, every text would be compared against English.
        ASSERT_TRUE(installTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
    }
    void TearDown() override
    {
        // Only translators parented to the application are found, removed and deleted here.
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        WindowTest::TearDown();
    }
    // Reads the menu bar's top-level action texts in order, with their "&" marks. The window must
    // have a QMenuBar child, because findChild's result is used without a check.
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
    // The program's name is expected to stay the same in German.
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Vesmarin/Scribbet")); // the program's name stays
    EXPECT_EQ(menuTitles(&main), (QStringList{"&Datei", "&Hilfe"}));
    EXPECT_EQ(textOf(&main, "dialerButton"), QStringLiteral("&Telefonwähler"));
    EXPECT_EQ(child<QAction>(&main, "backUpAction")->text(), QStringLiteral("Alle Datendateien &sichern"));

    // Clicking the exit button must ask before quitting. The test checks the German question, its
    // title, the OkCancel buttons and no icon, and answers Cancel.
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

// The password questions of the users book put together a sentence from two texts.
TEST_F(GermanWindowsTest, UsersBookPasswordRefusalSpeaksGerman)
{
    // Ann's record is written to Book.dat first, so the book has one user with the password "pw".
    UserRecord ann;
    ann.Name = QStringLiteral("Ann");
    ann.Telephone = QStringLiteral("1");
    ann.Password = QStringLiteral("pw");
    writeFile(QStringLiteral("Book.dat"), encodeRecord(ann));
    UsersBookWindow book(platform);
    book.load();
    book.show();
    click(&book, "viewOrStopButton");
    // Deleting asks for Ann's password, and the wrong answer "PW" must be refused with the German
    // message. The file must then still hold her record byte for byte.
    prompter.expectHiddenInput(QStringLiteral("Kennwort eingeben für 'Ann'"), ApplicationTitle, QStringLiteral("PW"));
    prompter.expectMessage(QStringLiteral("Ungültiges Kennwort; der Benutzer wurde nicht gelöscht"));
    click(&book, "deleteButton");
    prompter.verifyDone();
    EXPECT_EQ(fileBytes(QStringLiteral("Book.dat")), encodeRecord(ann));
}

// Texts kept in constants made before main() installs the translations, and the texts the sync
// and the contacts import put together while they run.
TEST_F(GermanWindowsTest, ConstantsSyncSummaryAndColumnStepSpeakGerman)
{
    // This constant must read as German, although it was made before main() installed the
    // translations.
    EXPECT_EQ(QString(SyncTitle), QStringLiteral("Synchronisieren"));

    // With sent set to 2 and one conflict named "x", the expected text has one count per CR LF
    // line. Received and deleted show 0, and the conflict's name is indented four spaces under the
    // line that counts it.
    sync::SyncSummary summary;
    summary.sent = 2;
    summary.conflicts << QStringLiteral("x");
    EXPECT_EQ(syncSummaryText(summary),
              QStringLiteral("Die Synchronisation ist abgeschlossen.\r\nGesendet: 2\r\n"
                             "Empfangen: 0\r\nGelöscht: 0\r\n"
                             "Auf beiden Seiten geändert, beide Fassungen behalten: 1\r\n    x"));

    const QStringList header{QStringLiteral("Spalte A"), QStringLiteral("Spalte B")};
    // Two unrecognised headings make the dialog ask about the columns. The test reads its title,
    // the start of its explanation text and the first column box's choices, where item 0 is the
    // not-imported choice and item 2 is the first name.
    ContactColumnsDialog dialog(nullptr, header, {}, contacts::recognisedColumns(header));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kontakte importieren: Spalten"));
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("columnsText"))
                    ->text()
                    .startsWith(QStringLiteral("Das Programm versteht die Kopfzeile dieser Datei nicht")));
    auto* choice = dialog.findChild<QComboBox*>(QStringLiteral("column0"));
    EXPECT_EQ(choice->itemText(0), QStringLiteral("(nicht importiert)"));
    EXPECT_EQ(choice->itemText(2), QStringLiteral("Vorname"));
}

// Standard buttons take their texts from Qt itself, so this shows the installed translations cover
// Qt's own texts as well as the program's.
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
