#include "gui/report/report_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "core/report/report_numbers.h"
#include "ostrel_version.h"

namespace ostrel {

namespace {

using report::BarChart;
using report::Cell;
using report::Heading;
using report::Mark;
using report::Paragraph;
using report::Table;
using report::Tone;

constexpr double kMarginMm = 20;
constexpr double kHeaderMm = 9;
constexpr double kFooterMm = 9;
const char* const kFamily = "DejaVu Sans";

QString Q(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToneColour(Tone tone) {
  switch (tone) {
    case Tone::kExceeds:
      return QColor(200, 0, 0);
    case Tone::kWithin:
      return QColor(0, 128, 0);
    default:
      return Qt::black;
  }
}

// The mark follows the first line, which holds the value judged.
QString WithMark(const Cell& c) {
  QString text = Q(c.text);
  QString mark;
  if (c.mark == Mark::kTick) mark = QStringLiteral(" \u2713");
  if (c.mark == Mark::kCross) mark = QStringLiteral(" \u2717");
  const qsizetype end = text.indexOf(QLatin1Char('\n'));
  return end < 0 ? text + mark : text.insert(end, mark);
}

// Lays blocks out page by page; each page is a list of drawing steps, painted
// once the number of pages is known.
class Layout {
 public:
  Layout(QPaintDevice& device, double width, double height)
      : device_(device), width_(width), height_(height) {
    pages_.emplace_back();
  }

  double mm(double v) const { return v * device_.logicalDpiY() / 25.4; }

  QFont font(double points, bool bold = false) const {
    QFont f(QString::fromLatin1(kFamily));
    f.setPointSizeF(points);
    f.setBold(bold);
    // Without ligatures the PDF's text reads back letter for letter ("fl", not "ﬂ").
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
  }

  double textHeight(const QFont& f, double width, const QString& text) const {
    const QFontMetricsF fm(f, &device_);
    return fm.boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
  }

  void newPage() {
    if (!pages_.back().empty() || y_ > 0) {
      pages_.emplace_back();
      y_ = 0;
    }
  }

  double remaining() const { return height_ - y_; }

  // Room for `h` on this page, or a new page; a block taller than a page starts one.
  void need(double h) {
    if (h > remaining() && y_ > 0) newPage();
  }

  void add(std::function<void(QPainter&)> step) { pages_.back().push_back(std::move(step)); }

  void heading(const Heading& h) {
    const double points = h.level == 1 ? 16 : (h.level == 2 ? 12 : 10);
    const QFont f = font(points, true);
    const QString text = Q(h.text);
    const double before = y_ > 0 ? mm(h.level == 1 ? 6 : 4) : 0;
    const double th = textHeight(f, width_, text);
    // A heading stays with what follows it.
    need(before + th + mm(h.level == 3 ? 12 : 20));
    y_ += y_ > 0 ? before : 0;
    const QRectF r(0, y_, width_, th);
    add([f, text, r](QPainter& p) {
      p.setFont(f);
      p.setPen(Qt::black);
      p.drawText(r, Qt::TextWordWrap, text);
    });
    y_ += th + mm(1.5);
  }

  void paragraph(const Paragraph& para) {
    const QFont f = font(10, para.bold);
    const QString text = Q(para.text);
    const double th = textHeight(f, width_, text);
    need(th);
    const QRectF r(0, y_, width_, th);
    const QColor colour = ToneColour(para.tone);
    add([f, text, r, colour](QPainter& p) {
      p.setFont(f);
      p.setPen(colour);
      p.drawText(r, Qt::TextWordWrap, text);
    });
    y_ += th + mm(2);
  }

  void table(const Table& t) {
    const QFont body = font(9);
    const QFont bold = font(9, true);
    const double pad = mm(1.2);
    int total = 0;
    for (int w : t.widths) total += w;
    std::vector<double> x{0};
    for (int w : t.widths) x.push_back(x.back() + width_ * w / std::max(total, 1));

    std::vector<Cell> header;
    for (const std::string& c : t.columns)
      header.push_back(Cell{c, Tone::kPlain, Mark::kNone, true});
    const double headerHeight = rowHeight(header, x, body, bold, pad);

    bool headerOnPage = false;
    for (const auto& cells : t.rows) {
      const double h = rowHeight(cells, x, body, bold, pad);
      if (!headerOnPage) {
        need(headerHeight + h);
        row(header, x, headerHeight, body, bold, pad, true);
        headerOnPage = true;
      } else if (h > remaining()) {
        newPage();
        row(header, x, headerHeight, body, bold, pad, true);
      }
      row(cells, x, h, body, bold, pad, false);
    }
    if (t.rows.empty()) {
      need(headerHeight);
      row(header, x, headerHeight, body, bold, pad, true);
    }
    y_ += mm(3);
  }

  void chart(const BarChart& c) {
    const QFont f = font(8.5);
    const QFont captionFont = font(9.5, true);
    const double barH = mm(5);
    const double captionH = textHeight(captionFont, width_, Q(c.caption)) + mm(1);
    const double axisH = mm(9);
    const double h = captionH + mm(4) + barH * static_cast<double>(c.bars.size()) + axisH;
    need(h);
    const double top = y_;
    const double labelW = mm(18);
    const double valueW = mm(30);
    const double plotL = labelW;
    const double plotR = width_ - valueW;
    const double width = width_;

    // Decades from below the smallest positive value to above the largest,
    // the tolerable value included.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    auto take = [&](double v) {
      if (v > 0 && std::isfinite(v)) {
        lo = std::min(lo, std::floor(std::log10(v)));
        hi = std::max(hi, std::ceil(std::log10(v)));
      }
    };
    for (const auto& b : c.bars) take(b.value);
    take(c.tolerable);
    if (!std::isfinite(lo)) {
      lo = -6;
      hi = 0;
    }
    if (hi <= lo) hi = lo + 1;
    const auto xOf = [=](double v) {
      const double t = (std::log10(v) - lo) / (hi - lo);
      return plotL + std::clamp(t, 0.0, 1.0) * (plotR - plotL);
    };
    const int decades = static_cast<int>(hi - lo);
    const int step = std::max(1, (decades + 7) / 8);

    const QString caption = Q(c.caption);
    const QColor barColour = c.exceeded ? QColor(210, 30, 30) : QColor(70, 110, 170);
    const double plotTop = top + captionH + mm(4);
    const double plotBottom = plotTop + barH * static_cast<double>(c.bars.size());
    std::vector<std::tuple<QString, double, QString>> bars;
    for (const auto& b : c.bars) bars.emplace_back(Q(b.label), b.value, Q(b.text));
    const double tolerable = c.tolerable;
    const QString tolerableText = QStringLiteral("tolerable ") + Q(c.tolerableText);
    const double m1 = mm(1);
    add([=](QPainter& p) {
      p.setFont(captionFont);
      p.setPen(Qt::black);
      p.drawText(QRectF(0, top, width, captionH), Qt::TextWordWrap, caption);
      p.setFont(f);
      // Grid of decades.
      for (int d = 0; d <= decades; d += step) {
        const double gx = plotL + (plotR - plotL) * d / (hi - lo);
        p.setPen(QPen(QColor(200, 200, 200), 0));
        p.drawLine(QPointF(gx, plotTop), QPointF(gx, plotBottom));
        p.setPen(Qt::black);
        const QString label =
            QStringLiteral("10") + Q(report::Superscript(std::to_string(static_cast<int>(lo) + d)));
        p.drawText(QRectF(gx - 20 * m1, plotBottom + m1, 40 * m1, 5 * m1), Qt::AlignHCenter, label);
      }
      p.setPen(QPen(Qt::black, 0));
      p.drawLine(QPointF(plotL, plotTop), QPointF(plotL, plotBottom));
      p.drawLine(QPointF(plotL, plotBottom), QPointF(plotR, plotBottom));
      double by = plotTop;
      for (const auto& [label, value, text] : bars) {
        p.setPen(Qt::black);
        p.drawText(QRectF(0, by, plotL - m1, barH), Qt::AlignRight | Qt::AlignVCenter, label);
        if (value > 0 && std::isfinite(value)) {
          const double bx = xOf(value);
          p.fillRect(QRectF(plotL, by + barH * 0.18, std::max(bx - plotL, 0.3 * m1), barH * 0.64),
                     barColour);
        }
        p.drawText(QRectF(plotR + 2 * m1, by, width - plotR - 2 * m1, barH),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        by += barH;
      }
      if (tolerable > 0) {
        const double tx = xOf(tolerable);
        QPen pen(QColor(0, 0, 0), 0.6 * m1 / 2, Qt::DashLine);
        p.setPen(pen);
        p.drawLine(QPointF(tx, plotTop - 0.5 * m1), QPointF(tx, plotBottom));
        p.setPen(Qt::black);
        const double tw = 60 * m1;
        const double lx = std::clamp(tx - tw / 2, plotL, plotR - tw);
        p.drawText(QRectF(lx, plotTop - 4.5 * m1, tw, 4 * m1), Qt::AlignHCenter | Qt::AlignBottom,
                   tolerableText);
      }
    });
    y_ += h + mm(3);
  }

  std::vector<std::vector<std::function<void(QPainter&)>>>& pages() { return pages_; }

 private:
  double rowHeight(const std::vector<Cell>& cells, const std::vector<double>& x, const QFont& body,
                   const QFont& bold, double pad) const {
    double h = 0;
    for (std::size_t i = 0; i < cells.size() && i + 1 < x.size(); ++i) {
      const QFont& f = cells[i].bold ? bold : body;
      h = std::max(h, textHeight(f, x[i + 1] - x[i] - 2 * pad, WithMark(cells[i])));
    }
    return h + 2 * pad;
  }

  void row(const std::vector<Cell>& cells, const std::vector<double>& x, double h,
           const QFont& body, const QFont& bold, double pad, bool isHeader) {
    const double top = y_;
    std::vector<std::tuple<QRectF, QString, QFont, QColor>> texts;
    for (std::size_t i = 0; i < cells.size() && i + 1 < x.size(); ++i) {
      const QRectF r(x[i] + pad, top + pad, x[i + 1] - x[i] - 2 * pad, h - 2 * pad);
      texts.emplace_back(r, WithMark(cells[i]), cells[i].bold ? bold : body,
                         ToneColour(cells[i].tone));
    }
    const double right = x.back();
    add([=](QPainter& p) {
      if (isHeader) p.fillRect(QRectF(0, top, right, h), QColor(225, 230, 238));
      p.setPen(QPen(QColor(150, 150, 150), 0));
      p.drawLine(QPointF(0, top + h), QPointF(right, top + h));
      if (isHeader) p.drawLine(QPointF(0, top), QPointF(right, top));
      for (const auto& [r, text, f, colour] : texts) {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
      }
    });
    y_ += h;
  }

  QPaintDevice& device_;
  double width_;
  double height_;
  double y_ = 0;
  std::vector<std::vector<std::function<void(QPainter&)>>> pages_;
};

}  // namespace

bool PaintReport(const report::Report& r, QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
  const double dpi = device.logicalDpiY();
  const auto mm = [dpi](double v) { return v * dpi / 25.4; };
  const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
  const double width = paint.width();
  const double bodyTop = mm(kHeaderMm);
  const double bodyHeight = paint.height() - mm(kHeaderMm) - mm(kFooterMm);

  Layout layout(device, width, bodyHeight);
  bool first = true;
  for (const report::Section& s : r.sections) {
    if (!first) layout.newPage();
    first = false;
    if (!s.title.empty()) layout.heading(Heading{s.title, 1});
    for (const report::Block& b : s.blocks) {
      std::visit(
          [&](const auto& block) {
            using T = std::decay_t<decltype(block)>;
            if constexpr (std::is_same_v<T, Heading>) layout.heading(block);
            if constexpr (std::is_same_v<T, Paragraph>) layout.paragraph(block);
            if constexpr (std::is_same_v<T, Table>) layout.table(block);
            if constexpr (std::is_same_v<T, BarChart>) layout.chart(block);
          },
          b);
    }
  }

  auto& pages = layout.pages();
  QPainter p;
  if (!p.begin(&device)) return false;
  const QFont small = layout.font(8);
  const QString title = Q(r.title);
  const QString footerLeft = QStringLiteral("Ostrel ") + QString::fromLatin1(kVersion);
  const QString footerRight = Q(r.date);
  const QString of = QStringLiteral(" of ") + QString::number(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return false;
    p.setFont(small);
    p.setPen(Qt::black);
    const QRectF header(0, 0, width, mm(kHeaderMm) - mm(3));
    const QString page = QStringLiteral("page ") + QString::number(i + 1) + of;
    const QFontMetricsF fm(small, &device);
    p.drawText(header, Qt::AlignRight | Qt::AlignBottom, page);
    p.drawText(QRectF(0, 0, width - fm.horizontalAdvance(page) - mm(5), header.height()),
               Qt::AlignLeft | Qt::AlignBottom,
               fm.elidedText(title, Qt::ElideRight, width - fm.horizontalAdvance(page) - mm(5)));
    p.setPen(QPen(QColor(120, 120, 120), 0));
    p.drawLine(QPointF(0, header.bottom() + mm(1)), QPointF(width, header.bottom() + mm(1)));
    const double footerTop = paint.height() - mm(kFooterMm) + mm(3);
    p.drawLine(QPointF(0, footerTop), QPointF(width, footerTop));
    p.setPen(Qt::black);
    const QRectF footer(0, footerTop + mm(1), width, mm(kFooterMm) - mm(4));
    p.drawText(footer, Qt::AlignLeft | Qt::AlignTop, footerLeft);
    p.drawText(footer, Qt::AlignRight | Qt::AlignTop, footerRight);

    p.save();
    p.translate(0, bodyTop);
    for (const auto& step : pages[i]) step(p);
    p.restore();
  }
  return p.end();
}

bool WriteReportPdf(const report::Report& r, const QString& path, QString* error) {
  // Written beside the target and renamed over it at the end, so that a
  // failure never leaves half a report in place of the old one.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  bool painted = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setTitle(Q(r.title));
    writer.setCreator(QStringLiteral("Ostrel ") + QString::fromLatin1(kVersion));
    painted = PaintReport(r, writer);
  }
  if (!painted) {
    if (error) *error = QStringLiteral("the report could not be painted");
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace ostrel
