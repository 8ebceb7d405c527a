#include <QCoreApplication>
#include <QTextStream>

// Until the build pipeline lands the program only answers --version and --help.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--version"))) {
        out << "Orivel v" ORIVEL_VERSION_TEXT "\n";
        return 0;
    }
    out << "Usage: orivel PROJECT.ovp [/hwdps]\n"
           "Building outputs from the command line is not available yet.\n";
    return args.size() > 1 ? 1 : 0;
}
