#pragma once

#include "shell/frame/MainBackground.h"
#include "shell/frame/ProgramWindow.h"
#include "shell/frame/WindowId.h"

#include <memory>

namespace Ui {
class MainWindow;
}

namespace ves {

class WindowRegistry;

// The start window `MainWindow`: launches the module windows through the registry, backs up and
// restores the data files, asks before quitting, and offers the help and about boxes and the
// help viewer. Closing it, by the quit command or by its close control, ends the program: it
// signals endProgram() and whoever runs the program ends it at once (see ves::endProgramNow).
class MainWindow : public ProgramWindow {
    Q_OBJECT
public:
    // A launcher is enabled when the registry has a factory for its window at construction.
    MainWindow(Platform& platform, WindowRegistry& registry, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Prepares the help viewer.
    void load() override;

signals:
    void endProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectLauncher(const char* picture, const char* button, WindowId id);
    void askToQuit();
    void showHelpFile();

    std::unique_ptr<Ui::MainWindow> m_ui;
    WindowRegistry& m_registry;
    MainBackground m_background;
};

// Ends the program at once: every record file is closed, every window disappears without its
// exit steps, and the event loop returns.
void endProgramNow(WindowRegistry& registry);

} // namespace ves
