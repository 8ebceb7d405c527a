// The program entry. With a build switch the project is built without a
// window when no display exists (through the window when one does) and the
// program ends; the exit status tells whether every requested output was
// built. Otherwise the main window opens when a display exists.

#include "check/checkcommand.h"
#include "editor/control/webengineenvironment.h"
#include "editor/options/environmentoptions.h"
#include "editor/options/interfacelanguage.h"
#include "output/buildcommand.h"
#include "output/progressfolding.h"
#include "project/ovp.h"
#include "spell/projectspellcheck.h"
#include "workspace/mainwindow/applicationstart.h"
#include "workspace/newproject/importcommand.h"
#include "text/programtexts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace Orivel;

namespace {

// BuildFailed also covers a project that can't be read; UsageError means that nothing was tried.
enum ExitStatus { Success = 0, BuildFailed = 1, UsageError = 2 };

// Gives tr() the context the translation tools see for these texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Orivel::Main)
};

// Printed to standard output when asked for with --help, and to standard error after wrong
// arguments. A changed option or switch letter must be changed here too.
QString usage()
{
    return Texts::tr("Usage:\n"
              "  orivel PROJECT.ovp /SWITCH [--verbose]\n"
              "                               build the project's outputs, then exit (in the main\n"
              "                               window when a display exists, else without one); on a\n"
              "                               terminal each step shows one count that rewrites\n"
              "                               itself, into a file or a pipe one line per step and a\n"
              "                               count every 10 %; --verbose prints a line per file (and\n"
              "                               builds without the window)\n"
              "  orivel PROJECT.ovp           open the project in the main window\n"
              "  orivel                       start with the main window\n"
              "  orivel --import SOURCE DEST_FOLDER [--extract] [--title TEXT] [--language 0xNNNN]\n"
              "                               make a project in DEST_FOLDER from SOURCE (a .chm, a .hhp\n"
              "                               or a folder of HTML pages) and print its path;\n"
              "                               --extract distils a .chm's pages to their content\n"
              "  orivel --check PROJECT.ovp [--format text|json] [--spelling]\n"
              "                               check the project for broken links, missing pages and\n"
              "                               pictures, unreached pages and other slips; one line per\n"
              "                               finding (file:line: severity: message); exit status 1\n"
              "                               when an error was found; --spelling adds the unknown\n"
              "                               words of every topic page as warnings\n"
              "  orivel --check-spelling PROJECT.ovp [--dictionary ID]\n"
              "                               check the spelling of every topic page with the\n"
              "                               project's dictionary (or ID, such as en_GB) and the\n"
              "                               custom dictionary; prints \"page:line: word: suggestions\"\n"
              "                               for each unknown word; exit status 0 none, 1 unknown\n"
              "                               words, 2 wrong arguments or a missing dictionary\n"
              "  orivel --help                show this text\n"
              "  orivel --version             show the version\n"
              "\n"
              "SWITCH is \"/\" followed by the letters of the outputs to build, in either case:\n"
              "  h  compiled HTML Help file (CHM)\n"
              "  w  Web Help\n"
              "  d  Word document\n"
              "  p  PDF file\n"
              "  s  single HTML file\n"
              "Example: orivel sample/sample.ovp /hws\n");
}

// A terminal sees a count that rewrites itself; a file or a pipe, fewer lines.
ProgressStyle progressStyle(bool verbose)
{
    // --verbose wins over the kind of output, so even a terminal then gets a line per file.
    if (verbose)
        return ProgressStyle::Verbose;
    // Only standard output is tested, as progress goes there; redirecting the errors changes
    // nothing.
    return isatty(fileno(stdout)) ? ProgressStyle::Terminal : ProgressStyle::Plain;
}

// Builds without a window. Progress goes to standard output and errors to standard error, so a
// script can part them.
int buildFromCommandLine(const QString &projectArgument, const QString &buildSwitch, bool verbose)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The switch is checked before the project is opened, so a wrong one gives status 2 even when
    // the project is missing too.
    const unsigned kinds = KindsFromSwitch(buildSwitch);
    if (kinds == 0) {
        err << Texts::tr("The switch \"%1\" selects no output to build; nothing was built.").arg(buildSwitch)
            << '\n'
            << usage();
        return UsageError;
    }

    // A relative project path is taken from the current folder.
    const QString projectFile = QFileInfo(projectArgument).absoluteFilePath();
    TOvp project;
    const FileResult read = project.ReadFromIni(projectFile);
    if (!read.ok()) {
        err << read.error() << '\n';
        return BuildFailed;
    }

    // The folder writes through out, which is declared earlier and so outlives it. Each text is
    // flushed at once, as a count that rewrites itself has no line end to push it out.
    ProgressLineFolder folder(progressStyle(verbose), [&out](const QString &text) {
        out << text;
        out.flush();
    });
    // Whole lines go to folder.line and the counted items to folder.item; the folder decides by
    // its style what is shown.
    const BuildReport report = BuildOutputs(
        project, kinds, QCoreApplication::applicationDirPath(), [&folder](const QString &line) { folder.line(line); },
        true, [&folder](const QString &line, qsizetype done, qsizetype total) { folder.item(line, done, total); });
    // Ends the progress output before the failures are written.
    folder.finish();
    for (const QString &failure : report.failures)
        err << failure << '\n';
    return report.allBuilt() ? Success : BuildFailed;
}

// The window is wanted unless an option such as --help or --version is given;
// decided before any application object exists so that a build without a
// display never touches one.
bool windowRequested(int argc, char *argv[])
{
    // Counts the arguments that are not options. None, a project, or a project and a switch ask
    // for the window; a third one does not.
    int plain = 0;
    for (int i = 1; i < argc; ++i) {
        // Any "--" option rules the window out, which is how --verbose leads to a build without
        // it. "-h" has a single dash and needs its own test.
        if (!std::strncmp(argv[i], "--", 2) || !std::strcmp(argv[i], "-h"))
            return false;
        ++plain;
    }
    return plain <= 2;
}

// QT_QPA_PLATFORM counts as a display because it can select a Qt platform that needs none, such as
// offscreen. A variable that is set but empty counts as well.
bool displayAvailable()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Used instead of the rest of main, since a process may hold just one application object at a
// time.
int runWindow(int argc, char *argv[])
{
    // The window hosts the editing engine, which must be set up first.
    PrepareWebEngineEnvironment();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(SettingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(SettingsApplication));
    InstallInterfaceLanguage(app, QCoreApplication::applicationDirPath(), OptionsFileName());
    return RunApplicationWindow(app);
}

} // namespace

int main(int argc, char *argv[])
{
    // Without a display a project with a switch goes on below and is built there, while a bare
    // start or a project alone ends in the usage error.
    if (windowRequested(argc, argv) && displayAvailable())
        return runWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(SettingsOrganization));
    QCoreApplication::setApplicationName(QLatin1String(SettingsApplication));
    // Comes before the first translated text, so that usage and errors appear in the chosen
    // language.
    InstallInterfaceLanguage(app, QCoreApplication::applicationDirPath(), OptionsFileName());
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    // Taken out wherever it stands, so the others keep their places: "a.ovp --verbose /h" leaves
    // "a.ovp" and "/h".
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    // Asked first, so --version wins over --help and over the commands.
    if (args.contains(QStringLiteral("--version"))) {
        out << ProductName() << ' ' << VersionText() << '\n';
        return Success;
    }
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << usage();
        return Success;
    }
    // The commands are tested before the plain form: "--check a.ovp" also has two arguments and
    // would otherwise be taken for a project and its switch.
    if (IsCheckCommand(args))
        return RunCheckCommand(args, QCoreApplication::applicationDirPath(), out, err);
    if (IsSpellCheckCommand(args))
        return RunSpellCheckCommand(args, QCoreApplication::applicationDirPath(), out, err);
    if (IsImportCommand(args))
        return RunImportCommand(args, QCoreApplication::applicationDirPath(), out, err);
    // The first argument is the project and the second the switch; further ones are not looked at.
    if (args.size() >= 2)
        return buildFromCommandLine(args.at(0), args.at(1), verbose);

    // Fewer than two arguments are left here, for example a project alone on a machine without a
    // display, or with --verbose but no switch.
    err << Texts::tr("No display is available for the main window; give a build switch.") << '\n'
        << usage();
    return UsageError;
}
