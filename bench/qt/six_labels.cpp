// The baseline of the idle window's rows in bench/window: a minimal Qt window with six
// labels and a button, shown on the display it is given, that waits for nothing.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    for (int i = 1; i <= 6; ++i) {
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)));
    }
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    window.resize(760, 600);
    window.show();
    return QApplication::exec();
}
