// Draws the program's icon, a lightning bolt over a building in the title
// window's navy and silver, as SVG and as PNG files of the sizes desktops ask
// for:
//   draw_icon OUTPUT_DIR
// Both forms are written from the one list of shapes below, so they cannot
// drift apart. Shapes marked as detail are left out of the smallest sizes,
// where they would only blur.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kCanvas = 256;  // the SVG's view box; PNGs are scaled from it
constexpr int kDetailFromSize = 32;
const int kPngSizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kDeepNavy(0x00, 0x00, 0x48);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLightSilver(0xEC, 0xEC, 0xF2);
const QColor kShadowSilver(0x8C, 0x8C, 0x98);
const QColor kOutline(0x10, 0x10, 0x30);
const QColor kWhite(0xFF, 0xFF, 0xFF);

struct Shape {
  QPolygonF outline;  // empty for the rounded tile
  QRectF tile;
  double radius = 0;
  QColor top;     // fill, as a vertical gradient from top to bottom
  QColor bottom;  // (the same colour twice for a flat fill)
  QColor stroke;
  double strokeWidth = 0;
  bool detail = false;
};

QPolygonF Rect(double x, double y, double w, double h) {
  return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

std::vector<Shape> IconShapes() {
  std::vector<Shape> shapes;
  // Night sky tile.
  Shape tile;
  tile.tile = QRectF(8, 8, 240, 240);
  tile.radius = 40;
  tile.top = QColor(0x1C, 0x1C, 0xA8);
  tile.bottom = kDeepNavy;
  tile.stroke = kOutline;
  tile.strokeWidth = 6;
  shapes.push_back(tile);

  // The building: a tall block with a lower wing, and the air-termination rod
  // on its roof that the flash strikes.
  shapes.push_back({Rect(150, 160, 70, 74), {}, 0, kSilver, kShadowSilver, kOutline, 6});
  shapes.push_back({Rect(62, 132, 96, 102), {}, 0, kLightSilver, kSilver, kOutline, 6});
  shapes.push_back({Rect(106, 108, 10, 24), {}, 0, kSilver, kSilver, kOutline, 4});
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      shapes.push_back(
          {Rect(76 + col * 26, 146 + row * 28, 16, 16), {}, 0, kNavy, kNavy, QColor(), 0, true});
    }
  }
  for (int row = 0; row < 2; ++row) {
    shapes.push_back({Rect(168, 174 + row * 28, 34, 14), {}, 0, kNavy, kNavy, QColor(), 0, true});
  }

  // The bolt, from the cloud base at the top right down to the rod's tip.
  QPolygonF bolt;
  bolt << QPointF(142, 14) << QPointF(204, 14) << QPointF(166, 58) << QPointF(192, 58)
       << QPointF(111, 108) << QPointF(136, 72) << QPointF(108, 72);
  shapes.push_back({bolt, {}, 0, kWhite, kSilver, kOutline, 5});
  return shapes;
}

QString Hex(const QColor& c) {
  return c.name(QColor::HexRgb).toUpper();
}

QString Number(double v) {
  return QString::number(v, 'g', 6);
}

bool WriteSvg(const std::vector<Shape>& shapes, const QString& path) {
  QString svg;
  svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += QString(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
             "viewBox=\"0 0 %1 %1\">\n")
             .arg(Number(kCanvas));
  svg += "  <defs>\n";
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    if (s.top == s.bottom) continue;
    const QRectF box = s.outline.isEmpty() ? s.tile : s.outline.boundingRect();
    svg += QString(
               "    <linearGradient id=\"g%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
               "y1=\"%2\" x2=\"0\" y2=\"%3\">"
               "<stop offset=\"0\" stop-color=\"%4\"/><stop offset=\"1\" stop-color=\"%5\"/>"
               "</linearGradient>\n")
               .arg(i)
               .arg(Number(box.top()), Number(box.bottom()), Hex(s.top), Hex(s.bottom));
  }
  svg += "  </defs>\n";
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    const QString fill = s.top == s.bottom ? Hex(s.top) : QString("url(#g%1)").arg(i);
    const QString stroke =
        s.strokeWidth > 0 ? QString(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                                .arg(Hex(s.stroke), Number(s.strokeWidth))
                          : QString();
    if (s.outline.isEmpty()) {
      svg += QString(
                 "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                 "fill=\"%6\"%7/>\n")
                 .arg(Number(s.tile.x()), Number(s.tile.y()), Number(s.tile.width()),
                      Number(s.tile.height()), Number(s.radius), fill, stroke);
    } else {
      QString points;
      for (const QPointF& pt : s.outline) {
        if (!points.isEmpty()) points += ' ';
        points += Number(pt.x()) + ',' + Number(pt.y());
      }
      svg += QString("  <polygon points=\"%1\" fill=\"%2\"%3/>\n").arg(points, fill, stroke);
    }
  }
  svg += "</svg>\n";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(svg.toUtf8()) >= 0 && file.flush();
}

QImage DrawPng(const std::vector<Shape>& shapes, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kCanvas, size / kCanvas);
  // Outlines keep at least about one pixel at the small sizes.
  const double minStroke = kCanvas / size;
  for (const Shape& s : shapes) {
    if (s.detail && size < kDetailFromSize) continue;
    const QRectF box = s.outline.isEmpty() ? s.tile : s.outline.boundingRect();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, s.top);
    fill.setColorAt(1, s.bottom);
    p.setBrush(fill);
    if (s.strokeWidth > 0) {
      p.setPen(QPen(s.stroke, std::max(s.strokeWidth, minStroke), Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin));
    } else {
      p.setPen(Qt::NoPen);
    }
    if (s.outline.isEmpty()) {
      p.drawRoundedRect(s.tile, s.radius, s.radius);
    } else {
      p.drawPolygon(s.outline);
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_icon OUTPUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const std::vector<Shape> shapes = IconShapes();
  bool ok = true;
  const QString svgPath = out.filePath("ostrel.svg");
  if (!WriteSvg(shapes, svgPath)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svgPath));
    ok = false;
  }
  for (int size : kPngSizes) {
    const QString path = out.filePath(QString("ostrel-%1.png").arg(size));
    if (!DrawPng(shapes, size).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
