// The baseline of bench/window: a Qt program that does the least a snapshot must do. It
// starts offscreen, grabs an empty 760x600 widget and writes it as PNG to its argument.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QWidget widget;
    widget.setFixedSize(760, 600);
    return widget.grab().toImage().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
