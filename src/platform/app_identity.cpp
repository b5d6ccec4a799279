#include "platform/app_identity.h"

#include "platform/resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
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

void SetUpApplicationIdentity() {
    QApplication::setApplicationName(QStringLiteral("Lintaro"));
    QGuiApplication::setDesktopFileName(DesktopFileId());
    QApplication::setWindowIcon(ApplicationIcon());
}

} // namespace lintaro
