/*
 * Shows one centred window with the name, version, build and source that the program's own
 * Info.plist states, and runs until it is closed.
 */
#include "platform/property_list.h"

#include <QApplication>
#include <QLabel>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

// No list and no value for the key both give "?", so the window opens either way.
QString text(const std::optional<tesmo::PropertyList>& info, const char* key) {
    const std::optional<std::string> value = info ? info->text(key) : std::nullopt;
    return QString::fromStdString(value.value_or("?"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program runs as Contents/MacOS/<name>; its Info.plist is one folder up.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::optional<tesmo::PropertyList> info =
        error ? std::nullopt
              : tesmo::PropertyList::read(executable.parent_path().parent_path() / "Info.plist");
    const QString name = text(info, "CFBundleName");
    // One arg call fills all four places at once, so a "%2" inside the name is not taken for a
    // placeholder. The title takes the name unescaped, as plain text.
    QLabel window(QStringLiteral("<h1>%1</h1><p>Version %2 (build %3)</p><p>%4</p>")
                      .arg(name.toHtmlEscaped(), text(info, "CFBundleShortVersionString"),
                           text(info, "TesmoBuild"), text(info, "TesmoSource").toHtmlEscaped()));
    window.setAlignment(Qt::AlignCenter);
    window.setWindowTitle(name);
    window.resize(420, 220);
    window.show();
    return QApplication::exec();
}
