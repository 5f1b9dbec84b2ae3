// The yardstick: a bare Qt Widgets main window with a tab bar and a table, 800 x 550.
#include <QApplication>
#include <QMainWindow>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the window and runs the event loop until it is closed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    auto *table = new QTableWidget(12, 5, central);
    // Each cell shows row * 10 + column; for example, row 3, column 2 shows 32.
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 5; ++column)
            table->setItem(row, column, new QTableWidgetItem(QString::number(row * 10 + column)));
    auto *tabs = new QTabBar(central);
    // The names are UTF-8 bytes, decoded explicitly so the Cyrillic tabs read correctly.
    for (const char *name : {"Меч", "Копьё", "Лук", "Холод", "Молния", "Огонь", "Сила", "Квесты"})
        tabs->addTab(QString::fromUtf8(name));
    layout->addWidget(table, 1);
    layout->addWidget(tabs);
    window.setCentralWidget(central);
    window.resize(800, 550);
    window.show();
    return app.exec();
}
