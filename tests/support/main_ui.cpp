#include "system/SystemRoutines.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns about every raise() and size hint; keep the log readable.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}
}  // namespace

int main(int argc, char** argv) {
    // Windows are tested headless, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", "/tmp");
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    InstallSystemRoutines();  // every model of the tests starts with them, as in the program
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
