/*
 * Builds the environment for each GUI test: a temporary workstation with drive C, the client
 * folder and a one-line HAFAZA.INI, opened as the host platform. It then wires the Qt prompts, a
 * session and the presenter onto that platform. TearDown releases them in reverse order and
 * flushes deferred deletes before checking the modal answers.
 */
#include "GuiFixture.h"

#include "ModalAnswers.h"
#include "platform/WorkstationBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace zorbiut::testing {

void GuiFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    platform::WorkstationBuilder builder(dir.path());
    builder.user(QStringLiteral("IDP12345"))
        .drive('C', platform::DriveType::Fixed)
        .folder(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI"))
        .file(QStringLiteral("C:\\ZRBGROUP\\GUIZORBI\\HAFAZA.INI"), QByteArray("USERNAME=IDP12345\r\n"));
    QString error;
    platform = platform::HostPlatform::open(builder.write(), &error);
    ASSERT_TRUE(platform) << error.toStdString();

    gui::PathMapping paths;
    paths.toHostPath = [this](const QString& windowsPath) { return platform->hostPath(windowsPath); };
    // Maps a host path back to a C: path, but only inside drive C's host folder. With root /t/C,
    // the path /t/C/A/B.INI gives C:\A\B.INI, and the root itself gives C:\. A sibling such as
    // /t/C2 does not match, because the test requires root followed by a slash. Any other path
    // yields nullopt.
    paths.toWindowsPath = [this](const QString& hostPath) -> std::optional<QString> {
        const QString root = QDir::cleanPath(driveC());
        const QString path = QDir::cleanPath(hostPath);
        if (path != root && !path.startsWith(root + u'/'))
            return std::nullopt;
        return QStringLiteral("C:\\") +
               QDir::toNativeSeparators(path.mid(root.size() + 1)).replace(u'/', u'\\');
    };
    prompts = std::make_unique<gui::QtPrompts>(paths);
    session = std::make_unique<forms::Session>(*platform, *prompts);
    presenter = std::make_unique<gui::GuiPresenter>(*session, views);
    // A program end is counted instead of being carried out.
    presenter->setEndHandler([this] { ++programEnds; });
    session->setPresenter(presenter.get());
}

void GuiFixture::TearDown() {
    // The presenter was built on the session, so it is released first. Deferred deletes then run
    // so that widgets scheduled with deleteLater are gone before the next test.
    presenter.reset();
    session.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ModalAnswers::expectModalsAnswered();
}

QString GuiFixture::driveC() const {
    return platform->hostPath(QStringLiteral("C:\\"));
}

void GuiFixture::savePicture(QWidget& window, const QString& name) const {
    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QString file =
        QCoreApplication::applicationDirPath() + QStringLiteral("/gui-") + name + QStringLiteral(".png");
    ASSERT_TRUE(image.save(file)) << file.toStdString();
}

} // namespace zorbiut::testing
