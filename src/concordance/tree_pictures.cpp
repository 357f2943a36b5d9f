/*
 * Paints the three tree pictures with QPainter and wraps them as icons. treePicture clears an
 * image to transparent and hands its painter to one of the drawing functions, each of which sets
 * its own pen and brush. folderIcon and leafIcon turn the results into pixmaps, so a
 * QGuiApplication must exist before they are called.
 */
#include "concordance/tree_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSide = 13;
const QColor kOutline(64, 64, 64);
const QColor kFolder(255, 224, 96);
const QColor kFolderInside(224, 176, 48);

void drawClosedFolder(QPainter& p) {
    p.setPen(kOutline);
    p.setBrush(kFolder);
    // The tab, then the body in front of it.
    p.drawRect(1, 2, 4, 2);
    // Drawn second so that it covers the tab's lower edge. The outline adds a pixel to the width
    // and height, so the body reaches x = 11 and y = 10, still inside the 13 pixels.
    p.drawRect(1, 3, 10, 7);
}

void drawOpenFolder(QPainter& p) {
    p.setPen(kOutline);
    p.setBrush(kFolderInside);
    p.drawRect(1, 2, 4, 2);
    p.drawRect(1, 3, 9, 7);
    // The front flap, tipped forward.
    QPainterPath flap;
    flap.moveTo(1, 10);
    flap.lineTo(3.5, 5.5);
    flap.lineTo(12, 5.5);
    flap.lineTo(9.5, 10);
    flap.closeSubpath();
    // The lighter flap must come after the darker inside, which stays visible above it.
    p.setBrush(kFolder);
    p.drawPath(flap);
}

void drawPage(QPainter& p) {
    p.setPen(kOutline);
    p.setBrush(Qt::white);
    QPainterPath page;
    page.moveTo(2, 0.5);
    page.lineTo(8, 0.5);
    page.lineTo(10.5, 3);
    page.lineTo(10.5, 12);
    page.lineTo(2, 12);
    page.closeSubpath();
    p.drawPath(page);
    // These two lines turn the cut corner into a folded one.
    p.drawLine(QPointF(8, 0.5), QPointF(8, 3));
    p.drawLine(QPointF(8, 3), QPointF(10.5, 3));
    p.setPen(QColor(128, 128, 160));
    for (int y = 5; y <= 10; y += 2)
        p.drawLine(4, y, 8, y);
}

} // namespace

QImage treePicture(TreePicture picture) {
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with uninitialised pixels, so it must be filled before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    switch (picture) {
    case TreePicture::Open:
        drawOpenFolder(p);
        break;
    case TreePicture::Closed:
        drawClosedFolder(p);
        break;
    case TreePicture::Leaf:
        drawPage(p);
        break;
    }
    return image;
}

QIcon folderIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(treePicture(TreePicture::Closed)), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(treePicture(TreePicture::Open)), QIcon::Normal, QIcon::On);
    return icon;
}

QIcon leafIcon() {
    return QIcon(QPixmap::fromImage(treePicture(TreePicture::Leaf)));
}
