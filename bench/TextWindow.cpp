// The floor of start-up and memory for a window that shows text: a bare Qt window with a menu bar
// of one menu and one line of text, started as the program is. Nothing of the program is in it;
// what it costs above the bare window is fontconfig, a font and the menu bar's pictures.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
    window.show();
    return QApplication::exec();
}
