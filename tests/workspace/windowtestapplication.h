#pragma once

// The application of a test program that opens windows: its own settings
// store and options file (never the user's), the offscreen platform and the
// editing engine's set-up, done before the application object exists.

#include "editor/control/webengineenvironment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

class WindowTestApplication
{
public:
    WindowTestApplication(int &argc, char **argv)
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        // An offscreen platform given options is kept: a screen of another
        // size for pictures is "offscreen:configfile=screen.json".
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        Orivel::PrepareWebEngineEnvironment();
        m_app.emplace(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("QuenridTest"));
        QCoreApplication::setApplicationName(QStringLiteral("OrivelTest"));
    }

private:
    QTemporaryDir m_config;
    QTemporaryDir m_data;
    std::optional<QApplication> m_app;
};
