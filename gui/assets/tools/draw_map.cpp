// Draws the map of Greece with the flash density class of each county:
//   draw_map DATA_DIR OUTPUT.png WEST EAST SOUTH NORTH
// DATA_DIR holds what make_map.sh extracts from the GSHHG coastline data set:
//   land.u8     one byte per pixel (1 land, 0 water), 641 x 739, top row first,
//               pixel-registered on the region WEST..EAST x SOUTH..NORTH;
//   coast.txt   shorelines, lon/lat pairs, segments separated by lines starting with '>';
//   borders.txt national borders, same form.
// The class code and Ng of each county and the position of its marker come from
// the program's own tables; only where each name goes is given here.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "core/catalogue/counties.h"
#include "core/catalogue/county_map.h"

namespace {

constexpr int kWidth = 641;
constexpr int kHeight = 739;

struct Region {
  double west, east, south, north;
};

QPointF Project(const Region& r, double lon, double lat) {
  return {(lon - r.west) / (r.east - r.west) * kWidth,
          (r.north - lat) / (r.north - r.south) * kHeight};
}

// Where the name goes beside the marker.
enum class Side { Right, Left, Above, Below };

// Where each county's name goes beside its marker; the marker positions are
// the program's own (core/catalogue/county_map.h), which the map window uses
// to find a clicked county.
struct Capital {
  std::string_view county;  // text of the county list
  Side side;
  double dx = 0, dy = 0;  // shift of the name in pixels, where neighbours crowd it
};

constexpr Capital kCapitals[] = {
    {"Achaias", Side::Right},     {"Aitoloakarnanias", Side::Left}, {"Argolidas", Side::Right},
    {"Arkadias", Side::Below},    {"Artas", Side::Right},           {"Attikis", Side::Right},
    {"Chalkidikis", Side::Right}, {"Chanion", Side::Above},         {"Chiou", Side::Left},
    {"Dodekanisou", Side::Above}, {"Dramas", Side::Above},          {"Evoias", Side::Right},
    {"Evritanias", Side::Below},  {"Evrou", Side::Below},           {"Florinas", Side::Left},
    {"Fokidas", Side::Below, -8}, {"Fthiotidas", Side::Right},      {"Grevenon", Side::Left},
    {"Ileias", Side::Below},      {"Imathias", Side::Right},        {"Ioanninon", Side::Above},
    {"Irakleiou", Side::Above},   {"Karditsas", Side::Left},        {"Kastorias", Side::Left},
    {"Kavalas", Side::Below},     {"Kefallinias", Side::Left},      {"Kerkyras", Side::Above},
    {"Kilkis", Side::Above},      {"Korinthias", Side::Left},       {"Kozanis", Side::Below, 12},
    {"Kykladon", Side::Right},    {"Lakonias", Side::Right},        {"Larisas", Side::Right},
    {"Lasithiou", Side::Below},   {"Lefkadas", Side::Left},         {"Lesvou", Side::Right},
    {"Magnisias", Side::Right},   {"Messinias", Side::Left},        {"Pellas", Side::Above},
    {"Pierias", Side::Right},     {"Prevezas", Side::Left},         {"Rethymnou", Side::Below},
    {"Rodopis", Side::Right},     {"Samou", Side::Below},           {"Serron", Side::Above},
    {"Thesprotias", Side::Below}, {"Thessalonikis", Side::Right},   {"Trikalon", Side::Above},
    {"Voiotias", Side::Above},    {"Xanthis", Side::Above},         {"Zakynthou", Side::Left},
};

// The Greek mainland is the land reached from Larisa without crossing a national
// border; the rest of the land joined to it is foreign.
constexpr struct { double lat, lon; } kLarisa{39.64, 22.42};
// Land that is not Greek although no border on land parts it from Greece: Asia
// Minor and the Turkish islands of 8 pixels and more on this map (approximate
// centres). Each is taken whole.
constexpr struct {
  double lat, lon;
} kForeignPieces[] = {
    {39.00, 28.50},  // Asia Minor
    {40.16, 25.84},  // Gokceada
    {39.82, 26.03},  // Bozcaada
    {40.62, 27.61},  // Marmara
    {40.48, 27.62},  // Pasalimani
    {40.50, 27.51},  // Avsa
    {40.54, 28.53},  // Imrali
    {39.36, 26.64},  // Cunda
    {38.50, 26.71},  // Uzunada
    {37.15, 27.51},  // Salih Adasi
};
// Islets smaller than this many pixels take the kind of the nearest larger land.
constexpr int kIsletPixels = 8;

const QColor kSea(198, 224, 244);
const QColor kGreekLand(247, 242, 224);
const QColor kForeignLand(218, 218, 214);
const QColor kCoast(70, 100, 130);
const QColor kBorder(120, 60, 60);

QFont Font(double pixelSize, bool bold) {
  QFont font("DejaVu Sans");
  font.setPixelSize(int(pixelSize));
  font.setBold(bold);
  return font;
}

using Polyline = std::vector<QPointF>;

std::vector<Polyline> ReadSegments(const QString& path, const Region& r) {
  std::vector<Polyline> segments;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    std::exit(1);
  }
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty()) continue;
    if (line.startsWith('>')) {
      segments.emplace_back();
      continue;
    }
    const QStringList parts = line.split(QRegularExpression("\\s+"));
    if (parts.size() < 2) continue;
    if (segments.empty()) segments.emplace_back();
    segments.back().push_back(Project(r, parts[0].toDouble(), parts[1].toDouble()));
  }
  return segments;
}

void DrawPolylines(QPainter& p, const std::vector<Polyline>& segments) {
  for (const Polyline& s : segments)
    if (s.size() > 1) p.drawPolyline(s.data(), int(s.size()));
}

// Land pixels: 0 water, 1 Greek land, 2 foreign land.
std::vector<unsigned char> ClassifyLand(const QString& maskPath,
                                        const std::vector<Polyline>& borders, const Region& r) {
  QFile file(maskPath);
  if (!file.open(QIODevice::ReadOnly) || file.size() != kWidth * kHeight) {
    std::fprintf(stderr, "%s must hold %d bytes\n", qPrintable(maskPath), kWidth * kHeight);
    std::exit(1);
  }
  const QByteArray bytes = file.readAll();
  std::vector<unsigned char> land(bytes.begin(), bytes.end());

  // Borders as walls for the flood fill.
  QImage walls(kWidth, kHeight, QImage::Format_Grayscale8);
  walls.fill(0);
  {
    QPainter p(&walls);
    p.setPen(QPen(Qt::white, 2.5));
    DrawPolylines(p, borders);
  }
  auto neighbours = [](int i, auto&& visit) {
    const int x = i % kWidth, y = i / kWidth;
    if (x > 0) visit(i - 1);
    if (x + 1 < kWidth) visit(i + 1);
    if (y > 0) visit(i - kWidth);
    if (y + 1 < kHeight) visit(i + kWidth);
  };
  auto landAt = [&](double lat, double lon) {
    const QPointF at = Project(r, lon, lat);
    const int i = int(at.y()) * kWidth + int(at.x());
    if (land[i] == 0) {
      std::fprintf(stderr, "%.2f N %.2f E is not on land\n", lat, lon);
      std::exit(1);
    }
    return i;
  };

  // Pieces of land and their sizes.
  std::vector<int> piece(land.size(), -1);
  std::vector<int> pieceSize;
  std::vector<int> stack;
  for (size_t start = 0; start < land.size(); ++start) {
    if (land[start] == 0 || piece[start] >= 0) continue;
    const int id = int(pieceSize.size());
    pieceSize.push_back(0);
    stack.assign(1, int(start));
    piece[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      ++pieceSize[id];
      neighbours(i, [&](int j) {
        if (land[j] != 0 && piece[j] < 0) {
          piece[j] = id;
          stack.push_back(j);
        }
      });
    }
  }

  // Greek mainland first (3 while it spreads), then the foreign land.
  const int larisa = landAt(kLarisa.lat, kLarisa.lon);
  stack.assign(1, larisa);
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    if (land[i] != 1 || qGray(walls.pixel(i % kWidth, i / kWidth)) > 0) continue;
    land[i] = 3;
    neighbours(i, [&](int j) { stack.push_back(j); });
  }
  std::vector<bool> foreignPiece(pieceSize.size(), false);
  foreignPiece[piece[larisa]] = true;  // what the flood did not reach
  for (const auto& p : kForeignPieces) foreignPiece[piece[landAt(p.lat, p.lon)]] = true;
  for (size_t i = 0; i < land.size(); ++i) {
    if (land[i] == 3)
      land[i] = 1;
    else if (land[i] == 1 && foreignPiece[piece[i]])
      land[i] = 2;
  }

  // Spread the kind of the larger land over the whole grid, nearest first, and
  // give it to the islets.
  std::vector<unsigned char> nearest(land.size(), 0);
  std::vector<int> queue;
  for (size_t i = 0; i < land.size(); ++i)
    if (land[i] != 0 && pieceSize[piece[i]] >= kIsletPixels) {
      nearest[i] = land[i];
      queue.push_back(int(i));
    }
  for (size_t head = 0; head < queue.size(); ++head) {
    const int i = queue[head];
    neighbours(i, [&](int j) {
      if (nearest[j] == 0) {
        nearest[j] = nearest[i];
        queue.push_back(j);
      }
    });
  }
  for (size_t i = 0; i < land.size(); ++i)
    if (land[i] != 0 && pieceSize[piece[i]] < kIsletPixels) land[i] = nearest[i];
  return land;
}

// Marker colours from low to high Ng.
QColor ClassColour(double ng, const std::vector<double>& levels) {
  static const QColor ramp[] = {{255, 255, 178}, {254, 232, 140}, {254, 206, 96}, {253, 176, 70},
                                {252, 142, 60},  {243, 104, 44},  {232, 62, 34},  {204, 24, 40},
                                {150, 0, 62},    {88, 0, 92}};
  const auto at = std::find(levels.begin(), levels.end(), ng) - levels.begin();
  return ramp[std::min<std::ptrdiff_t>(at, std::size(ramp) - 1)];
}

void Marker(QPainter& p, QPointF centre, int classCode, QColor fill) {
  p.setPen(QPen(QColor(40, 40, 40), 1.1));
  p.setBrush(fill);
  p.drawEllipse(centre, 7.5, 7.5);
  p.setFont(Font(classCode > 9 ? 8.5 : 10, true));
  p.setPen(qGray(fill.rgb()) < 120 ? Qt::white : Qt::black);
  p.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter,
             QString::number(classCode));
}

// Text with a pale halo, readable over land, sea and lines.
void HaloText(QPainter& p, QPointF baseline, const QString& text, const QFont& font) {
  QPainterPath path;
  path.addText(baseline, font, text);
  p.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 30, 30));
  p.drawPath(path);
}

void Name(QPainter& p, QPointF centre, Side side, QPointF shift, const QString& text) {
  const QFont font = Font(10, false);
  const QFontMetricsF fm(font);
  const double w = fm.horizontalAdvance(text);
  const double ascent = fm.ascent() - 1;
  QPointF base;
  switch (side) {
    case Side::Right:
      base = centre + QPointF(10, ascent / 2);
      break;
    case Side::Left:
      base = centre + QPointF(-10 - w, ascent / 2);
      break;
    case Side::Above:
      base = centre + QPointF(-w / 2, -10);
      break;
    case Side::Below:
      base = centre + QPointF(-w / 2, 10 + ascent);
      break;
  }
  HaloText(p, base + shift, text, font);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 7) {
    std::fprintf(stderr, "usage: draw_map DATA_DIR OUTPUT.png WEST EAST SOUTH NORTH\n");
    return 2;
  }
  const QDir data(QString::fromLocal8Bit(argv[1]));
  const Region region{std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]),
                      std::atof(argv[6])};
  namespace cat = ostrel::catalogue;
  if (region.west != cat::kMapWest || region.east != cat::kMapEast ||
      region.south != cat::kMapSouth || region.north != cat::kMapNorth ||
      kWidth != cat::kMapWidth || kHeight != cat::kMapHeight) {
    std::fprintf(stderr,
                 "the region differs from the program's map (core/catalogue/county_map.h)\n");
    return 2;
  }

  const auto coast = ReadSegments(data.filePath("coast.txt"), region);
  const auto borders = ReadSegments(data.filePath("borders.txt"), region);
  const auto land = ClassifyLand(data.filePath("land.u8"), borders, region);

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char kind = land[y * kWidth + x];
      row[x] = (kind == 0 ? kSea : kind == 1 ? kGreekLand : kForeignLand).rgb();
    }
  }

  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kCoast, 0.9));
  DrawPolylines(p, coast);
  // Borders only over land and its coast: the data set also draws lines at sea.
  {
    QImage layer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing);
    lp.setPen(QPen(kBorder, 1.3, Qt::DashLine));
    DrawPolylines(lp, borders);
    lp.end();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool nearLand = false;
        for (int dy = -1; dy <= 1 && !nearLand; ++dy)
          for (int dx = -1; dx <= 1 && !nearLand; ++dx) {
            const int xx = x + dx, yy = y + dy;
            nearLand =
                xx >= 0 && yy >= 0 && xx < kWidth && yy < kHeight && land[yy * kWidth + xx] != 0;
          }
        if (!nearLand) layer.setPixel(x, y, 0);
      }
    p.drawImage(0, 0, layer);
  }

  // Neighbouring countries, for orientation.
  const struct {
    const char* name;
    double lat, lon;
  } neighbours[] = {{"ALBANIA", 40.95, 20.05},
                    {"NORTH MACEDONIA", 41.45, 21.4},
                    {"BULGARIA", 41.75, 24.6},
                    {"TURKEY", 38.4, 28.6}};
  p.setFont(Font(10, true));
  p.setPen(QColor(130, 130, 130));
  for (const auto& n : neighbours) {
    const QPointF at = Project(region, n.lon, n.lat);
    const double w = QFontMetricsF(p.font()).horizontalAdvance(n.name);
    p.drawText(at - QPointF(w / 2, 0), n.name);
  }

  // Flash density levels that occur, low to high.
  const auto counties = ostrel::catalogue::Counties();
  std::map<double, int> classOfNg;
  for (const auto& c : counties.subspan(1))
    classOfNg[ostrel::catalogue::NgForClassCode(c.classCode)] = c.classCode;
  std::vector<double> levels;
  for (const auto& [ng, code] : classOfNg) levels.push_back(ng);

  bool missing = false;
  for (const auto& county : counties.subspan(1)) {
    const auto found = std::find_if(std::begin(kCapitals), std::end(kCapitals),
                                    [&](const Capital& c) { return c.county == county.text; });
    if (found == std::end(kCapitals)) {
      std::fprintf(stderr, "no capital for county %.*s\n", int(county.text.size()),
                   county.text.data());
      missing = true;
      continue;
    }
    const auto capitals = ostrel::catalogue::CountyCapitals();
    const auto place = std::find_if(capitals.begin(), capitals.end(),
                                    [&](const auto& c) { return c.county == county.text; });
    if (place == capitals.end()) {
      std::fprintf(stderr, "no marker position for county %.*s\n", int(county.text.size()),
                   county.text.data());
      missing = true;
      continue;
    }
    const auto point = ostrel::catalogue::ProjectOnMap(place->lat, place->lon);
    const QPointF at(point.x, point.y);
    const double ng = ostrel::catalogue::NgForClassCode(county.classCode);
    Name(p, at, found->side, QPointF(found->dx, found->dy),
         QString::fromUtf8(county.text.data(), int(county.text.size())));
    Marker(p, at, county.classCode, ClassColour(ng, levels));
  }
  if (missing) return 1;

  // Scale bar, true along 38.3 N where the map keeps equal scales.
  {
    const double kmPerDegree = 111.2;
    const double px100 = 100 / kmPerDegree / (region.north - region.south) * kHeight;
    const QPointF start(16, 652);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(start, start + QPointF(px100, 0));
    p.drawLine(start + QPointF(0, -4), start + QPointF(0, 4));
    p.drawLine(start + QPointF(px100, -4), start + QPointF(px100, 4));
    p.drawLine(start + QPointF(px100 / 2, -3), start + QPointF(px100 / 2, 0));
    HaloText(p, start + QPointF(0, -8), "0", Font(10, false));
    HaloText(p, start + QPointF(px100 - 12, -8), "100 km", Font(10, false));
  }

  // Title.
  const QString title = "Ground flash density classes of the Greek counties";
  const QFont titleFont = Font(16, true);
  const QRectF titleBox(8, 6, kWidth - 16, 28);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRect(titleBox);
  p.setFont(titleFont);
  p.setPen(QColor(0, 0, 90));
  p.drawText(titleBox, Qt::AlignCenter, title);

  // Legend in the open sea south of Crete, clear of the lower left corner.
  const QRectF legend(158, 604, kWidth - 158 - 8, kHeight - 604 - 8);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(255, 255, 255, 240));
  p.drawRect(legend);
  const double left = legend.left() + 8;
  double y = legend.top() + 15;
  p.setFont(Font(11, true));
  p.setPen(Qt::black);
  p.drawText(QPointF(left, y), "Marker at the county capital: flash density class");
  y += 18;
  const int columns = 5;
  const double columnWidth = (legend.width() - 16) / columns;
  for (size_t i = 0; i < levels.size(); ++i) {
    const double cx = left + (i % columns) * columnWidth;
    const double cy = y + (i / columns) * 21;
    Marker(p, QPointF(cx + 8, cy), classOfNg[levels[i]], ClassColour(levels[i], levels));
    p.setFont(Font(10, false));
    p.setPen(Qt::black);
    p.drawText(QPointF(cx + 19, cy + 4), QString("Ng %1").arg(levels[i]));
  }
  y += 2 * 21 + 2;
  p.setFont(Font(9.5, false));
  p.setPen(QColor(40, 40, 40));
  const char* notes[] = {
      "Ng in flashes/km\u00b2/year, as the list \"Ng / Td for Greek counties\" of page 3 gives it.",
      "Class and Ng of each county: the program's county table; capitals placed approximately.",
      "Coastline and borders: GSHHG 2.3.7 (intermediate resolution), LGPL.",
  };
  for (const char* note : notes) {
    p.drawText(QPointF(left, y), QString::fromUtf8(note));
    y += 13;
  }
  p.end();

  if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
