// SPDX-License-Identifier: MIT
// The least a Qt 6 program with a window like ours costs: a main window of
// the same size with a menu bar of two menus and a status bar of two panels.
// Like the game's, the size is the area below the menu bar, 785 x 492, so
// that neither paints and hands the X server more pixels than the other.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("minimal"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("Игра"));
    game->addAction(QStringLiteral("Новая игра"));
    game->addAction(QStringLiteral("Выход"), &application, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Правила"));
    help->addAction(QStringLiteral("О..."));
    auto* panel = new QLabel(QStringLiteral("Новая игра..."));
    panel->setMinimumWidth(300);
    window.statusBar()->addWidget(panel);
    window.statusBar()->addWidget(new QLabel, 1);
    window.resize(785, window.menuBar()->sizeHint().height() + 492);
    window.show();
    return QApplication::exec();
}
