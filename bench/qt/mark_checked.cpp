// Writes into the settings file given as its argument that a check was made just now, as the
// window records it, so that bench/window finds the window in the state of most starts.
#include <QDateTime>
#include <QSettings>
#include <QString>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    QSettings settings(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    settings.setValue(QStringLiteral("lastCheck"), QDateTime::currentDateTimeUtc());
    settings.sync();
    return settings.status() == QSettings::NoError ? 0 : 1;
}
