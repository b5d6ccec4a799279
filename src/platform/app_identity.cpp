#include "platform/app_identity.h"

#include "platform/resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QSvgRenderer>

namespace lintaro {

QString DesktopFileId() {
    return QStringLiteral(LINTARO_APP_ID);
}

QIcon ApplicationIcon() {
    RegisterResources();
    QSvgRenderer renderer(QStringLiteral(":/app/lintaro.svg"));
    if (!renderer.isValid()) return {};
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString KeepNoUserSettings() {
    static const QString folder = [] {
        // Under a file, where no folder can be made: Qt writes nothing there (it gives up
        // quietly) and reads nothing back. A folder of the run's own would stay behind whenever
        // the program is killed.
        const QString path = QStringLiteral("/dev/null/lintaro-keeps-no-settings");
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, path);
        return path;
    }();
    return folder;
}

void SetUpApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("Lintaro"));
    QGuiApplication::setDesktopFileName(DesktopFileId());
    QApplication::setWindowIcon(ApplicationIcon());
}

} // namespace lintaro
