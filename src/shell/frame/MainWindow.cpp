/*
 * Builds the start window from its designer form and connects each control. Five launcher pairs
 * show module windows through the registry. The quit button and quit item ask before emitting
 * endProgram. The help items show text boxes, the help viewer or the about box, and Back Up and
 * Restore call the shared file commands with this window's prompter. The central widget's paint
 * events pass through this window's event filter, which draws the kept background picture into the
 * region being repainted. endProgramNow closes the record files, hides every window and makes the
 * event loop return.
 */
#include "shell/frame/MainWindow.h"
#include "platform/TranslatedText.h"

#include "shell/frame/BackupRestore.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/frame/WindowRegistry.h"
#include "store/RecordFile.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace ves {

namespace {

// The help viewer is given this name both at load and again each time the help item is chosen.
const QString HelpFileName = QStringLiteral("Vesmarin.hlp");
const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Vesmarin Main Form Help"));

// The Help button's text.
const TranslatedText MainHelpText =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin",
                                     "The main form here is used to access the integrated modules of the program. "
                                     "To run a module (such as the Phone Dialer) either click the appropriate "
                                     "picture or the appropriate button.\r\n\r\n"
                                     "This main screen also allows the user to make "
                                     "a backup copy of all the data files, and if necessary, restore "
                                     "these backup files through the 'File' menu. Remember that the restored version "
                                     "will only be as current as the most recent backup.\r\n\r\n"
                                     "The separate modules are as follows:\r\n"
                                     "Phone Dialer: This dials a phone number taken from an existing list, or "
                                     "entered separately, and makes a log file of calls.\r\n"
                                     "Scribbet: A powerful memo/note system.\r\n"
                                     "Address/Phone Records: An address storage database. This provides numbers "
                                     "for the Phone Dialer and allows envelope printing.\r\n"
                                     "Phone Log: This displays a list of calls dialed by the 'Phone Dialer'.\r\n\r\n"
                                     "User Info: Displays the user info form.\r\n"
                                     "All modules have specific help. Win95/NT have a comprehensive help file which "
                                     "is duplicated in the 'Vesmarin.txt' file included with all versions."));

// The Basic Help menu item's text.
const TranslatedText BasicHelpText =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin",
                                     "The main form here is used to access the integrated modules of the program.  "
                                     "To run a module (such as the Phone Dialer) either click the appropriate "
                                     "picture or the appropriate button.\r\n\r\n"
                                     "This main screen also allows the user to make "
                                     "a backup copy of all the data files, and if necessary to restore "
                                     "these backup files.  Remember that the restored version "
                                     "will only be as current as the most recent backup.\r\n\r\n"
                                     "The separate modules are as follows:\r\n"
                                     "Phone Dialer: This dials a phone number taken from an existing list, or "
                                     "entered separately, and makes a log file of calls.\r\n"
                                     "Scribbet: A powerful memo/note system.\r\n"
                                     "Address Book:  An address storage database.  This provides numbers "
                                     "for the Phone Dialer and allows envelope printing.\r\n"
                                     "Phone Log:  This displays a list of calls dialed by the 'Phone Dialer'.\r\n"));

} // namespace

MainWindow::MainWindow(Platform& platform, WindowRegistry& registry, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_registry(registry)
{
    // Must run first: the palette change, the findChild lookups in connectLauncher and every
    // connect below use widgets that setupUi creates.
    m_ui->setupUi(this);
    // The instructions in dark blue (their font is bold). A palette, not a style sheet: a style
    // sheet would bring in the style sheet machinery for this one label.
    QPalette instructions = m_ui->instructionsCaption->palette();
    instructions.setColor(QPalette::WindowText, QColor(0x23, 0x37, 0x4d));
    m_ui->instructionsCaption->setPalette(instructions);

    // Each call pairs the picture button and the text button of one module. The names must match
    // object names in the form, because connectLauncher uses findChild's result without checking
    // it for null.
    connectLauncher("dialerPictureButton", "dialerButton", WindowId::Dialer);
    connectLauncher("addressesPictureButton", "addressesButton", WindowId::Addresses);
    connectLauncher("memosPictureButton", "memosButton", WindowId::Memos);
    connectLauncher("phoneLogPictureButton", "phoneLogButton", WindowId::PhoneLog);
    connectLauncher("usersPictureButton", "usersButton", WindowId::UsersBook);

    connect(m_ui->exitButton, &QPushButton::clicked, this, &MainWindow::askToQuit);
    connect(m_ui->exitAction, &QAction::triggered, this, &MainWindow::askToQuit);
    // The Help button and the Basic Help menu item share a title but show different texts.
    connect(m_ui->helpButton, &QPushButton::clicked, this,
            [this] { showHelpBox(prompter(), HelpTitle, MainHelpText); });
    connect(m_ui->basicHelpAction, &QAction::triggered, this,
            [this] { showHelpBox(prompter(), HelpTitle, BasicHelpText); });
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(prompter()); });
    // Unlike the two box items, this opens the contents of the help file in the help viewer.
    connect(m_ui->helpAction, &QAction::triggered, this, &MainWindow::showHelpFile);
    connect(m_ui->backUpAction, &QAction::triggered, this, [this] { backUpDataFiles(prompter()); });
    connect(m_ui->restoreAction, &QAction::triggered, this, [this] { restoreDataFiles(prompter()); });

    // The background covers the whole area.
    m_ui->centralwidget->setAttribute(Qt::WA_OpaquePaintEvent);
    // Routes the central widget's events to eventFilter below, where its paint events draw the
    // background.
    m_ui->centralwidget->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::load()
{
    // Only sets the help file here; showHelpFile sets it again before each showing.
    platform().helpViewer.setHelpFile(HelpFileName);
}

void MainWindow::connectLauncher(const char* picture, const char* button, WindowId id)
{
    // Asked once, when the window is built; nothing here changes the buttons' enabled state
    // afterwards.
    const bool available = m_registry.canShow(id);
    for (const char* name : {picture, button}) {
        auto* launcher = findChild<QAbstractButton*>(QLatin1String(name));
        launcher->setEnabled(available);
        // The id is captured by value, so each button shows its own module's window.
        connect(launcher, &QAbstractButton::clicked, this, [this, id] { m_registry.show(id); });
    }
}

void MainWindow::askToQuit()
{
    const Answer answer = prompter().message(tr("Quitting Vesmarin! Are You Sure You Want to Quit?"), tr("Quit"),
                                             Buttons::OkCancel, Icon::None);
    // Only OK ends the program; Cancel, or any other answer, leaves it running.
    if (answer == Answer::Ok)
        emit endProgram();
}

void MainWindow::showHelpFile()
{
    HelpViewer& viewer = platform().helpViewer;
    viewer.setHelpFile(HelpFileName);
    viewer.showContents();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close request is always accepted and ends the program without the question that askToQuit
    // asks.
    event->accept();
    emit endProgram();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only the central widget's paints are handled. The painter lives in this block, so it is
    // finished before the event goes on to the base filter.
    if (watched == m_ui->centralwidget && event->type() == QEvent::Paint) {
        QPainter painter(m_ui->centralwidget);
        // Painted at the central widget's size, not the window's, and only over the region the
        // event asks to repaint.
        m_background.paint(painter, m_ui->centralwidget->size(), static_cast<QPaintEvent*>(event)->region());
    }
    return ProgramWindow::eventFilter(watched, event);
}

void endProgramNow(WindowRegistry& registry)
{
    // Record files are closed before the windows are hidden. QCoreApplication::exit(0) then tells
    // the event loop to return once control gets back to it.
    closeAllFiles();
    registry.hideAll();
    QCoreApplication::exit(0);
}

} // namespace ves
