// Loaded into a Qt program (LD_PRELOAD) by the start-up benchmark, for the program and for the
// bare Qt window alike, so that both are started and timed the same way. At the first paint of a
// window it writes "painted <CLOCK_MONOTONIC in ns>" to its standard output and ends the process.
// With VES_PROBE=memory it first opens every module window through the main window's launchers
// (the picture buttons, found by the words they show), and writes
// "memory <windows shown> <VmRSS kB> <VmHWM kB>".
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

void writeLine(const std::string& line)
{
    const std::string text = line + "\n";
    (void)::write(STDOUT_FILENO, text.data(), text.size());
}

long statusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::strlen(field)));
    }
    return -1;
}

// A message or input box that comes up while the windows open is answered by closing it.
void closeBoxesAsTheyComeUp()
{
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    timer->start(10);
}

void openEveryWindow()
{
    closeBoxesAsTheyComeUp();
    const char* const launchers[] = {"User Info.", "Addresses / Phone Records", "Phone Dialer", "Phone Log",
                                     "Scribbet"};
    for (const char* word : launchers) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                if (button->accessibleName() == QLatin1String(word) && button->isVisible()) {
                    button->click();
                    QCoreApplication::processEvents();
                    goto next;
                }
            }
        }
    next:;
    }
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QMainWindow*>(top)) {
            top->repaint();
            ++shown;
        }
    }
    QCoreApplication::processEvents();
    writeLine("memory " + std::to_string(shown - 1) + " " + std::to_string(statusKb("VmRSS:")) + " "
              + std::to_string(statusKb("VmHWM:")));
}

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_seen) {
            m_seen = true;
            // Once this paint is done.
            QTimer::singleShot(0, [] {
                timespec now{};
                ::clock_gettime(CLOCK_MONOTONIC, &now);
                writeLine("painted " + std::to_string(qint64(now.tv_sec) * 1000000000 + now.tv_nsec));
                if (qgetenv("VES_PROBE") == "memory")
                    openEveryWindow();
                ::_exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

void install()
{
    ::alarm(60); // a program that never paints is not waited for
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
