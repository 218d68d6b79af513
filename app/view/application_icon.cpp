/*
 * Supplies the application icon through an engine that decodes a bundled PNG for each request: it
 * picks a source size, reads that file and scales it when the request differs. The engine has no
 * fields, so it holds nothing decoded between requests.
 */
#include "view/application_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tesmo {
namespace {

class ApplicationIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest image that covers the size, or the largest.
        const QList<QSize> all = sizes();
        // Asked for 64x64 this finds 128; for 300x300 nothing covers it and the 256 image is
        // enlarged.
        const auto fits = std::find_if(all.begin(), all.end(), [size](const QSize& candidate) {
            return candidate.width() >= size.width() && candidate.height() >= size.height();
        });
        const QSize chosen = fits == all.end() ? all.back() : *fits;
        // Read as the PNG it is, without asking every image format plugin whether it knows it.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(chosen.width()), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        return QPixmap::fromImage(image.size() == size ? image
                                                       : image.scaled(size, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("tesmo.application"); }

private:
    // Must stay in ascending order, for the search takes the first fit and the fallback the last;
    // each width also names a PNG.
    static QList<QSize> sizes() { return {QSize(48, 48), QSize(128, 128), QSize(256, 256)}; }
};

} // namespace

QIcon applicationIcon() {
    // The icon takes ownership of the engine.
    return QIcon(new ApplicationIconEngine);
}

} // namespace tesmo
