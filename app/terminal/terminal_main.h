#pragma once

#include "session/app_settings.h"
#include "session/language.h"
#include "terminal/terminal_request.h"

#include <QString>

#include <chrono>
#include <functional>

namespace tesmo {

// Runs a command of the terminal in a program object that needs no display (no GUI
// platform is loaded) and answers the exit status. settings is asked once that object
// exists. A command that changes an install tells the window running as instanceName in
// the user's runtime folder, if one runs, to show it. The program and its tests start here
// alike; the texts are in the language of translations (English without).
int runTerminalCommand(int argc, char** argv, const TerminalRequest& request,
                       const std::function<AppSettings()>& settings,
                       std::chrono::milliseconds lockWait, const QString& instanceName,
                       const Translations& translations = Translations());

} // namespace tesmo
