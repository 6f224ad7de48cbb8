// Draws the program's pictures (everything but the map) as PNG files:
//   draw_pictures OUTPUT_DIR
// The drawings are plain QPainter line drawings; the random parts of the title
// picture come from a fixed seed, so every run writes the same pixels.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kInk(0, 0, 0);
const QColor kDimension(0, 0, 160);
const QColor kFront(214, 214, 214);
const QColor kSide(178, 178, 178);
const QColor kTop(238, 238, 238);

QString g_outputDir;
bool g_failed = false;

QFont Font(int pixelSize, bool bold, bool italic = false) {
  QFont font("DejaVu Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QImage Canvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Save(const QImage& image, const char* name) {
  const QString path = QDir(g_outputDir).filePath(name);
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    g_failed = true;
  }
}

void Frame(QPainter& p, int width, int height) {
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
}

// A text centred on a point, on a small white box so that it reads over lines.
void Label(QPainter& p, QPointF centre, const QString& text, const QFont& font,
           QColor colour = kDimension, bool box = true) {
  p.setFont(font);
  QRectF r = p.fontMetrics().boundingRect(text);
  r.moveCenter(centre);
  if (box) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(-2, 0, 2, 0));
  }
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

void ArrowHead(QPainter& p, QPointF from, QPointF tip, double size, QColor colour) {
  const QPointF d = tip - from;
  const double len = std::hypot(d.x(), d.y());
  if (len == 0) return;
  const QPointF u = d / len;
  const QPointF n(-u.y(), u.x());
  const QPointF base = tip - u * size;
  QPolygonF head;
  head << tip << base + n * (size * 0.38) << base - n * (size * 0.38);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(head);
}

// A dimension line with arrows at both ends and its name in the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QColor colour = kDimension) {
  p.setPen(QPen(colour, 1.2));
  p.drawLine(a, b);
  ArrowHead(p, b, a, 7, colour);
  ArrowHead(p, a, b, 7, colour);
  Label(p, (a + b) / 2, name, Font(13, true), colour);
}

void ExtensionLine(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kDimension, 0.8));
  p.drawLine(a, b);
}

void Face(QPainter& p, const QPolygonF& face, QColor fill) {
  p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPolygon(face);
}

// A box seen from the front left: the front face is `length` wide, the depth
// runs up to the right along `depth`.
void Box(QPainter& p, QPointF a, double length, double height, QPointF depth) {
  const QPointF up(0, -height);
  const QPointF along(length, 0);
  Face(p, QPolygonF({a, a + along, a + along + up, a + up}), kFront);
  Face(p, QPolygonF({a + along, a + along + depth, a + along + depth + up, a + along + up}), kSide);
  Face(p, QPolygonF({a + up, a + along + up, a + along + up + depth, a + up + depth}), kTop);
}

void Caption(QPainter& p, int width, const QString& text) {
  p.setFont(Font(10, false, true));
  p.setPen(QColor(90, 90, 90));
  p.drawText(QRectF(0, 3, width - 6, 14), Qt::AlignRight | Qt::AlignVCenter, text);
}

constexpr int kSketchW = 239;
constexpr int kSketchH = 151;

QImage FlatRoof(const QString& caption) {
  QImage image = Canvas(kSketchW, kSketchH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF a(42, 126);
  const double length = 116, height = 66;
  const QPointF depth(46, -28);
  Box(p, a, length, height, depth);

  // L along the front, W along the receding side, H at the left corner.
  ExtensionLine(p, a + QPointF(0, 3), a + QPointF(0, 19));
  ExtensionLine(p, a + QPointF(length, 3), a + QPointF(length, 19));
  Dimension(p, a + QPointF(0, 15), a + QPointF(length, 15), "L");

  const QPointF n(0.52, 0.854);
  const QPointF c0 = a + QPointF(length, 0);
  const QPointF c1 = c0 + depth;
  ExtensionLine(p, c0 + n * 3, c0 + n * 18);
  ExtensionLine(p, c1 + n * 3, c1 + n * 18);
  Dimension(p, c0 + n * 14, c1 + n * 14, "W");

  ExtensionLine(p, a + QPointF(-3, 0), a + QPointF(-20, 0));
  ExtensionLine(p, a + QPointF(-3, -height), a + QPointF(-20, -height));
  Dimension(p, a + QPointF(-16, 0), a + QPointF(-16, -height), "H");

  Caption(p, kSketchW, caption);
  Frame(p, kSketchW, kSketchH);
  return image;
}

QImage GabledRoof(const QString& caption) {
  QImage image = Canvas(kSketchW, kSketchH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF a(42, 126);
  const double length = 112, eaves = 50, ridge = 80;
  const QPointF depth(54, -30);
  const QPointF along(length, 0);
  const QPointF upEaves(0, -eaves);
  const QPointF apexRight = a + along + depth / 2 + QPointF(0, -ridge);
  const QPointF apexLeft = a + depth / 2 + QPointF(0, -ridge);

  Face(p, QPolygonF({a, a + along, a + along + upEaves, a + upEaves}), kFront);
  Face(p,
       QPolygonF({a + along, a + along + depth, a + along + depth + upEaves, apexRight,
                  a + along + upEaves}),
       kSide);
  Face(p, QPolygonF({a + upEaves, a + along + upEaves, apexRight, apexLeft}), kTop);
  // The ridge, drawn heavier: it runs along the length.
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(apexLeft, apexRight);

  ExtensionLine(p, a + QPointF(0, 3), a + QPointF(0, 19));
  ExtensionLine(p, a + QPointF(length, 3), a + QPointF(length, 19));
  Dimension(p, a + QPointF(0, 15), a + QPointF(length, 15), "L");

  const QPointF n(0.486, 0.874);
  const QPointF c0 = a + along;
  const QPointF c1 = c0 + depth;
  ExtensionLine(p, c0 + n * 3, c0 + n * 18);
  ExtensionLine(p, c1 + n * 3, c1 + n * 18);
  Dimension(p, c0 + n * 14, c1 + n * 14, "W");

  ExtensionLine(p, a + QPointF(-3, 0), a + QPointF(-20, 0));
  ExtensionLine(p, a + upEaves + QPointF(-3, 0), a + upEaves + QPointF(-20, 0));
  Dimension(p, a + QPointF(-16, 0), a + QPointF(-16, -eaves), "H1");

  // H2 from the ground under the ridge to the ridge, in the plane of the gable.
  const QPointF foot = a + along + depth / 2;
  p.setPen(QPen(kDimension, 0.8, Qt::DashLine));
  p.drawLine(foot, apexRight);
  ExtensionLine(p, apexRight + QPointF(3, 0), apexRight + QPointF(42, 0));
  ExtensionLine(p, foot + QPointF(3, 0), foot + QPointF(42, 0));
  Dimension(p, foot + QPointF(38, 0), apexRight + QPointF(38, 0), "H2");

  Caption(p, kSketchW, caption);
  Frame(p, kSketchW, kSketchH);
  return image;
}

QImage Cylinder(const QString& caption) {
  QImage image = Canvas(kSketchW, kSketchH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double cx = 84, rx = 46, ry = 13, top = 40, bottom = 124;

  QPainterPath body;
  body.moveTo(cx - rx, top);
  body.lineTo(cx - rx, bottom);
  body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
  body.lineTo(cx + rx, top);
  body.closeSubpath();
  QLinearGradient shade(cx - rx, 0, cx + rx, 0);
  shade.setColorAt(0, QColor(150, 150, 150));
  shade.setColorAt(0.35, QColor(232, 232, 232));
  shade.setColorAt(1, QColor(140, 140, 140));
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(shade);
  p.drawPath(body);
  p.setBrush(kTop);
  p.drawEllipse(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry));

  ExtensionLine(p, QPointF(cx - rx, top - 3), QPointF(cx - rx, 10));
  ExtensionLine(p, QPointF(cx + rx, top - 3), QPointF(cx + rx, 10));
  Dimension(p, QPointF(cx - rx, 14), QPointF(cx + rx, 14), "D");

  ExtensionLine(p, QPointF(cx + rx + 3, bottom), QPointF(cx + rx + 24, bottom));
  ExtensionLine(p, QPointF(cx + rx + 3, top), QPointF(cx + rx + 24, top));
  Dimension(p, QPointF(cx + rx + 20, bottom), QPointF(cx + rx + 20, top), "H");

  Caption(p, kSketchW, caption);
  Frame(p, kSketchW, kSketchH);
  return image;
}

QImage ComplexShape(const QString& caption) {
  QImage image = Canvas(kSketchW, kSketchH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF depth(34, -20);

  // A low wing behind, a tall tower, a middle block with a dome, a low annex in front.
  Box(p, QPointF(22, 112), 84, 34, depth);
  Box(p, QPointF(150, 112), 52, 46, depth);
  // Dome on the middle block.
  const QPointF domeCentre(150 + 26 + 17, 112 - 46 - 10);
  QRadialGradient domeShade(domeCentre + QPointF(-8, -10), 30);
  domeShade.setColorAt(0, QColor(245, 245, 245));
  domeShade.setColorAt(1, QColor(150, 150, 150));
  QPainterPath dome;
  dome.moveTo(domeCentre + QPointF(-24, 0));
  dome.arcTo(QRectF(domeCentre.x() - 24, domeCentre.y() - 26, 48, 52), 180, -180);
  dome.arcTo(QRectF(domeCentre.x() - 24, domeCentre.y() - 6, 48, 12), 0, -180);
  dome.closeSubpath();
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(domeShade);
  p.drawPath(dome);
  // Tower with a pyramid roof.
  const QPointF t(104, 126);
  const double tower = 72;
  Box(p, t, 38, tower, QPointF(24, -14));
  const QPointF apex = t + QPointF(19 + 12, -tower - 7 - 26);
  Face(p, QPolygonF({t + QPointF(0, -tower), t + QPointF(38, -tower), apex}), kFront);
  Face(p, QPolygonF({t + QPointF(38, -tower), t + QPointF(38 + 24, -tower - 14), apex}), kSide);
  // Low annex in front.
  Box(p, QPointF(44, 134), 58, 22, QPointF(20, -12));

  Caption(p, kSketchW, caption);
  Frame(p, kSketchW, kSketchH);
  return image;
}

// ---- Plans of collection areas -------------------------------------------------

constexpr int kPlanW = 436;
constexpr int kPlanH = 152;
const QColor kAmFill(206, 228, 255);
const QColor kAmEdge(60, 110, 200);
const QColor kAdFill(255, 214, 150);
const QColor kAdEdge(200, 120, 20);
const QColor kAlFill(206, 238, 190);
const QColor kAlEdge(70, 150, 50);
const QColor kBuilding(90, 90, 90);

void Area(QPainter& p, const QPainterPath& path, QColor fill, QColor edge) {
  p.setPen(QPen(edge, 1.3, Qt::DashLine));
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Rounded(QRectF core, double grow) {
  QPainterPath path;
  const QRectF r = core.adjusted(-grow, -grow, grow, grow);
  path.addRoundedRect(r, grow, grow);
  return path;
}

QPainterPath Disc(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

void Building(QPainter& p, const QPainterPath& outline) {
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(kBuilding);
  p.drawPath(outline);
}

// A service line leaving to the right: the cable with its poles.
void ServiceLine(QPainter& p, QPointF from, double toX, bool labelled) {
  p.setPen(QPen(kInk, 2.2));
  p.drawLine(from, QPointF(toX, from.y()));
  p.setBrush(kInk);
  for (double x = from.x() + 70; x < toX - 10; x += 55)
    p.drawRect(QRectF(x - 2.5, from.y() - 2.5, 5, 5));
  if (labelled)
    Label(p, QPointF((from.x() + toX) / 2 + 40, from.y() - 12), "service line", Font(11, false),
          kInk, false);
}

QImage AreaPlan(bool cylindrical) {
  QImage image = Canvas(kPlanW, kPlanH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(150, 76);
  const QFont labelFont = Font(13, true);

  if (cylindrical) {
    const double rs = 18, rd = 40, rm = 72;
    Area(p, Disc(centre, rm), kAmFill, kAmEdge);
    Area(p, Disc(centre, rd), kAdFill, kAdEdge);
    ServiceLine(p, centre + QPointF(rs, 0), kPlanW, true);
    Building(p, Disc(centre, rs));
    Label(p, centre + QPointF(0, -(rm + rd) / 2), "Am", labelFont, kAmEdge.darker(130), false);
    Label(p, centre + QPointF(0, -(rd + rs) / 2), "Ad/b", labelFont, kAdEdge.darker(150), false);
    const QPointF edge = centre + QPointF(0, rs);
    const QPointF far = centre + QPointF(0, rm);
    Dimension(p, edge, far, "", kInk);
    Label(p, QPointF(centre.x() + 24, (rd + rm) / 2 + centre.y()), "250m", Font(11, true), kInk,
          false);
  } else {
    const QRectF structure(centre.x() - 32, centre.y() - 12, 64, 24);
    const double gd = 20, gm = 60;
    Area(p, Rounded(structure, gm), kAmFill, kAmEdge);
    Area(p, Rounded(structure, gd), kAdFill, kAdEdge);
    ServiceLine(p, QPointF(structure.right(), centre.y()), kPlanW, true);
    QPainterPath box;
    box.addRect(structure);
    Building(p, box);
    Label(p, QPointF(centre.x(), structure.top() - (gm + gd) / 2), "Am", labelFont,
          kAmEdge.darker(130), false);
    Label(p, QPointF(centre.x(), structure.top() - gd / 2), "Ad/b", labelFont, kAdEdge.darker(150),
          false);
    const QPointF edge(centre.x(), structure.bottom());
    const QPointF far(centre.x(), structure.bottom() + gm);
    Dimension(p, edge, far, "", kInk);
    Label(p, QPointF(centre.x() + 24, structure.bottom() + (gd + gm) / 2), "250m", Font(11, true),
          kInk, false);
  }
  Frame(p, kPlanW, kPlanH);
  return image;
}

// Basic structure on the left, the line, the adjacent structure on the right.
QImage ComparisonPlan(bool basicCylindrical, bool adjacentCylindrical) {
  QImage image = Canvas(kPlanW, kPlanH, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF basic(88, 80);
  const QPointF adjacent(348, 80);
  const double grow = 24;
  const QFont labelFont = Font(13, true);
  const QFont captionFont = Font(11, false);

  struct Site {
    QPainterPath outline, area;
    double halfWidth;
  };
  auto site = [&](QPointF c, bool cylindrical, double w, double h) {
    Site s;
    if (cylindrical) {
      const double r = h / 2 + 4;
      s.outline = Disc(c, r);
      s.area = Disc(c, r + grow);
      s.halfWidth = r;
    } else {
      const QRectF r(c.x() - w / 2, c.y() - h / 2, w, h);
      s.outline.addRect(r);
      s.area = Rounded(r, grow);
      s.halfWidth = w / 2;
    }
    return s;
  };
  const Site b = site(basic, basicCylindrical, 52, 30);
  const Site a = site(adjacent, adjacentCylindrical, 44, 26);

  // The line's own collection area, a band along the line between the two areas.
  const double bandStart = basic.x() + b.halfWidth + grow;
  const double bandEnd = adjacent.x() - a.halfWidth - grow;
  QPainterPath band;
  band.addRect(QRectF(bandStart, basic.y() - 13, bandEnd - bandStart, 26));
  Area(p, band, kAlFill, kAlEdge);
  Area(p, b.area, kAdFill, kAdEdge);
  Area(p, a.area, kAdFill, kAdEdge);

  p.setPen(QPen(kInk, 2.2));
  p.drawLine(QPointF(basic.x() + b.halfWidth, basic.y()),
             QPointF(adjacent.x() - a.halfWidth, adjacent.y()));
  Building(p, b.outline);
  Building(p, a.outline);

  Label(p, QPointF(basic.x(), 18), "basic structure", captionFont, kInk, false);
  Label(p, QPointF(adjacent.x(), 18), "adjacent structure", captionFont, kInk, false);
  Label(p, QPointF((bandStart + bandEnd) / 2, basic.y() - 24), "Al", labelFont, kAlEdge.darker(150),
        false);
  Label(p, QPointF((bandStart + bandEnd) / 2, basic.y() + 24), "service line", captionFont, kInk,
        false);
  const double bHalfH = basicCylindrical ? 19 : 15;
  const double aHalfH = adjacentCylindrical ? 17 : 13;
  Label(p, QPointF(basic.x(), basic.y() + bHalfH + grow + 11), "Ad/b", labelFont,
        kAdEdge.darker(150), false);
  Label(p, QPointF(adjacent.x(), adjacent.y() + aHalfH + grow + 11), "Ad/a", labelFont,
        kAdEdge.darker(150), false);
  Frame(p, kPlanW, kPlanH);
  return image;
}

// ---- Verdict marks ---------------------------------------------------------------

QImage Cross() {
  QImage image = Canvas(24, 24, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 0, 0), 4, Qt::SolidLine, Qt::SquareCap));
  p.drawLine(QPointF(5, 5), QPointF(19, 19));
  p.drawLine(QPointF(19, 5), QPointF(5, 19));
  return image;
}

QImage Tick() {
  QImage image = Canvas(24, 24, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 192, 0), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  QPolygonF tick;
  tick << QPointF(4, 12.5) << QPointF(9.5, 18) << QPointF(20, 5.5);
  p.drawPolyline(tick);
  return image;
}

// ---- Title picture and button ----------------------------------------------------

// A small deterministic generator, the same on every platform.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed) {}
  double Next() {  // in [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / double(0x1000000);
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

// A jagged bolt from `from` to `to` by repeated midpoint displacement; branches
// are collected into `branches`.
QPolygonF Bolt(QPointF from, QPointF to, int depth, double roughness, Random& rng,
               std::vector<QPolygonF>* branches) {
  std::vector<QPointF> points{from, to};
  double spread = roughness;
  for (int level = 0; level < depth; ++level) {
    std::vector<QPointF> next;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const QPointF a = points[i], b = points[i + 1];
      const QPointF d = b - a;
      const QPointF n(-d.y(), d.x());
      const double len = std::hypot(n.x(), n.y());
      QPointF mid = (a + b) / 2;
      if (len > 0) mid += n / len * rng.Between(-spread, spread);
      next.push_back(a);
      next.push_back(mid);
      if (branches && level >= 1 && level <= 2 && rng.Next() < 0.33) {
        const QPointF dir = (b - a) * rng.Between(0.7, 1.3);
        const double side = rng.Next() < 0.5 ? -1 : 1;
        const QPointF end = mid + QPointF(dir.x() + side * rng.Between(15, 40), dir.y() * 0.7);
        branches->push_back(Bolt(mid, end, depth - level - 1, spread * 0.7, rng, nullptr));
      }
    }
    next.push_back(points.back());
    points = std::move(next);
    spread *= 0.55;
  }
  return QPolygonF(QList<QPointF>(points.begin(), points.end()));
}

void Glow(QPainter& p, const QPolygonF& bolt, double strength) {
  const struct {
    double width;
    QColor colour;
  } passes[] = {
      {14, QColor(120, 110, 255, int(18 * strength))},
      {8, QColor(160, 150, 255, int(40 * strength))},
      {4, QColor(200, 200, 255, int(110 * strength))},
      {1.6, QColor(255, 255, 255, int(255 * strength))},
  };
  for (const auto& pass : passes) {
    p.setPen(QPen(pass.colour, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(bolt);
  }
}

QImage TitlePicture() {
  const int w = 400, h = 300;
  const double horizon = 228;
  QImage image = Canvas(w, h, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Random rng(62305);

  QLinearGradient sky(0, 0, 0, horizon);
  sky.setColorAt(0, QColor(6, 8, 26));
  sky.setColorAt(0.6, QColor(22, 20, 58));
  sky.setColorAt(1, QColor(70, 48, 92));
  p.fillRect(QRectF(0, 0, w, horizon + 40), sky);

  const QPointF strikeTop(236, 34);
  const QPointF strikeFoot(206, horizon - 8);

  // Clouds: soft dark lumps, lit from below where the flash starts.
  for (int i = 0; i < 70; ++i) {
    const QPointF c(rng.Between(-40, w + 40), rng.Between(-10, 80));
    const double r = rng.Between(28, 70);
    QRadialGradient lump(c, r);
    const int shade = int(rng.Between(40, 78));
    lump.setColorAt(0, QColor(shade, shade, shade + 34, 170));
    lump.setColorAt(1, QColor(shade, shade, shade + 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lump);
    p.drawEllipse(c, r * 1.6, r);
  }
  QRadialGradient flash(strikeTop, 150);
  flash.setColorAt(0, QColor(200, 190, 255, 150));
  flash.setColorAt(0.4, QColor(130, 110, 220, 60));
  flash.setColorAt(1, QColor(60, 40, 140, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(flash);
  p.drawEllipse(strikeTop, 150, 150);

  // A faint far flash and the main one with its branches.
  std::vector<QPolygonF> branches;
  Random far(7);
  Glow(p, Bolt(QPointF(70, 30), QPointF(40, horizon - 30), 6, 26, far, nullptr), 0.35);
  const QPolygonF main = Bolt(strikeTop, strikeFoot, 7, 36, rng, &branches);
  for (const QPolygonF& b : branches) Glow(p, b, 0.55);
  Glow(p, main, 1.0);

  // Glow on the skyline where the flash strikes.
  QRadialGradient strike(strikeFoot, 90);
  strike.setColorAt(0, QColor(210, 200, 255, 140));
  strike.setColorAt(1, QColor(120, 100, 200, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(strike);
  p.drawEllipse(strikeFoot, 90, 90);

  // City: a lighter back row and a dark front row of buildings with lit windows.
  auto row = [&](double base, double minH, double maxH, QColor body, double windowChance) {
    double x = -5;
    while (x < w) {
      const double bw = rng.Between(12, 34);
      const double bh = rng.Between(minH, maxH);
      const QRectF r(x, base - bh, bw, h - base + bh);
      p.setPen(Qt::NoPen);
      p.setBrush(body);
      p.drawRect(r);
      if (rng.Next() < 0.15) {  // a mast on the roof
        p.setPen(QPen(body, 1.5));
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() - 12));
      }
      for (double wy = r.top() + 4; wy < h - 6; wy += 7)
        for (double wx = r.left() + 3; wx < r.right() - 3; wx += 5)
          if (rng.Next() < windowChance) {
            const int warm = int(rng.Between(150, 230));
            p.fillRect(QRectF(wx, wy, 2.2, 3), QColor(255, warm, 110, int(rng.Between(150, 255))));
          }
      x += bw + rng.Between(0, 3);
    }
  };
  row(horizon + 2, 10, 46, QColor(36, 34, 62), 0.10);
  row(horizon + 30, 8, 62, QColor(12, 12, 22), 0.22);
  return image;
}

QImage ButtonBolt() {
  QImage image = Canvas(32, 32, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF bolt;
  bolt << QPointF(18, 1) << QPointF(5, 18) << QPointF(14, 18) << QPointF(9, 31) << QPointF(27, 12)
       << QPointF(17.5, 12) << QPointF(24, 1);
  QLinearGradient fill(0, 0, 0, 32);
  fill.setColorAt(0, QColor(255, 240, 60));
  fill.setColorAt(1, QColor(255, 150, 0));
  p.setPen(QPen(QColor(110, 60, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPolygon(bolt);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_pictures OUTPUT_DIR\n");
    return 2;
  }
  g_outputDir = QString::fromLocal8Bit(argv[1]);

  const QString basic = "basic structure";
  const QString adjacent = "adjacent structure";
  Save(FlatRoof(basic), "shape_flat_basic.png");
  Save(GabledRoof(basic), "shape_gabled_basic.png");
  Save(Cylinder(basic), "shape_cylinder_basic.png");
  Save(ComplexShape(basic), "shape_complex_basic.png");
  Save(FlatRoof(adjacent), "shape_flat_adjacent.png");
  Save(GabledRoof(adjacent), "shape_gabled_adjacent.png");
  Save(Cylinder(adjacent), "shape_cylinder_adjacent.png");
  Save(ComplexShape(adjacent), "shape_complex_adjacent.png");

  Save(AreaPlan(false), "area_rectangular.png");
  Save(AreaPlan(true), "area_cylindrical.png");
  Save(ComparisonPlan(false, false), "lines_neither_cylindrical.png");
  Save(ComparisonPlan(true, false), "lines_basic_cylindrical.png");
  Save(ComparisonPlan(false, true), "lines_adjacent_cylindrical.png");
  Save(ComparisonPlan(true, true), "lines_both_cylindrical.png");

  Save(Cross(), "verdict_cross.png");
  Save(Tick(), "verdict_tick.png");
  Save(TitlePicture(), "title_lightning.png");
  Save(ButtonBolt(), "button_bolt.png");
  return g_failed ? 1 : 0;
}
