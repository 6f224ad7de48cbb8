#pragma once

#include <QString>
#include <string_view>

namespace ostrel {

// A caption or control name of the catalogue (UTF-8, "Ω") as a Qt string.
inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace ostrel

namespace ostrel {

// A reference caption ("Parameter Kp1 in Table D.2 / IEC 62305-2:") that a
// narrow frame may wrap only before " in " or " on ": the table and the
// standard stay on one line.
inline QString UnbrokenReference(std::string_view caption) {
  QString text = Q(caption);
  qsizetype at = text.indexOf(QStringLiteral(" in "));
  if (at < 0) at = text.indexOf(QStringLiteral(" on "));
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char(' ') && i != at) text[i] = QChar(0x00A0);
  }
  // Qt's line breaking also breaks after the point of "D.2" and the hyphen of
  // "62305-2"; a word joiner there keeps the reference whole.
  for (qsizetype i = text.size() - 2; i >= 0; --i) {
    const QChar c = text[i];
    if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/'))
      text.insert(i + 1, QChar(0x2060));
  }
  return text;
}

}  // namespace ostrel
