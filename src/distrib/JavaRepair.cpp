#include "distrib/JavaRepair.h"

#include "app/MainWindow.h"
#include "app/SharedHelpers.h"
#include "app/params/Blanks.h"
#include "distrib/DistributionRoot.h"
#include "distrib/JavaFiles.h"

namespace zorbiut::distrib {

using forms::MessageButtons;
using forms::MessageIcon;
using platform::IoResult;

namespace {

const QString pluginKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Plug-in");

// Package folder P, ending in "\".
QString javaPackageFolder(const app::Phafprm& main) {
    return packageFolder(main) + u'\\';
}

// Java source folder S, where the client's own programs find the files too.
QString javaSourceFolder(const app::Phafprm& main) {
    return below(app::params::trimBlanks(main.TXT_ZRBGROUP.text()),
                 QStringLiteral("ZrbGroup\\StartUp\\Java"));
}

// A plain box for the technician; in the unattended run the log has the text already.
void tell(app::Phafprm& main, const QString& text) {
    if (!main.unattended)
        main.prompts().message({QString(), text, MessageIcon::None, MessageButtons::Ok});
}

// Brings the package's Java files into S. A failure here is logged and the
// repair goes on with what S holds.
IoResult prepareJavaSource(app::Phafprm& main, const QString& sourceFolder) {
    const QString package = javaPackageFolder(main);
    main.writeLog(QStringLiteral("DISTRIB$ = ") + package);
    if (const IoResult present = checkJavaFiles(main, package); !present)
        return present;
    platform::Platform& platform = main.platform();
    if (!platform.folderExists(sourceFolder)) {
        if (const IoResult created = platform.createFolder(sourceFolder); !created) {
            const QString reason = sourceFolder + QStringLiteral(": ") + created.error;
            main.writeLog(QStringLiteral("Error on GetJavaDir = ") + reason);
            return IoResult::failure(QStringLiteral("cannot create the folder ") + reason);
        }
    }
    for (const QString& name : javaFileNames())
        if (const IoResult copied = updateCopy(main, package + name, sourceFolder, u'\\' + name); !copied)
            return copied;
    main.writeLog(QStringLiteral("GetJavaDir = ") + sourceFolder);
    return IoResult::success();
}

// The three files of one plug-in version below its Java home H.
IoResult copyIntoJavaHome(app::Phafprm& main, const QString& sourceFolder, const QString& home) {
    const QString extensions = home + QStringLiteral("\\lib\\") + QStringLiteral("ext");
    const QString security = home + QStringLiteral("\\lib\\") + QStringLiteral("security");
    const struct {
        QString source;
        const QString& folder;
        QString name;
    } copies[] = {
        {sourceFolder + QStringLiteral("\\CKIT.JAR"), extensions, QStringLiteral("\\CKIT.JAR")},
        {sourceFolder + QStringLiteral("\\java1.jav"), security, QStringLiteral("\\java.policy")},
        {sourceFolder + QStringLiteral("\\java2.jav"), security, QStringLiteral("\\java.policy.makor")},
    };
    for (const auto& copy : copies)
        if (const IoResult copied = updateCopy(main, copy.source, copy.folder, copy.name); !copied)
            return copied;
    return IoResult::success();
}

// Every installed plug-in version gets the files; the answer is that of the
// last version handled.
IoResult repairPluginVersions(app::Phafprm& main, const QString& sourceFolder) {
    main.writeLog(QStringLiteral("BEGIN GetKeyInfo"));
    if (const IoResult present = checkJavaFiles(main, javaPackageFolder(main)); !present)
        return present;
    platform::Platform& platform = main.platform();
    main.writeLog(QStringLiteral("BEFORE  RegOpenKeyEx"));
    // Read access is all this needs: a technician without rights to change
    // the machine's keys can still repair.
    if (!platform.registryKeyExists(pluginKey)) {
        const QString text = QStringLiteral("Error opening key.");
        main.writeLog(text);
        tell(main, text);
        return IoResult::failure(QStringLiteral("the registry key ") + pluginKey +
                                 QStringLiteral(" does not exist"));
    }
    main.writeLog(QStringLiteral("AFTER  RegOpenKeyEx"));
    IoResult result =
        IoResult::failure(QStringLiteral("no Java plug-in version is registered under ") + pluginKey);
    for (const QString& version : platform.registrySubkeys(pluginKey)) {
        const QString home =
            app::ReadRegistryValue(platform, pluginKey + u'\\' + version, QStringLiteral("JavaHome"));
        if (home.isEmpty()) {
            result = IoResult::failure(QStringLiteral("the Java plug-in version ") + version +
                                       QStringLiteral(" has no JavaHome"));
            continue;
        }
        result = copyIntoJavaHome(main, sourceFolder, home);
        if (!result)
            return result;
    }
    return result;
}

// A failure the repair did not expect of its steps ends it.
IoResult runtimeError(app::Phafprm& main, const QString& text) {
    main.writeLog(QStringLiteral("Error on JavaCorrection") + text);
    tell(main, text);
    return IoResult::failure(text);
}

} // namespace

IoResult repairJava(app::Phafprm& main) {
    main.writeLog(QStringLiteral("BEGIN cmdJavaCorrection_Click"));
    const QString sourceFolder = javaSourceFolder(main);
    const IoResult prepared = prepareJavaSource(main, sourceFolder);
    IoResult result = repairPluginVersions(main, sourceFolder);
    // Files from a StartUp\Java that could not be brought up to date are no
    // repair to announce, whatever the plug-in folders took from it.
    if (result && !prepared)
        result = prepared;
    if (!result)
        return result;
    if (main.unattended) {
        const QString today = main.platform().now().date().toString(QStringLiteral("dd/MM/yyyy"));
        const IoResult saved =
            main.platform().saveSetting(QStringLiteral("ZrbGroup\\ZorbiApp"), QStringLiteral("Java"),
                                        QStringLiteral("Last Java Check"), today);
        if (!saved)
            return runtimeError(main,
                                QStringLiteral("cannot record the date of the Java check: ") + saved.error);
    }
    main.writeLog(QStringLiteral("END JavaCorrection Successful ! "));
    if (!main.unattended)
        main.prompts().message({QStringLiteral("תוכנית התחזוקה"), QStringLiteral(" קבצים נרשמו בהצלחה "),
                                MessageIcon::Information, MessageButtons::Ok});
    main.writeLog(QStringLiteral("Close JavaCorrection"));
    return IoResult::success();
}

} // namespace zorbiut::distrib
