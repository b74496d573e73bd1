/*
 * Parses the command line into the program's options, keeps the remaining words as the windows'
 * command line, and supplies the usage text. Options are read from the front while words start
 * with "--"; the first other word ends them, and every later word, "--" words included, joins the
 * command line. --help and --version are flags, and the four other options each take the next word
 * as their value. A failure returns nullopt and puts the reason in error.
 */
#include "Options.h"

namespace zorbiut {

std::optional<Options> parseOptions(const QStringList& arguments, QString* error) {
    Options options;
    qsizetype i = 0;
    // i outlives the loop so that the command line below starts where the options stopped.
    for (; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (!word.startsWith(u"--"))
            break;
        if (word == u"--help") {
            options.help = true;
            continue;
        }
        if (word == u"--version") {
            options.version = true;
            continue;
        }
        // Any other "--" word maps to nullptr and is refused; a repeated option overwrites its
        // earlier value.
        QString* target = word == u"--workstation"  ? &options.workstation
                          : word == u"--script"     ? &options.script
                          : word == u"--transcript" ? &options.transcript
                          : word == u"--demo"       ? &options.demoFolder
                                                    : nullptr;
        if (target == nullptr) {
            *error = QStringLiteral("unknown option ") + word;
            return std::nullopt;
        }
        // An empty value would read as the option left out: "--script ''" would
        // quietly open the windows instead of running the script.
        if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
            *error = word + QStringLiteral(" needs a value");
            return std::nullopt;
        }
        *target = arguments[++i];
    }
    // ["--script", "s.txt", "C:", "--x"] gives script "s.txt" and command line "C: --x", because
    // options end at "C:".
    options.commandLine = arguments.mid(i).join(u' ');
    return options;
}

QString usageText() {
    return QStringLiteral("Usage: zorbiut [OPTIONS] [ARGUMENT ...]\n"
                          "Workstation maintenance and configuration of the Zorbi Pro client system.\n"
                          "\n"
                          "  --workstation FILE   the workstation profile (default: $ZORBIUT_WORKSTATION,\n"
                          "                       else the demo workstation, created on first use)\n"
                          "  --script FILE        run headless, driven by the script; no display needed\n"
                          "  --transcript FILE    where the transcript goes (default with --script: stdout)\n"
                          "  --demo DIR           create a demo workstation in DIR and exit\n"
                          "  --help, --version\n"
                          "\n"
                          "ARGUMENT is the program's command line: empty, a drive or an installation\n"
                          "path, or JAVA; with an optional path for the unattended Java repair.\n");
}

} // namespace zorbiut
