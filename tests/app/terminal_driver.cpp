// The terminal's commands as the program runs them, with the trust and transport of a test:
// the shipped program trusts only its built-in keys and never reads transport settings from
// its environment, so the tests start this program in its place. It reads the command line
// as the program does and runs the same entry point.
#include "terminal_driver.h"
#include "terminal/command_line.h"
#include "terminal/terminal_main.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Holds the installation transaction once its copy is staged, under the root's lock: makes
// the file at path and goes on when the test has removed it, or after a minute.
class HeldTransaction : public tesmo::FileOperations {
public:
    explicit HeldTransaction(std::filesystem::path path) : m_path(std::move(path)) {}

    void checkpoint(std::string_view step) const override {
        if (step != "staged") {
            return;
        }
        std::ofstream(m_path).close();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::filesystem::exists(m_path) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

private:
    std::filesystem::path m_path;
};

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

tesmo::AppSettings testSettings() {
    tesmo::AppSettings settings =
        tesmo::AppSettings::standard(QCoreApplication::applicationDirPath().toStdString());
    settings.trust = tesmo::ReleaseTrust{variable("TESMO_TEST_HOST"),
                                         tesmo::CatalogKeys(variable("TESMO_TEST_CATALOG_KEY")),
                                         variable("TESMO_TEST_CERTIFICATE")};
    settings.transport.extraCAFile = variable("TESMO_TEST_CA_FILE");
    settings.transport.connectTo = {variable("TESMO_TEST_CONNECT_TO")};
    if (const std::string hold = variable("TESMO_TEST_HOLD"); !hold.empty()) {
        // Lives as long as the program: the commands use it to their end.
        static const HeldTransaction held{std::filesystem::path(hold)};
        settings.files = &held;
    }
    // The background run's seams: the power mode and the connection's cost.
    const tesmo::PowerMode power = variable("TESMO_TEST_POWER") == "lowPower"
                                       ? tesmo::PowerMode::lowPower
                                       : tesmo::PowerMode::normal;
    settings.powerMode = [power](QObject* context, std::function<void(tesmo::PowerMode)> answer) {
        QMetaObject::invokeMethod(
            context, [answer, power] { answer(power); }, Qt::QueuedConnection);
    };
    const tesmo::NetworkCost cost = variable("TESMO_TEST_NETWORK") == "metered"
                                        ? tesmo::NetworkCost::metered
                                        : tesmo::NetworkCost::unmetered;
    settings.networkCost = [cost](QObject* context,
                                  std::function<void(tesmo::NetworkCost)> answer) {
        QMetaObject::invokeMethod(
            context, [answer, cost] { answer(cost); }, Qt::QueuedConnection);
    };
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const tesmo::Command command =
        tesmo::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (command.kind != tesmo::Command::Kind::terminal) {
        std::fprintf(stderr, "%s\n", command.problem.c_str());
        return 2;
    }
    const std::string wait = variable("TESMO_TEST_LOCK_WAIT_MS");
    return tesmo::runTerminalCommand(
        argc, argv, command.terminal, testSettings,
        std::chrono::milliseconds(wait.empty() ? 30'000 : std::stoll(wait)),
        QString::fromLatin1(tesmo::test::driverInstance));
}
